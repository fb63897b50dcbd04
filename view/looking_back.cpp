// Looking back through the game: an earlier position of the record on the board, drawn
// in place of the turn step from a copy of the game, with the line that says how to
// come back. The game itself, its history and its turn are never touched.

#include <QRectF>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "game/board_geometry.h"
#include "game/position_drawing.h"
#include "uibase/localised_texts.h"
#include "view/corvane_view.h"
#include "view/windows_over.h"

namespace {

// The rows of captured pieces as they stood after the first `ply` moves: each later move
// added its captures to the end of its side's row.
void TrimCapturedRows(GameState& shown, const GameRecord& record, std::size_t ply) {
  std::size_t byHuman = 0, byOpponent = 0;
  for (std::size_t i = ply; i < record.size(); ++i) {
    const bool human = record.IsWhiteMove(i) == (shown.m_humanColour == kWhite);
    (human ? byHuman : byOpponent) += record.moves()[i].taken.size();
  }
  const auto trim = [](std::string& row, std::size_t later) {
    row.resize(row.size() - std::min(later, row.size()));
  };
  trim(shown.m_takenByHuman, byHuman);
  trim(shown.m_takenByOpponent, byOpponent);
}

// Where the line goes: where the game's own lines go, within the picture's width.
constexpr int kLineWidth = kLogicalWidth - kMessageOrigin.x - 8;
// Narrower than this, the line would stand a word or two to a row: it is left as wide as
// the picture lets it, under the window that covers it.
constexpr int kNarrowestLine = 80;

// A window's frame on the logical surface of the view.
QRectF OnSurface(const QWidget& view, const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QPointF at = view.mapFromGlobal(frame.topLeft());
  const double across = double(kLogicalWidth) / view.width(), down = double(kLogicalHeight) / view.height();
  return QRectF(at.x() * across, at.y() * down, frame.width() * across, frame.height() * down);
}

// The line cut into rows that end short of the windows standing over them (an internet
// game's chat input stands over the lines' right-hand part in a maximised window).
std::vector<std::string> RowsClearOfWindows(const QWidget& view, const BoardWindowLayer& layer,
                                            const std::string& line) {
  double width = kLineWidth;
  std::vector<std::string> rows = layer.Wrapped(line, width);
  for (int tries = 0; tries < 4; ++tries) {
    const QRectF band(kMessageOrigin.x, kMessageOrigin.y, width,
                      kMessageLineHeight * static_cast<double>(rows.size()));
    double clear = width;
    for (const QWidget* window : WindowsOver(view))
      if (const QRectF over = OnSurface(view, *window); over.intersects(band))
        clear = std::min(clear, over.left() - kMessageOrigin.x - 8);
    if (clear >= width) return rows;
    if (clear < kNarrowestLine) return layer.Wrapped(line, kLineWidth);
    width = clear;
    rows = layer.Wrapped(line, width);
  }
  return rows;
}

}  // namespace

// The remote player moves whenever it likes; the computer's move is due while the turn
// is under way or about to be handed over.
bool CCorvane1View::MayLookBack() const {
  if (TurnUnderWay() || m_flow.Busy() || m_game.m_opponentTurnPending) return false;
  const bool remoteToMove = m_game.m_gameMode == 2 && m_game.m_sideToMove != m_game.m_humanColour;
  return !remoteToMove || m_game.m_gameOver;
}

bool CCorvane1View::LookBack(std::size_t ply) {
  if (ply >= m_flow.record().size()) {
    ReturnToPresent();
    return true;
  }
  if (!MayLookBack()) return false;
  m_lookingBack = ply;
  emit lookingBackChanged();
  OnUpdate();
  return true;
}

void CCorvane1View::ReturnToPresent() {
  if (!m_lookingBack) return;
  m_lookingBack.reset();
  emit lookingBackChanged();
  OnUpdate();
}

void CCorvane1View::OnRecordChanged() {
  if (m_lookingBack) {
    m_lookingBack.reset();
    emit lookingBackChanged();
  }
  emit recordChanged();
}

void CCorvane1View::DrawLookingBack() {
  const GameRecord& record = m_flow.record();
  const std::size_t ply = std::min(*m_lookingBack, record.size());
  GameState shown = m_game;
  shown.m_board = BoardFor(record.PositionAt(ply), m_game.m_humanColour);
  TrimCapturedRows(shown, record, ply);
  // On the bare background: the rows of captured pieces are shorter than the image holds.
  if (!m_memDC.exists())
    CreateImage();
  else
    LoadSkinBackground();
  m_memDC.DrawBoardPicture();
  DrawPosition(shown, PlayState{}, m_memDC);
  m_clientDC.Show();
  const QString line = Tr(g_txtMoveList, 2).arg(ply).arg(record.size());
  Point at = kMessageOrigin;
  for (const std::string& part : RowsClearOfWindows(*this, m_clientDC, line.toStdString())) {
    m_clientDC.DrawTextLine(at, part);
    at.y += kMessageLineHeight;
  }
}
