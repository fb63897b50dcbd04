// Looking back through the game: an earlier position of the record on the board, drawn
// in place of the turn step from a copy of the game, with the line that says how to
// come back. The game itself, its history and its turn are never touched.

#include <QString>
#include <algorithm>

#include "game/board_geometry.h"
#include "game/position_drawing.h"
#include "uibase/localised_texts.h"
#include "view/corvane_view.h"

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
  for (const std::string& part : m_clientDC.Wrapped(line.toStdString(), kLineWidth)) {
    m_clientDC.DrawTextLine(at, part);
    at.y += kMessageLineHeight;
  }
}
