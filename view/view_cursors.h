#pragma once
// The three cursors of the board: the arrow (the human may play), the four diagonal
// arrows (an opponent's move is being carried out) and the hourglass (the computer
// searches, or the remote player is to move). They are the program's resources
// ":/res/cursors/<id>.png" with their hot spots in ":/res/cursors/hotspots.txt"; a
// missing one is replaced by the system's cursor of the same meaning.
//
// The cursor over the board is the one the game last set: nothing else in the program
// sets the view's cursor, so moving the pointer never replaces it.

#include <QCursor>
#include <map>

#include "game/flow_seams.h"

class QWidget;

// A cursor resource with its hot spot, or the fallback shape.
QCursor LoadCursorResource(CursorId id, Qt::CursorShape fallback);

class ViewCursors : public CursorControl {
 public:
  explicit ViewCursors(QWidget& view);

  void SetCursor(CursorId cursor) override;
  CursorId current() const { return m_current; }
  const QCursor& cursor(CursorId id) const { return m_cursors.at(id); }

 private:
  QWidget& m_view;
  std::map<CursorId, QCursor> m_cursors;
  CursorId m_current = CursorId::Arrow;
};
