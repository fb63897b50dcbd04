#include "game/mouse_input.h"

#include <vector>

#include "engine/position.h"
#include "game/board_geometry.h"

namespace {

// Pointer moves inside this part of the surface wipe the frame of the square left.
constexpr int kHoverAreaWidth = 550;
constexpr int kHoverAreaHeight = 480;

bool SameSquare(Square s, int row, int col) { return s.row == row && s.col == col; }

}  // namespace

Point LogicalPoint(Point pixel, ViewSize view) {
  if (view.width <= 0 || view.height <= 0) return {kLogicalWidth, kLogicalHeight};
  return {pixel.x * kLogicalWidth / view.width, pixel.y * kLogicalHeight / view.height};
}

// Division truncates toward zero, so the few logical units just left of and above the
// grid still give column or row 0; the bounds then keep the rest of the margin off the
// board, and the division sends the units just right of and below it to 10.
Square SquareFromPoint(Point pixel, ViewSize view) {
  const Point l = LogicalPoint(pixel, view);
  const bool inside = 93 < l.x && l.x < 466 && 67 < l.y && l.y < 442;
  if (!inside) return {kOffBoard, kOffBoard};
  return {(l.y - kBoardTop) / kSquareSize, (l.x - kBoardLeft) / kSquareSize};
}

bool MouseInput::RemoteToMove() const {
  return m_game.m_gameMode == 2 && m_game.m_sideToMove == m_game.m_computerColour;
}

bool MouseInput::HoldsPieceToMove(Square s) const {
  const char code = m_game.m_board.at(s);
  if (m_game.m_sideToMove == kBlack) return code == kBlackMan || code == kBlackKing;
  return code == kWhiteMan || code == kWhiteKing;
}

PathList MouseInput::MovesFrom(Square s) const {
  PathList moves;
  for (const Path& path : m_game.m_legalMoves)
    if (path.squares.front() == s) moves.push_back(path);
  return moves;
}

// Hovering over a piece lists its moves in m_selectedMoves as a click would; the frame
// is drawn again on every move inside the square and wiped when the pointer leaves it.
void MouseInput::OnMouseMove(Point pixel, ViewSize view) {
  if (RemoteToMove()) return;  // the hourglass stays
  m_seams.cursor.SetCursor(CursorId::Arrow);
  if (m_game.m_gameOver) return;
  const Square s = SquareFromPoint(pixel, view);
  const Point l = LogicalPoint(pixel, view);
  if (l.x < kHoverAreaWidth && l.y < kHoverAreaHeight &&
      !SameSquare(s, m_play.m_hoverRow, m_play.m_hoverCol)) {
    m_seams.window.Show();
    m_play.m_hoverRow = s.row;
    m_play.m_hoverCol = s.col;
  }
  if (!IsOnBoard(s)) return;
  if (!m_play.m_pieceSelected) {
    if (!HoldsPieceToMove(s)) return;
    m_play.m_selectedMoves = MovesFrom(s);
    if (!m_play.m_selectedMoves.empty()) m_seams.window.DrawPointerFrame(s);
  } else if (!SquareNotIn(m_play.m_targetSquares, s.row, s.col)) {
    m_seams.window.DrawPointerFrame(s);
  }
}

// Every click that is not ignored asks for a repaint, which shows the selection frame,
// removes it, or carries the entered move out.
void MouseInput::OnLButtonDown(Point pixel, ViewSize view) {
  if (RemoteToMove() || m_game.m_gameOver) return;
  const Square s = SquareFromPoint(pixel, view);
  m_play.m_movingPiece = m_game.m_board.at(m_play.m_selRow, m_play.m_selCol);
  if (!m_play.m_pieceSelected) {
    if (IsOnBoard(s) && HoldsPieceToMove(s)) SelectPiece(s);
  } else {
    if (IsOnBoard(s) && !SquareNotIn(m_play.m_targetSquares, s.row, s.col)) EnterMove(s);
    m_play.m_pieceSelected = false;  // any second click deselects
  }
  m_seams.window.RequestRepaint();
}

// Under the maximum-capture rule only the pieces that can make a longest capture have
// moves, so only they can be selected.
void MouseInput::SelectPiece(Square s) {
  PathList moves = MovesFrom(s);
  if (moves.empty()) return;
  m_play.m_selectedMoves = std::move(moves);
  m_play.m_selRow = s.row;
  m_play.m_selCol = s.col;
  m_play.m_targetSquares.clear();
  for (const Path& path : m_play.m_selectedMoves) m_play.m_targetSquares.push_back(path.squares.back());
  m_play.m_pieceSelected = true;
}

// When several routes of the piece end on the square, the first one listed is played.
void MouseInput::EnterMove(Square target) {
  if (m_game.m_gameMode == 1) m_history.RecordUndo(m_game, m_record.size());
  m_game.m_opponentTurnPending = false;
  const int count = static_cast<int>(m_play.m_selectedMoves.size());
  for (m_play.m_playIndex = 0; m_play.m_playIndex < count; ++m_play.m_playIndex) {
    if (m_play.m_selectedMoves[static_cast<std::size_t>(m_play.m_playIndex)].squares.back() == target) {
      m_game.m_opponentTurnPending = true;
      m_game.m_moveCount += 1;
      break;
    }
  }
}

// The hints show the selected piece's moves, or every legal move when none is selected.
// A finished game has no moves to show, even in a position taken back to.
void MouseInput::OnRButtonDown() {
  if (!m_options.m_rightHelpOn || m_game.m_gameOver || m_game.m_sideToMove != m_game.m_humanColour) return;
  const PathList& paths = m_play.m_pieceSelected ? m_play.m_selectedMoves : m_game.m_legalMoves;
  std::vector<std::vector<Point>> lines;
  for (const Path& path : paths) {
    if (path.squares.size() < 2) continue;
    std::vector<Point>& line = lines.emplace_back();
    for (const Square& s : path.squares) line.push_back(SquareCentre(s));
  }
  if (!lines.empty()) m_seams.window.DrawMoveHints(lines);
}

// Nothing was drawn in a finished game, and the lines that say it is over stay.
void MouseInput::OnRButtonUp() {
  if (m_options.m_rightHelpOn && !m_game.m_gameOver) m_seams.window.Show();
}
