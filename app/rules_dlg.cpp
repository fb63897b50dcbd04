#include "app/rules_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "app/localised_texts.h"

QString RulesText() {
  QString text;
  for (std::size_t i = 0; i < g_txtRules.size(); ++i) text += Tr(g_txtRules, i);
  return text;
}

CRulesDlg::CRulesDlg(QWidget* parent) : CDialog(parent) {
  m_box = new QTextEdit(this);
  SetDlgItemId(m_box, IDC_RULES);
  m_box->setReadOnly(true);
  m_box->setLineWrapMode(QTextEdit::NoWrap);
  m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(MakeOkButton());
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_box);
  layout->addLayout(buttons);
}

void CRulesDlg::OnInitDialog() {
  setWindowTitle(Tr(g_txtRulesTitle, 0));
  m_text = RulesText();
  m_box->setPlainText(m_text);
  GetDlgItem<QPushButton>(IDOK)->setText(Tr(g_txtOk, 0));

  // The box shows the whole text without scrolling; scroll bars appear only when the
  // screen is too small for it.
  const QSizeF textSize = m_box->document()->size();
  const int frame = 2 * m_box->frameWidth() + 8;
  const QSize wanted(std::max(DialogUnits(349, 0).width(), static_cast<int>(textSize.width()) + frame),
                     static_cast<int>(textSize.height()) + frame);
  const QSize available = screen()->availableSize() * 9 / 10;
  m_box->setMinimumSize(wanted.boundedTo(available - QSize(0, 80)));
}
