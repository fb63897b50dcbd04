#include "game/position_drawing.h"

namespace {

void DrawCapturedRow(const std::string& codes, CapturedRow row, BoardImage& image) {
  for (std::size_t i = 0; i < codes.size(); ++i) image.DrawCaptured(row, static_cast<int>(i), codes[i]);
}

}  // namespace

void DrawPosition(const GameState& game, const PlayState& play, BoardImage& image) {
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col) image.DrawSquare({row, col}, game.m_board.at(row, col));
  DrawCapturedRow(game.m_takenByOpponent, CapturedRow::Top, image);
  DrawCapturedRow(game.m_takenByHuman, CapturedRow::Bottom, image);
  if (play.m_pieceSelected) image.DrawSelectionFrame({play.m_selRow, play.m_selCol});
}
