#include "net/ui/help_box.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

void ShowHelpLines(QPlainTextEdit& box, const QString& help, QSize least) {
  box.setPlainText(help);
  const QFontMetrics metrics(box.font());
  const QStringList lines = help.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int margins = 2 * (box.frameWidth() + static_cast<int>(box.document()->documentMargin()));
  box.setFixedSize(
      std::max(least.width(), widest + margins + 2 * metrics.averageCharWidth()),
      std::max(least.height(), static_cast<int>(lines.size()) * metrics.lineSpacing() + margins));
}

void FocusFirstField(std::initializer_list<QWidget*> fields) {
  for (QWidget* field : fields) {
    if (!field->isEnabled()) continue;
    field->setFocus();
    return;
  }
}
