#include "app/pdn_move_dlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "uibase/localised_texts.h"
#include "uibase/texts_pdn_fen.h"

namespace {

// "12. 32-28" for white's move, "12... 19-23" for black's.
QString MoveLine(const GameRecord& game, std::size_t ply) {
  return QStringLiteral("%1%2 %3")
      .arg(game.MoveNumber(ply))
      .arg(game.IsWhiteMove(ply) ? QStringLiteral(".") : QStringLiteral("..."))
      .arg(QString::fromStdString(game.MoveText(ply)));
}

}  // namespace

CPdnMoveDlg::CPdnMoveDlg(QWidget* parent, const GameRecord& game) : CDialog(parent), m_game(game) {
  m_ply = game.size();
  m_label = new QLabel(this);
  m_moves = new QListWidget(this);
  SetDlgItemId(m_moves, IDC_MOVES);
  m_label->setBuddy(m_moves);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_moves);
  layout->addLayout(MakeOkCancelRow());
  ReserveWidth(*layout, 200);
  m_moves->setMinimumHeight(DialogUnits(0, 160).height());
  connect(m_moves, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void CPdnMoveDlg::OnInitDialog() {
  setWindowTitle(Tr(g_txtPdnFen, kTxtChooseMoveTitle));
  m_label->setText(Tr(g_txtPdnFen, kTxtChooseMoveLabel));
  GetDlgItem<QPushButton>(IDOK)->setText(Tr(g_txtOk, 0));
  GetDlgItem<QPushButton>(IDCANCEL)->setText(Tr(g_txtCancel, 0));
  m_moves->addItem(Tr(g_txtPdnFen, kTxtStartPosition));
  for (std::size_t ply = 0; ply < m_game.size(); ++ply) m_moves->addItem(MoveLine(m_game, ply));
  m_moves->setCurrentRow(static_cast<int>(m_ply));
  m_moves->scrollToItem(m_moves->currentItem());
}

void CPdnMoveDlg::accept() {
  if (m_moves->currentRow() >= 0) m_ply = static_cast<std::size_t>(m_moves->currentRow());
  CDialog::accept();
}
