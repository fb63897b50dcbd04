#include "cli/commands.h"

#include <iostream>
#include <optional>

#include "ai/search.h"
#include "cli/cli_args.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/perft.h"
#include "engine/position.h"
#include "game/saved_game.h"

namespace {

// Loads FILE as the window's Load game does: the human to move.
bool LoadGameFile(const std::string& path, GameState& game) {
  SavedGame saved;
  std::string error;
  if (!ReadSavedGameFile(path, saved, error)) {
    Fail(path + ": " + error);
    return false;
  }
  LoadSavedGame(game, saved);
  return true;
}

// The --side option, or the human's colour when it is absent.
std::optional<char> SideOption(const CliArgs& args, char humanColour) {
  const auto it = args.options.find("side");
  if (it == args.options.end()) return humanColour;
  if (it->second == "B" || it->second == "N") return it->second[0];
  Fail("--side must be B or N");
  return std::nullopt;
}

bool Parse(const std::vector<std::string>& words, const std::set<std::string>& valued,
           const std::set<std::string>& flags, std::size_t positional, CliArgs& args) {
  std::string error;
  if (!ParseCliArgs(words, valued, flags, args, error)) {
    Fail(error);
    return false;
  }
  if (args.positional.size() != positional) {
    Fail("expected " + std::to_string(positional) + " argument(s), got " +
         std::to_string(args.positional.size()) + " (try --help)");
    return false;
  }
  return true;
}

}  // namespace

int Fail(const std::string& message) {
  std::cerr << "corvane-cli: " << message << '\n';
  return kUsageError;
}

int RunMoves(const std::vector<std::string>& words) {
  CliArgs args;
  GameState game;
  if (!Parse(words, {"side"}, {}, 1, args) || !LoadGameFile(args.positional[0], game)) return kUsageError;
  const std::optional<char> side = SideOption(args, game.m_humanColour);
  if (!side) return kUsageError;
  const PathList moves = MoveGenerator(game.m_humanColour)
                             .GenerateMoves(game.m_whitePieces, game.m_blackPieces, game.m_board, *side);
  for (const Path& path : moves) std::cout << FormatPath(path) << '\n';
  return 0;
}

int RunSearch(const std::vector<std::string>& words) {
  CliArgs args;
  GameState game;
  if (!Parse(words, {"level"}, {}, 1, args) || !LoadGameFile(args.positional[0], game)) return kUsageError;
  if (const auto it = args.options.find("level"); it != args.options.end()) {
    const std::optional<int> level = ParseIntInRange(it->second, 1, 99);
    if (!level) return Fail("--level must be a whole number from 1 to 99");
    game.m_level = *level;
  }
  const int best = SearchComputerMove(game);
  for (const Path& path : game.m_legalMoves) std::cout << FormatPath(path) << ' ' << path.value << '\n';
  const int chosen = FirstBestMove(game.m_legalMoves, best);
  std::cout << "best "
            << (chosen < 0 ? "none" : FormatPath(game.m_legalMoves[static_cast<std::size_t>(chosen)])) << ' '
            << best << '\n';
  return 0;
}

int RunPerft(const std::vector<std::string>& words) {
  CliArgs args;
  GameState game;
  if (!Parse(words, {"side"}, {"divide"}, 2, args)) return kUsageError;
  const std::optional<int> depth = ParseIntInRange(args.positional[1], 0, 30);
  if (!depth) return Fail("DEPTH must be a whole number from 0 to 30");
  if (!LoadGameFile(args.positional[0], game)) return kUsageError;
  const std::optional<char> side = SideOption(args, game.m_humanColour);
  if (!side) return kUsageError;

  const PerftPosition root{game.m_board, game.m_whitePieces, game.m_blackPieces};
  if (!args.flags.count("divide") || *depth == 0) {
    std::cout << Perft(root, *side, game.m_humanColour, *depth) << '\n';
    return 0;
  }
  const PathList moves =
      MoveGenerator(game.m_humanColour).GenerateMoves(root.white, root.black, root.board, *side);
  std::uint64_t total = 0;
  for (const Path& path : moves) {
    PerftPosition child{root.board, {}, {}};
    ApplyPath(child.board, path, *side, game.m_humanColour, child.white, child.black);
    const std::uint64_t count = Perft(child, OtherColour(*side), game.m_humanColour, *depth - 1);
    std::cout << FormatPath(path) << ' ' << count << '\n';
    total += count;
  }
  std::cout << total << '\n';
  return 0;
}
