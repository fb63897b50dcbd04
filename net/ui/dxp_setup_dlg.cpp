#include "net/ui/dxp_setup_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "net/ipv4.h"
#include "net/ui/dxp_texts.h"
#include "net/ui/help_box.h"
#include "net/ui/net_texts.h"
#include "uibase/localised_texts.h"

namespace {

// Items of g_txtDxpDlg.
constexpr std::size_t kTitle = 0, kInitiator = 1, kFollower = 2, kAddress = 3, kColour = 4, kWhiteName = 5,
                      kBlackName = 6, kConnect = 7, kHelp = 8;
// Items of g_txtInternetDlg shared with the internet game's dialog.
constexpr std::size_t kPortLabel = 4, kNameLabel = 5;

}  // namespace

CDxpSetupDlg::CDxpSetupDlg(QWidget* parent) : CDialog(parent) { BuildControls(); }

void CDxpSetupDlg::BuildControls() {
  auto control = [this](auto* widget, int id) {
    SetDlgItemId(widget, id);
    return widget;
  };
  auto box = [this, control](int id, int across) {
    auto* edit = control(new QLineEdit(this), id);
    edit->setFixedWidth(DialogUnits(across, 0).width());
    return edit;
  };
  m_helpBox = control(new QPlainTextEdit(this), IDC_HELP);
  m_helpBox->setReadOnly(true);
  m_helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_helpBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_helpBox->setFocusPolicy(Qt::ClickFocus);  // read-only: no stop for the Tab key

  m_initiatorButton = control(new QRadioButton(this), IDC_INITIATOR);
  m_followerButton = control(new QRadioButton(this), IDC_FOLLOWER);
  m_initiatorButton->setAutoExclusive(false);  // they sit in different boxes: ChooseRole marks them
  m_followerButton->setAutoExclusive(false);
  connect(m_initiatorButton, &QRadioButton::clicked, this, [this] { ChooseRole(true); });
  connect(m_followerButton, &QRadioButton::clicked, this, [this] { ChooseRole(false); });
  m_whiteButton = control(new QRadioButton(this), IDC_WHITE);
  m_blackButton = control(new QRadioButton(this), IDC_BLACK);
  auto* colours = new QButtonGroup(this);  // apart from the roles' buttons
  colours->addButton(m_whiteButton);
  colours->addButton(m_blackButton);
  m_addressBox = box(IDC_ADDRESS, 70);
  m_portBox = box(IDC_PORT, 30);
  m_portBox->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  m_nameBox = box(IDC_NAME, 100);

  auto* initiatorGroup = new QGroupBox(this);
  auto* initiatorLayout = new QGridLayout(initiatorGroup);
  initiatorLayout->addWidget(m_initiatorButton, 0, 0, 1, 3);
  initiatorLayout->addWidget(control(new QLabel(this), IDC_ADDRESS_LABEL), 1, 0);
  initiatorLayout->addWidget(m_addressBox, 1, 1, 1, 2, Qt::AlignLeft);
  initiatorLayout->addWidget(control(new QLabel(this), IDC_COLOUR_LABEL), 2, 0);
  initiatorLayout->addWidget(m_whiteButton, 2, 1);
  initiatorLayout->addWidget(m_blackButton, 2, 2);

  auto* fields = new QGridLayout;
  fields->addWidget(control(new QLabel(this), IDC_PORT_LABEL), 0, 0);
  fields->addWidget(m_portBox, 0, 1, Qt::AlignLeft);
  fields->addWidget(control(new QLabel(this), IDC_NAME_LABEL), 1, 0);
  fields->addWidget(m_nameBox, 1, 1, Qt::AlignLeft);
  fields->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_helpBox);
  layout->addWidget(initiatorGroup);
  layout->addWidget(m_followerButton);
  layout->addLayout(fields);
  layout->addLayout(MakeOkCancelRow());
}

void CDxpSetupDlg::OnInitDialog() {
  SetLabels();
  m_addressBox->setText(m_address);
  m_portBox->setText(QString::number(m_port));
  m_nameBox->setText(m_name);
  (m_colour == kBlack ? m_blackButton : m_whiteButton)->setChecked(true);
  ChooseRole(m_initiator);
  ShowHelpLines(*m_helpBox, Tr(g_txtDxpDlg, kHelp), DialogUnits(209, 40));
  FocusFirstField({m_addressBox, m_nameBox});
}

void CDxpSetupDlg::SetLabels() {
  setWindowTitle(Tr(g_txtDxpDlg, kTitle));
  m_initiatorButton->setText(Tr(g_txtDxpDlg, kInitiator));
  m_followerButton->setText(Tr(g_txtDxpDlg, kFollower));
  m_whiteButton->setText(Tr(g_txtDxpDlg, kWhiteName));
  m_blackButton->setText(Tr(g_txtDxpDlg, kBlackName));
  GetDlgItem<QLabel>(IDC_ADDRESS_LABEL)->setText(Tr(g_txtDxpDlg, kAddress));
  GetDlgItem<QLabel>(IDC_COLOUR_LABEL)->setText(Tr(g_txtDxpDlg, kColour));
  GetDlgItem<QLabel>(IDC_PORT_LABEL)->setText(Tr(g_txtInternetDlg, kPortLabel));
  GetDlgItem<QLabel>(IDC_NAME_LABEL)->setText(Tr(g_txtInternetDlg, kNameLabel));
  GetDlgItem<QPushButton>(IDOK)->setText(Tr(g_txtDxpDlg, kConnect));
  GetDlgItem<QPushButton>(IDCANCEL)->setText(Tr(g_txtCancel, 0));
}

// The follower needs no address and plays the colour it is given.
void CDxpSetupDlg::ChooseRole(bool initiator) {
  m_initiator = initiator;
  m_initiatorButton->setChecked(initiator);
  m_followerButton->setChecked(!initiator);
  for (QWidget* w : std::initializer_list<QWidget*>{m_addressBox, m_whiteButton, m_blackButton})
    w->setEnabled(initiator);
}

void CDxpSetupDlg::accept() {
  bool isNumber = false;
  const unsigned int port = m_portBox->text().toUInt(&isNumber);
  if (!isNumber || port < DxpSettings::kMinPort || port > DxpSettings::kMaxPort)
    return RefuseField(m_portBox, DxpPortRangeMessage());
  const QString address = m_addressBox->text().trimmed();
  if (address.size() > DxpSettings::kMaxAddressLength)
    return RefuseField(m_addressBox, TooManyCharactersMessage(DxpSettings::kMaxAddressLength));
  if (m_initiator && !IsIpv4Address(address.toStdString()))
    return RefuseField(m_addressBox, NotAnIpv4AddressMessage(address));
  if (m_nameBox->text().size() > DxpSettings::kMaxNameLength)
    return RefuseField(m_nameBox, TooManyCharactersMessage(DxpSettings::kMaxNameLength));
  m_port = port;
  m_address = address;
  m_name = m_nameBox->text();
  m_colour = m_blackButton->isChecked() ? kBlack : kWhite;
  CDialog::accept();
}

DxpSettings CDxpSetupDlg::Settings() const {
  DxpSettings settings;
  settings.initiator = m_initiator;
  settings.address = m_address;
  settings.port = static_cast<int>(m_port);
  settings.colour = m_colour;
  settings.name = m_name;
  return settings;
}
