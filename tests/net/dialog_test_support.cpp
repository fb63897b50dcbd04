#include "dialog_test_support.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "qt_test_support.h"

void ExpectRefused(CDialog& dlg, std::initializer_list<RefusedField> cases) {
  for (const RefusedField& c : cases) {
    QLineEdit* box = dlg.GetDlgItem<QLineEdit>(c.box);
    const QString before = box->text();
    box->setText(QString::fromUtf8(c.text));
    QString message;
    AcceptNextMessageBox(&message);
    dlg.GetDlgItem<QPushButton>(IDOK)->click();
    EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.text;
    EXPECT_TRUE(dlg.isVisible()) << c.text;
    EXPECT_EQ(dlg.result(), 0) << c.text;
    EXPECT_TRUE(box->hasFocus() || !dlg.isActiveWindow()) << c.text;
    box->setText(before);
  }
}
