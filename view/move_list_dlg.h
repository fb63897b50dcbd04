#pragma once
// The game's moves beside the board: a modeless window owned by the view, in the manner
// of the chat windows, that draws the game's record and nothing else. The moves stand in
// pairs, numbered ("1. 32-28 19-23"; "1... 19-23" when black moved first), the last one
// marked, and the list keeps to its end as the game goes on.
//
// A click on a move, or Home, Left, Right and End while the list has the focus, asks the
// view to show that position (End: the present); Up and Down step like Left and Right,
// Page Up and Page Down by twenty moves. While the view refuses (the computer or
// the remote player is to move) the list still goes through the moves, and the board
// stays live.

#include <QDialog>

class CCorvane1View;
class QTableWidget;

class CMoveListDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CMoveListDlg(CCorvane1View& view);

  // The title, and the line of a board that looks back, in the current language.
  void Relabel();
  // Beside the board, clear of the other windows over the view (view/list_placement.h).
  // The list goes there again when the view's size changes (the main window maximised or
  // restored) and when another window opens, moves or goes, unless the person has moved it.
  void PlaceBesideBoard();
  // The person has moved the window: it stays where it was put.
  bool movedByHand() const { return m_movedByHand; }

  QTableWidget* table() const { return m_table; }
  // The moves the list is at: the record's size at the present.
  std::size_t at() const { return m_at; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A list laid out only now scrolls to where it is.
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The rows again from the record, at its end.
  void Refresh();
  // The selection at the moves the view shows, or none at the present.
  void FollowView();
  // Asks the view to show the position after `ply` moves; goes there in the list either way.
  void GoTo(std::size_t ply);
  void Select(std::size_t ply);
  // Watches the view's size and the other windows over it.
  bool WatchRoom(QObject* watched, QEvent* event);
  // Places the list once the events under way are handled (a window opened is moved after
  // it is shown).
  void PlaceSoon();

  CCorvane1View& m_view;
  QTableWidget* m_table = nullptr;
  std::size_t m_at = 0;
  QPoint m_placedAt;
  bool m_placing = false;
  bool m_placeQueued = false;
  bool m_movedByHand = false;
};
