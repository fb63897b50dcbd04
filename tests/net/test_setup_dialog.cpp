// The set-up dialog of an internet game: its texts, the side buttons with the swap of
// the default names, and the checks that keep it open.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>

#include "dialog_test_support.h"
#include "net/ui/internet_setup_dlg.h"
#include "qt_test_support.h"
#include "uibase/localised_texts.h"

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
  // The server has no address to type: the keys go to the name, not to the help box.
  EXPECT_EQ(dlg.focusWidget(), Box(Dlg::IDC_NAME));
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
  ExpectRefused(dlg, {
                         {Dlg::IDC_PORT, "0", "Please enter an integer between 1 and 9999."},
                         {Dlg::IDC_PORT, "10000", "Please enter an integer between 1 and 9999."},
                         {Dlg::IDC_PORT, "", "Please enter an integer between 1 and 9999."},
                         {Dlg::IDC_ADDRESS, "192.168.100.1000", "Enter no more than 15 characters."},
                         {Dlg::IDC_NAME, "a name of twenty-one!", "Enter no more than 20 characters."},
                     });
}

// The client needs a dotted IPv4 address; the server ignores its disabled box.
TEST_F(SetupDialog, TheClientsAddressMustBeAnIpv4Address) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"localhost", false}, {"abc", false},         {"999.1.1.1", false},  {"1.2.3", false},
      {"", false},          {"1.2.3.4.5", false},   {"10.0.0.256", false}, {"127.0.0.1", true},
      {" 10.0.0.7 ", true}, {"192.168.1.10", true},
  };
  for (const auto& c : cases) {
    CInternetSetupDlg client(nullptr);
    client.show();
    client.GetDlgItem<QRadioButton>(Dlg::IDC_CLIENT)->click();
    client.GetDlgItem<QLineEdit>(Dlg::IDC_ADDRESS)->setText(QString::fromUtf8(c.address));
    QString message;
    if (!c.accepted) AcceptNextMessageBox(&message);
    client.GetDlgItem<QPushButton>(IDOK)->click();
    EXPECT_EQ(client.result() == QDialog::Accepted, c.accepted) << c.address;
    EXPECT_EQ(client.isVisible(), !c.accepted) << c.address;
    if (!c.accepted) {
      EXPECT_EQ(message, QStringLiteral("\"%1\" is not a valid IPv4 address: four numbers from 0 to 255 with "
                                        "dots between them, for example 192.168.1.10.")
                             .arg(QString::fromUtf8(c.address).trimmed()))
          << c.address;
    }
  }
  dlg.GetDlgItem<QLineEdit>(Dlg::IDC_ADDRESS)->setText("localhost");
  dlg.GetDlgItem<QPushButton>(IDOK)->click();  // the server: no address is needed
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(SetupDialog, TheAddressMessageIsInTheInterfaceLanguage) {
  const char* expected[kLanguageCount] = {
      "\"abc\" ist keine gültige IPv4-Adresse", "\"abc\" is not a valid IPv4 address",
      "\"abc\" no es una dirección IPv4 válida", "\"abc\" n'est pas une adresse IPv4 valide"};
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    g_language = static_cast<Language>(lang);
    CInternetSetupDlg client(nullptr);
    client.show();
    client.GetDlgItem<QRadioButton>(Dlg::IDC_CLIENT)->click();
    client.GetDlgItem<QLineEdit>(Dlg::IDC_ADDRESS)->setText("abc");
    QString message;
    AcceptNextMessageBox(&message);
    client.GetDlgItem<QPushButton>(IDOK)->click();
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(expected[lang]))) << message.toStdString();
  }
  g_language = English;
}

// The server's player reads out one of these to the other player. The line comes and
// goes with the side, while the dialog keeps its size and its buttons their places.
TEST_F(SetupDialog, TheServerSeesThisComputersAddressesBeneathTheHelp) {
  auto* addresses = dlg.GetDlgItem<QLabel>(Dlg::IDC_LOCAL_ADDRESSES);
  ASSERT_NE(addresses, nullptr);
  EXPECT_TRUE(addresses->isVisible());
  EXPECT_TRUE(addresses->text().startsWith("This computer's IPv4 addresses: "))
      << addresses->text().toStdString();
  EXPECT_TRUE(addresses->text().endsWith("127.0.0.1")) << addresses->text().toStdString();
  EXPECT_GT(addresses->y(), dlg.GetDlgItem<QPlainTextEdit>(Dlg::IDC_HELP)->y());
  const auto laidOut = [this] {
    QCoreApplication::sendPostedEvents();  // the layout's request to fit the dialog again
    return std::array{dlg.width(), dlg.height(), Radio(Dlg::IDC_CLIENT)->mapTo(&dlg, QPoint(0, 0)).y()};
  };
  const auto asServer = laidOut();
  Radio(Dlg::IDC_CLIENT)->click();
  EXPECT_FALSE(addresses->isVisible());
  EXPECT_EQ(laidOut(), asServer);
  Radio(Dlg::IDC_SERVER)->click();
  EXPECT_TRUE(addresses->isVisible());
  EXPECT_EQ(laidOut(), asServer);
}

TEST_F(SetupDialog, ThePortBoxTakesDigitsOnly) {
  QLineEdit* port = Box(Dlg::IDC_PORT);
  port->clear();
  QTest::keyClicks(port, "8a0-8 ");
  EXPECT_EQ(port->text(), "808");
}
