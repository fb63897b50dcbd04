#include "cli/computer_turn.h"

#include "engine/square_numbers.h"
#include "game/saved_game.h"

ComputerTurn SearchSideToMove(const StandardPosition& position, const SideSettings& settings,
                              const SearchControl& control) {
  SavedGame saved;
  saved.humanColour = OtherColour(position.sideToMove);
  saved.board = BoardFor(position, saved.humanColour);
  saved.level = settings.level;
  saved.aggressivity = settings.aggressivity;
  saved.defence = settings.defence;
  GameState game;
  LoadSavedGame(game, saved);

  ComputerTurn turn;
  turn.score = SearchComputerMove(game, control, &turn.stats);
  const int chosen = FirstBestMove(game.m_legalMoves, turn.score);
  if (chosen < 0) return turn;
  turn.hasMove = true;
  const Path& move = game.m_legalMoves[static_cast<std::size_t>(chosen)];
  turn.move = IsStandardOrientation(saved.humanColour) ? move : TurnedHalf(move);
  return turn;
}

int ManValue(const SideSettings& settings) {
  return EvaluationStyle{settings.aggressivity, settings.defence, kWhite}.IsStyled() ? 3000 : 1;
}
