// The set-up dialog of a game against a program over DXP: its texts and presets, the
// roles, and the checks that keep it open; then the command it belongs to, from the menu
// to the game it starts.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_test_support.h"
#include "dxp_window_support.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/dxp_setup_dlg.h"
#include "net_test_support.h"
#include "qt_test_support.h"
#include "uibase/command_ids.h"
#include "uibase/localised_texts.h"

namespace {

using Dlg = CDxpSetupDlg;

struct DxpSetupDialog : ::testing::Test {
  void SetUp() override {
    g_language = English;
    dlg.show();
  }
  QRadioButton* Radio(int id) { return dlg.GetDlgItem<QRadioButton>(id); }
  QLineEdit* Box(int id) { return dlg.GetDlgItem<QLineEdit>(id); }

  Dlg dlg{nullptr};
};

}  // namespace

TEST_F(DxpSetupDialog, OpensAsTheInitiatorWithItsTextsAndPresets) {
  EXPECT_EQ(dlg.windowTitle(), "Play a program over DXP");
  EXPECT_EQ(Radio(Dlg::IDC_INITIATOR)->text(), "Connect to the other program (initiator)");
  EXPECT_EQ(Radio(Dlg::IDC_FOLLOWER)->text(), "Wait for the other program (follower)");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_ADDRESS_LABEL)->text(), "The program's IP address :");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_COLOUR_LABEL)->text(), "Your colour :");
  EXPECT_EQ(dlg.GetDlgItem<QLabel>(Dlg::IDC_PORT_LABEL)->text(), "Port number :");
  EXPECT_EQ(dlg.GetDlgItem<QPushButton>(IDOK)->text(), "Connect");
  EXPECT_TRUE(dlg.GetDlgItem<QPlainTextEdit>(Dlg::IDC_HELP)->toPlainText().contains("port 27531"));
  EXPECT_TRUE(Radio(Dlg::IDC_INITIATOR)->isChecked());
  EXPECT_FALSE(Radio(Dlg::IDC_FOLLOWER)->isChecked());
  EXPECT_TRUE(Radio(Dlg::IDC_WHITE)->isChecked());
  EXPECT_EQ(Box(Dlg::IDC_ADDRESS)->text(), "127.0.0.1");
  EXPECT_EQ(Box(Dlg::IDC_PORT)->text(), "27531");
  EXPECT_EQ(Box(Dlg::IDC_NAME)->text(), "Corvane");
  EXPECT_EQ(dlg.focusWidget(), Box(Dlg::IDC_ADDRESS));  // the keys go to the first field

  // The follower needs no address and plays the colour it is asked to.
  Radio(Dlg::IDC_FOLLOWER)->click();
  EXPECT_FALSE(Radio(Dlg::IDC_INITIATOR)->isChecked());
  for (int id : {Dlg::IDC_ADDRESS, Dlg::IDC_WHITE, Dlg::IDC_BLACK})
    EXPECT_FALSE(dlg.GetDlgItem<QWidget>(id)->isEnabled()) << id;
  Radio(Dlg::IDC_INITIATOR)->click();
  EXPECT_TRUE(Box(Dlg::IDC_ADDRESS)->isEnabled());
  EXPECT_TRUE(Radio(Dlg::IDC_WHITE)->isChecked());  // the roles' buttons leave the colours alone
}

TEST_F(DxpSetupDialog, OkTakesTheFieldsOrKeepsTheDialogOpenOnOneThatDoesNotFit) {
  ExpectRefused(dlg,
                {
                    {Dlg::IDC_PORT, "0", "Please enter an integer between 1 and 65535."},
                    {Dlg::IDC_PORT, "65536", "Please enter an integer between 1 and 65535."},
                    {Dlg::IDC_PORT, "", "Please enter an integer between 1 and 65535."},
                    {Dlg::IDC_ADDRESS, "localhost",
                     "\"localhost\" is not a valid IPv4 address: four numbers from 0 to 255 with dots "
                     "between them, for example 192.168.1.10."},
                    {Dlg::IDC_NAME, "a name of thirty-three characters", "Enter no more than 32 characters."},
                });
  Radio(Dlg::IDC_BLACK)->click();
  Box(Dlg::IDC_ADDRESS)->setText(" 10.0.0.7 ");
  Box(Dlg::IDC_PORT)->setText("65535");
  Box(Dlg::IDC_NAME)->setText("a name of thirty-two characters!");
  dlg.GetDlgItem<QPushButton>(IDOK)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const DxpSettings settings = dlg.Settings();
  EXPECT_TRUE(settings.initiator);
  EXPECT_EQ(settings.colour, kBlack);
  EXPECT_EQ(settings.address, "10.0.0.7");
  EXPECT_EQ(settings.port, 65535);
  EXPECT_EQ(settings.name, "a name of thirty-two characters!");
}

// The follower waits with the command closed, as the internet game's server does, and
// a port in use is named with nothing changed.
TEST(DxpCommand, TheFollowerWaitsOnItsPortAndAPortInUseIsNamed) {
  DxpView window;
  RawPeer occupant;
  const int busy = occupant.Listen(FreePort());
  const auto runCommand = [&](int port, QString* message) {
    OnNextModal([port, message](QWidget* modal) {
      auto* dlg = qobject_cast<CDxpSetupDlg*>(modal);
      ASSERT_NE(dlg, nullptr);
      dlg->GetDlgItem<QRadioButton>(Dlg::IDC_FOLLOWER)->click();
      dlg->GetDlgItem<QLineEdit>(Dlg::IDC_PORT)->setText(QString::number(port));
      if (message != nullptr) AcceptNextMessageBox(message);
      dlg->GetDlgItem<QPushButton>(IDOK)->click();
    });
    window.shown.m_commands.OnCmdMsg(ID_DXP_GAME, nullptr);
  };
  QString message;
  runCommand(busy, &message);
  EXPECT_EQ(message,
            QStringLiteral("Cannot wait for the other program on port %1.\n(another program is already "
                           "using this port)")
                .arg(busy));
  EXPECT_EQ(window.dxp(), nullptr);
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));

  const int port = FreePort();
  runCommand(port, nullptr);
  ASSERT_NE(window.dxp(), nullptr);
  EXPECT_EQ(window.dxp()->chatLog().m_log,
            QStringLiteral("*** Waiting for the other program on port %1...\n").arg(port));
  EXPECT_FALSE(window.Enabled(ID_DXP_GAME));
  EXPECT_FALSE(window.Enabled(ID_INTERNET_GAME));
  EXPECT_TRUE(window.Enabled(ID_NEW_GAME));  // the game on the board goes on meanwhile
  EXPECT_EQ(window.game().m_gameMode, 1);
}

// Nothing listens where the initiator connects: told as the internet game's client is,
// and the command opens again.
TEST(DxpCommand, AnInitiatorThatCannotConnectIsToldSo) {
  DxpView window;
  window.Connect(FreePort());
  ASSERT_NE(window.dxp(), nullptr);
  EXPECT_FALSE(window.Enabled(ID_DXP_GAME));
  ASSERT_TRUE(WaitUntil([&] { return window.dxp()->finished(); }));
  EXPECT_EQ(window.dxp()->chatLog().m_log,
            QStringLiteral("*** Connecting to 127.0.0.1:%1...\n>> *** ?????Error: SERVER OFFLINE ***")
                .arg(window.dxp()->settings().port));
  EXPECT_TRUE(window.Enabled(ID_DXP_GAME));
  EXPECT_EQ(window.game().m_gameMode, 1);
}
