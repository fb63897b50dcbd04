// The set-up dialog of an internet game: its texts, the side buttons with the swap of
// the default names, and the checks that keep it open.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/localised_texts.h"
#include "net/ui/internet_setup_dlg.h"
#include "qt_test_support.h"

namespace {

using Dlg = CInternetSetupDlg;

struct SetupDialog : ::testing::Test {
  void SetUp() override {
    g_language = English;
    dlg.m_address = QStringLiteral("192.168.1.10");
    dlg.m_port = 8080;
    dlg.show();
  }
  QRadioButton* Radio(int id) { return dlg.GetDlgItem<QRadioButton>(id); }
  QLineEdit* Box(int id) { return dlg.GetDlgItem<QLineEdit>(id); }
  QString Name() { return Box(Dlg::IDC_NAME)->text(); }

  Dlg dlg{nullptr};
};

}  // namespace

TEST_F(SetupDialog, OpensAsTheServerWithItsTexts) {
  EXPECT_EQ(dlg.windowTitle(), "Set up an Internet-Game");
  EXPECT_EQ(Radio(Dlg::IDC_SERVER)->text(), "Start with whites and be the Server.");
  EXPECT_EQ(Radio(Dlg::IDC_CLIENT)->text(), "Take the blacks as the client");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_ADDRESS_LABEL)->text(), "Server IP Address :");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_PORT_LABEL)->text(), "Port number :");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_NAME_LABEL)->text(), "Enter your name :");
  EXPECT_EQ(dlg.GetDlgItem<QPushButton>(IDOK)->text(), "Connection");
  EXPECT_EQ(dlg.GetDlgItem<QPushButton>(IDCANCEL)->text(), "Cancel");
  const QString help = dlg.GetDlgItem<QPlainTextEdit>(Dlg::IDC_HELP)->toPlainText();
  EXPECT_TRUE(help.startsWith("First connect yourself to internet, if you want to play\non two different"));
  EXPECT_TRUE(help.endsWith("The port number must be identical for the two players.\n"));
  EXPECT_TRUE(dlg.GetDlgItem<QPlainTextEdit>(Dlg::IDC_HELP)->isReadOnly());

  EXPECT_TRUE(Radio(Dlg::IDC_SERVER)->isChecked());
  EXPECT_FALSE(Radio(Dlg::IDC_CLIENT)->isChecked());
  EXPECT_FALSE(Box(Dlg::IDC_ADDRESS)->isEnabled());
  EXPECT_EQ(Box(Dlg::IDC_ADDRESS)->text(), "192.168.1.10");
  EXPECT_EQ(Box(Dlg::IDC_PORT)->text(), "8080");
  EXPECT_EQ(Name(), "WHITES");
}

TEST_F(SetupDialog, TheSidesSwapTheDefaultNamesButNeverATypedOne) {
  Radio(Dlg::IDC_CLIENT)->click();
  EXPECT_EQ(Name(), "BLACKS");
  EXPECT_FALSE(Radio(Dlg::IDC_SERVER)->isChecked());
  EXPECT_TRUE(Radio(Dlg::IDC_CLIENT)->isChecked());
  EXPECT_TRUE(Box(Dlg::IDC_ADDRESS)->isEnabled());
  Radio(Dlg::IDC_CLIENT)->click();  // clicking the marked button keeps it marked
  EXPECT_TRUE(Radio(Dlg::IDC_CLIENT)->isChecked());
  Radio(Dlg::IDC_SERVER)->click();
  EXPECT_EQ(Name(), "WHITES");
  EXPECT_FALSE(Box(Dlg::IDC_ADDRESS)->isEnabled());

  Box(Dlg::IDC_NAME)->setText("Ann");
  Box(Dlg::IDC_PORT)->setText("4321");
  Radio(Dlg::IDC_CLIENT)->click();
  Radio(Dlg::IDC_SERVER)->click();
  EXPECT_EQ(Name(), "Ann");
  EXPECT_EQ(Box(Dlg::IDC_PORT)->text(), "4321");
}

TEST_F(SetupDialog, OkTakesTheFields) {
  Radio(Dlg::IDC_CLIENT)->click();
  Box(Dlg::IDC_ADDRESS)->setText(" 10.0.0.7 ");
  Box(Dlg::IDC_PORT)->setText("9999");
  Box(Dlg::IDC_NAME)->setText(QString(20, QLatin1Char('n')));
  dlg.GetDlgItem<QPushButton>(IDOK)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const InternetSettings settings = dlg.Settings();
  EXPECT_EQ(settings.mode, InternetSettings::kClient);
  EXPECT_EQ(settings.address, "10.0.0.7");
  EXPECT_EQ(settings.port, 9999);
  EXPECT_EQ(settings.name, QString(20, QLatin1Char('n')));
}

TEST_F(SetupDialog, AFieldThatDoesNotFitKeepsTheDialogOpenWithAMessage) {
  const struct {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {Dlg::IDC_PORT, "0", "Please enter an integer between 1 and 9999."},
      {Dlg::IDC_PORT, "10000", "Please enter an integer between 1 and 9999."},
      {Dlg::IDC_PORT, "", "Please enter an integer between 1 and 9999."},
      {Dlg::IDC_ADDRESS, "192.168.100.1000", "Enter no more than 15 characters."},
      {Dlg::IDC_NAME, "a name of twenty-one!", "Enter no more than 20 characters."},
  };
  for (const auto& c : cases) {
    const QString before = Box(c.box)->text();
    Box(c.box)->setText(QString::fromUtf8(c.text));
    QString message;
    AcceptNextMessageBox(&message);
    dlg.GetDlgItem<QPushButton>(IDOK)->click();
    EXPECT_EQ(message, c.message) << c.text;
    EXPECT_TRUE(dlg.isVisible()) << c.text;
    EXPECT_EQ(dlg.result(), 0) << c.text;
    EXPECT_TRUE(Box(c.box)->hasFocus() || !dlg.isActiveWindow()) << c.text;
    Box(c.box)->setText(before);
  }
}

TEST_F(SetupDialog, ThePortBoxTakesDigitsOnly) {
  QLineEdit* port = Box(Dlg::IDC_PORT);
  port->clear();
  QTest::keyClicks(port, "8a0-8 ");
  EXPECT_EQ(port->text(), "808");
}
