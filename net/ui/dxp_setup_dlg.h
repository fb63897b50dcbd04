#pragma once
// The set-up dialog of a game against another program over DXP, in the style of the
// internet game's: connect to the program as the initiator (its address, and the colour
// to play) or wait for it as the follower; the port for either, and the player's name.
// OK checks the fields and keeps the dialog open, with a message, on the first one that
// does not fit (the initiator's address must be a dotted IPv4 address).
// The caller presets the members and reads them after OK.

#include "net/ui/dxp_settings.h"
#include "uibase/dialog.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CDxpSetupDlg : public CDialog {
  Q_OBJECT

 public:
  explicit CDxpSetupDlg(QWidget* parent);

  bool m_initiator = true;
  char m_colour = kWhite;
  unsigned int m_port = kDxpPort;
  QString m_address = QString::fromLatin1(DxpSettings::kDefaultAddress);
  QString m_name = QString::fromLatin1(DxpSettings::kDefaultName);

  // Control identifiers of the dialog's layout.
  static constexpr int IDC_INITIATOR = 1101;
  static constexpr int IDC_FOLLOWER = 1102;
  static constexpr int IDC_ADDRESS = 1103;
  static constexpr int IDC_WHITE = 1104;
  static constexpr int IDC_BLACK = 1105;
  static constexpr int IDC_PORT = 1106;
  static constexpr int IDC_NAME = 1107;
  static constexpr int IDC_HELP = 1108;
  static constexpr int IDC_ADDRESS_LABEL = 1109;
  static constexpr int IDC_COLOUR_LABEL = 1110;
  static constexpr int IDC_PORT_LABEL = 1111;
  static constexpr int IDC_NAME_LABEL = 1112;

  // The members as settings, once the dialog has been closed with OK.
  DxpSettings Settings() const;

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void BuildControls();
  void SetLabels();
  void ChooseRole(bool initiator);

  QRadioButton* m_initiatorButton = nullptr;
  QRadioButton* m_followerButton = nullptr;
  QRadioButton* m_whiteButton = nullptr;
  QRadioButton* m_blackButton = nullptr;
  QLineEdit* m_addressBox = nullptr;
  QLineEdit* m_portBox = nullptr;
  QLineEdit* m_nameBox = nullptr;
  QPlainTextEdit* m_helpBox = nullptr;
};
