#pragma once
// The set-up dialog of an internet game: server (white) or client (black), the
// server's address, the port and the player's name. Choosing a side swaps the default
// names "WHITES" and "BLACKS", never a name the player typed. While the server is
// chosen, this computer's addresses stand beneath the help, for the player to give out.
// OK checks the fields and keeps the dialog open, with a message, on the first one that
// does not fit (the client's address must be a dotted IPv4 address).
// The caller presets the members and reads them after OK.

#include "net/ui/internet_settings.h"
#include "uibase/dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CInternetSetupDlg : public CDialog {
  Q_OBJECT

 public:
  explicit CInternetSetupDlg(QWidget* parent);

  char m_mode = InternetSettings::kServer;
  unsigned int m_port = InternetSettings::kDefaultPort;
  QString m_address;
  QString m_name;
  QString m_help;

  // Control identifiers of the dialog's layout.
  static constexpr int IDC_SERVER = 1021;
  static constexpr int IDC_CLIENT = 1022;
  static constexpr int IDC_PORT = 1025;
  static constexpr int IDC_ADDRESS = 1026;
  static constexpr int IDC_NAME = 1027;
  static constexpr int IDC_HELP = 1028;
  static constexpr int IDC_ADDRESS_LABEL = 1043;
  static constexpr int IDC_PORT_LABEL = 1044;
  static constexpr int IDC_NAME_LABEL = 1045;
  static constexpr int IDC_LOCAL_ADDRESSES = 1047;

  // The radio buttons.
  void OnServer();
  void OnClient();

  // The members as settings, once the dialog has been closed with OK.
  InternetSettings Settings() const;

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  void SetLabels();
  void ShowMembers();
  void ChooseSide(char mode);

  QRadioButton* m_serverButton = nullptr;
  QRadioButton* m_clientButton = nullptr;
  QLineEdit* m_portBox = nullptr;
  QLineEdit* m_addressBox = nullptr;
  QLineEdit* m_nameBox = nullptr;
  QPlainTextEdit* m_helpBox = nullptr;
  QLabel* m_addressesLabel = nullptr;
};
