#pragma once
// Options > Move list: shows or hides the window of the game's moves beside the board.
// The window is made at its first showing and kept, shown or hidden, for the rest of the
// run; it places itself beside the board (view/list_placement.h) until the person moves
// it. It starts hidden: the one room beside the board is the picture's right-hand side,
// where an internet game's chat windows stand and, lower down, the game's own lines and
// the search's progress; above those the list has a few rows only at the window's
// restored size, and the program starts without a game to list.

#include <QPointer>

#include "uibase/cmd_target.h"
#include "view/move_list_dlg.h"

class CCorvane1View;

class CMoveListCommand : public CCmdTarget {
 public:
  explicit CMoveListCommand(CCorvane1View& view) : m_view(view) {}

  bool OnCmdMsg(int id, CCmdUI* pUI) override;

  void OnMoveList();
  // The window, once it has been shown; null before.
  CMoveListDlg* window() const { return m_window; }

 private:
  CCorvane1View& m_view;
  QPointer<CMoveListDlg> m_window;  // owned by the view
};
