#pragma once
// The rules of international draughts in the current language, in one read-only box.

#include <QString>

#include "app/dialog.h"

class QTextEdit;

class CRulesDlg : public CDialog {
  Q_OBJECT

 public:
  explicit CRulesDlg(QWidget* parent);

  QString m_text;

 protected:
  void OnInitDialog() override;

 private:
  static constexpr int IDC_RULES = 1029;

  QTextEdit* m_box = nullptr;
};

// The rules text in the current language: its pieces joined in order.
QString RulesText();
