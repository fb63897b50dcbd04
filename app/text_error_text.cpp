#include "app/text_error_text.h"

#include <cstddef>

#include "uibase/localised_texts.h"

namespace {

// The input a message quotes is shown up to this many characters.
constexpr int kShownLength = 80;

// The items of g_txtTextProblems after the problems' own.
constexpr auto kLineItem = static_cast<std::size_t>(kTextProblemCount);
constexpr std::size_t kFenTagItem = kLineItem + 1;

// The input goes in last, so that a "%" in it is never taken for a place to fill.
QString Quoting(QString pattern, const std::string& input) {
  return pattern.replace(QStringLiteral("%3"), OneLine(QString::fromStdString(input)));
}

}  // namespace

QString OneLine(const QString& text) {
  const QString line = text.simplified();
  return line.size() <= kShownLength ? line : line.left(kShownLength) + QStringLiteral("...");
}

QString TextErrorText(const TextError& error) {
  QString text;
  if (error.line > 0)
    text = Tr(g_txtTextProblems, kLineItem).replace(QStringLiteral("%1"), QString::number(error.line));
  if (error.fenTag) text += Quoting(Tr(g_txtTextProblems, kFenTagItem), *error.fenTag);
  const QString problem = Tr(g_txtTextProblems, static_cast<std::size_t>(error.problem))
                              .replace(QStringLiteral("%2"), QString::number(error.number));
  return text + Quoting(problem, error.quoted);
}
