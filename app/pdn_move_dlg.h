#pragma once
// Where a PDN game opened in the window is set up: a list of the starting position and
// of every move, numbered as PDN numbers them, with the last move chosen. The game is
// set up at the position after the move chosen.

#include <cstddef>

#include "game/game_record.h"
#include "uibase/dialog.h"

class QLabel;
class QListWidget;

class CPdnMoveDlg : public CDialog {
  Q_OBJECT

 public:
  CPdnMoveDlg(QWidget* parent, const GameRecord& game);

  void accept() override;

  // The moves played before the position chosen: 0 for the start, up to all of them.
  std::size_t m_ply = 0;

  static constexpr int IDC_MOVES = 1101;

 protected:
  void OnInitDialog() override;

 private:
  const GameRecord& m_game;
  QLabel* m_label = nullptr;
  QListWidget* m_moves = nullptr;
};
