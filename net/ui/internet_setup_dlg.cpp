#include "net/ui/internet_setup_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "net/ipv4.h"
#include "net/ui/help_box.h"
#include "net/ui/net_texts.h"
#include "uibase/localised_texts.h"

CInternetSetupDlg::CInternetSetupDlg(QWidget* parent) : CDialog(parent) { BuildControls(); }

void CInternetSetupDlg::BuildControls() {
  auto box = [this](int id, int across) {
    auto* edit = new QLineEdit(this);
    SetDlgItemId(edit, id);
    edit->setFixedWidth(DialogUnits(across, 0).width());
    return edit;
  };
  auto label = [this](int id) {
    auto* text = new QLabel(this);
    SetDlgItemId(text, id);
    return text;
  };

  m_helpBox = new QPlainTextEdit(this);
  SetDlgItemId(m_helpBox, IDC_HELP);
  m_helpBox->setReadOnly(true);
  m_helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_helpBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_helpBox->setFocusPolicy(Qt::ClickFocus);  // read-only: no stop for the Tab key

  m_addressesLabel = new QLabel(this);
  SetDlgItemId(m_addressesLabel, IDC_LOCAL_ADDRESSES);
  m_addressesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  m_serverButton = new QRadioButton(this);
  SetDlgItemId(m_serverButton, IDC_SERVER);
  m_clientButton = new QRadioButton(this);
  SetDlgItemId(m_clientButton, IDC_CLIENT);
  // The handlers mark both buttons themselves.
  m_serverButton->setAutoExclusive(false);
  m_clientButton->setAutoExclusive(false);
  connect(m_serverButton, &QRadioButton::clicked, this, &CInternetSetupDlg::OnServer);
  connect(m_clientButton, &QRadioButton::clicked, this, &CInternetSetupDlg::OnClient);

  m_addressBox = box(IDC_ADDRESS, 70);
  m_portBox = box(IDC_PORT, 27);
  m_portBox->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  m_nameBox = box(IDC_NAME, 71);

  auto* clientGroup = new QGroupBox(this);
  auto* clientLayout = new QGridLayout(clientGroup);
  clientLayout->addWidget(m_clientButton, 0, 0, 1, 2);
  clientLayout->addWidget(label(IDC_ADDRESS_LABEL), 1, 0);
  clientLayout->addWidget(m_addressBox, 1, 1);

  auto* fields = new QGridLayout;
  fields->addWidget(label(IDC_PORT_LABEL), 0, 0);
  fields->addWidget(m_portBox, 0, 1, Qt::AlignLeft);
  fields->addWidget(label(IDC_NAME_LABEL), 1, 0);
  fields->addWidget(m_nameBox, 1, 1, Qt::AlignLeft);
  fields->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_helpBox);
  layout->addWidget(m_addressesLabel);
  layout->addWidget(m_serverButton);
  layout->addWidget(clientGroup);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow());
}

void CInternetSetupDlg::OnInitDialog() {
  SetLabels();
  m_mode = InternetSettings::kServer;
  m_name = Tr(g_txtWhites, 0);
  m_help.clear();
  for (std::size_t item = 7; item <= 12; ++item) m_help += Tr(g_txtInternetDlg, item);
  m_portBox->setText(QString::number(m_port));
  m_addressBox->setText(m_address);
  QStringList addresses;
  for (const std::string& address : LocalIpv4Addresses()) addresses << QString::fromStdString(address);
  if (!addresses.isEmpty()) {
    m_addressesLabel->setText(LocalAddressesLine(addresses));
    // The client hides the line but keeps its room: the dialog keeps its size and the
    // buttons stay under the mouse.
    QSizePolicy policy = m_addressesLabel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_addressesLabel->setSizePolicy(policy);
  }
  ShowMembers();
  ShowHelpLines(*m_helpBox, m_help, DialogUnits(209, 62));
  FocusFirstField({m_addressBox, m_nameBox});
}

void CInternetSetupDlg::SetLabels() {
  setWindowTitle(Tr(g_txtInternetDlg, 0));
  m_serverButton->setText(Tr(g_txtInternetDlg, 1));
  m_clientButton->setText(Tr(g_txtInternetDlg, 2));
  GetDlgItem<QLabel>(IDC_ADDRESS_LABEL)->setText(Tr(g_txtInternetDlg, 3));
  GetDlgItem<QLabel>(IDC_PORT_LABEL)->setText(Tr(g_txtInternetDlg, 4));
  GetDlgItem<QLabel>(IDC_NAME_LABEL)->setText(Tr(g_txtInternetDlg, 5));
  GetDlgItem<QPushButton>(IDOK)->setText(Tr(g_txtInternetDlg, 6));
  GetDlgItem<QPushButton>(IDCANCEL)->setText(Tr(g_txtCancel, 0));
}

// The side, the name and the address box; the port and address keep what was typed.
void CInternetSetupDlg::ShowMembers() {
  const bool server = m_mode == InternetSettings::kServer;
  m_nameBox->setText(m_name);
  m_serverButton->setChecked(server);
  m_clientButton->setChecked(!server);
  m_addressBox->setEnabled(!server);  // the server needs no address
  m_addressesLabel->setVisible(server && !m_addressesLabel->text().isEmpty());
}

void CInternetSetupDlg::OnServer() { ChooseSide(InternetSettings::kServer); }
void CInternetSetupDlg::OnClient() { ChooseSide(InternetSettings::kClient); }

// Only the other side's default name gives way to this side's: a typed name stays.
void CInternetSetupDlg::ChooseSide(char mode) {
  m_mode = mode;
  m_name = m_nameBox->text();
  const QString whites = Tr(g_txtWhites, 0), blacks = Tr(g_txtBlacks, 0);
  if (mode == InternetSettings::kServer && m_name == blacks) m_name = whites;
  if (mode == InternetSettings::kClient && m_name == whites) m_name = blacks;
  ShowMembers();
}

void CInternetSetupDlg::accept() {
  bool isNumber = false;
  const unsigned int port = m_portBox->text().toUInt(&isNumber);
  if (!isNumber || port < InternetSettings::kMinPort || port > InternetSettings::kMaxPort)
    return RefuseField(m_portBox, PortRangeMessage());
  const QString address = m_addressBox->text().trimmed();
  if (address.size() > InternetSettings::kMaxAddressLength)
    return RefuseField(m_addressBox, TooManyCharactersMessage(InternetSettings::kMaxAddressLength));
  if (m_mode == InternetSettings::kClient && !IsIpv4Address(address.toStdString()))
    return RefuseField(m_addressBox, NotAnIpv4AddressMessage(address));
  if (m_nameBox->text().size() > InternetSettings::kMaxNameLength)
    return RefuseField(m_nameBox, TooManyCharactersMessage(InternetSettings::kMaxNameLength));
  m_port = port;
  m_address = address;
  m_name = m_nameBox->text();
  CDialog::accept();
}

InternetSettings CInternetSetupDlg::Settings() const {
  InternetSettings settings;
  settings.mode = m_mode;
  settings.port = static_cast<int>(m_port);
  settings.address = m_address;
  settings.name = m_name;
  return settings;
}
