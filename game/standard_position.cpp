#include "game/standard_position.h"

#include "engine/movegen.h"
#include "engine/square_numbers.h"
#include "game/saved_game.h"

PathList StandardPosition::LegalMoves() const {
  PieceList white, black;
  RebuildPieceLists(board, white, black);
  return MoveGenerator(kWhite).GenerateMoves(white, black, board, sideToMove);
}

void StandardPosition::Play(const Path& path) {
  ApplyPathToBoard(board, path, sideToMove, kWhite);
  sideToMove = OtherColour(sideToMove);
}

StandardPosition StandardPositionOf(const Board& board, char humanColour, char sideToMove) {
  return {IsStandardOrientation(humanColour) ? board : TurnedHalf(board), sideToMove};
}

Board BoardFor(const StandardPosition& position, char humanColour) {
  return IsStandardOrientation(humanColour) ? position.board : TurnedHalf(position.board);
}

void LoadStandardPosition(GameState& game, const StandardPosition& position) {
  SavedGame saved;
  saved.humanColour = position.sideToMove;
  saved.board = BoardFor(position, saved.humanColour);
  LoadSavedGame(game, saved);
}

void PlaceStandardPosition(GameState& game, const StandardPosition& position) {
  game.m_board = BoardFor(position, game.m_humanColour);
  game.m_sideToMove = position.sideToMove;
  RebuildPieceLists(game.m_board, game.m_whitePieces, game.m_blackPieces);
  game.ComputeLegalMoves();
}
