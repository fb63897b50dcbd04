// `corvane-cli play`: the computer against itself, and `corvane-cli pdn`: a PDN game
// read back and checked move by move.

#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/computer_turn.h"
#include "cli/move_lines.h"
#include "cli/position_args.h"
#include "game/file_replacement.h"
#include "game/pdn.h"

namespace {

constexpr int kDefaultPlies = 200;
constexpr int kMaxPlies = 100000;

// Plays up to `plies` moves, printing each on `out`; returns the result.
std::string PlayGame(PdnGame& game, const SideSettings& white, const SideSettings& black, int plies,
                     const SearchControl& control, std::ostream& out) {
  MoveLines lines(game.start);
  for (int ply = 0; ply < plies; ++ply) {
    const StandardPosition& position = lines.position();
    const ComputerTurn turn =
        SearchSideToMove(position, position.sideToMove == kWhite ? white : black, control);
    // A side that cannot move has lost.
    if (!turn.hasMove) return position.sideToMove == kWhite ? "0-2" : "2-0";
    game.moves.push_back(turn.move);
    out << lines.Play(turn.move) << std::endl;
  }
  return ResultByRules(lines.position());
}

}  // namespace

int RunPlay(const std::vector<std::string>& words) {
  CliArgs args;
  std::string unused;
  SearchControl control;
  if (!ParseCommand(words, {"white-level", "black-level", "plies", "fen", "pdn", "threads", "hash"}, {}, 0,
                    false, args, unused) ||
      !ApplyResourceOptions(args, control.techniques))
    return kUsageError;
  const std::optional<int> whiteLevel = LevelOption(args, "white-level", 3);
  const std::optional<int> blackLevel = whiteLevel ? LevelOption(args, "black-level", 3) : std::nullopt;
  if (!blackLevel) return kUsageError;
  int plies = kDefaultPlies;
  if (const auto it = args.options.find("plies"); it != args.options.end()) {
    const std::optional<int> value = ParseIntInRange(it->second, 0, kMaxPlies);
    if (!value) return Fail("--plies must be a whole number from 0 to " + std::to_string(kMaxPlies));
    plies = *value;
  }
  PdnGame game;
  if (const auto it = args.options.find("fen"); it != args.options.end()) {
    const std::optional<StandardPosition> start = FenArgument(it->second);
    if (!start) return kUsageError;
    game.start = *start;
  }
  // Checked before playing, so that a path that cannot be written fails at once. The
  // moves are then held back until the file is written: an error leaves standard output
  // empty, as every error of the tool does.
  const auto pdn = args.options.find("pdn");
  const bool writesPdn = pdn != args.options.end();
  std::string error;
  if (writesPdn && !CheckReplaceable(pdn->second, error)) return Fail("cannot write " + error);
  std::ostringstream heldBack;
  std::ostream& out = writesPdn ? heldBack : std::cout;

  const std::string result = PlayGame(game, {*whiteLevel}, {*blackLevel}, plies, control, out);
  StandardPosition final = game.start;
  for (const Path& move : game.moves) final.Play(move);
  PrintGameEnd(result, final, out);
  if (!writesPdn) return 0;
  game.result = result;
  game.tags = GameTags("Corvane self-play", "?", PlayerName(*whiteLevel), PlayerName(*blackLevel), result);
  if (!ReplaceFile(pdn->second, WritePdn(game), error)) return Fail("cannot write " + error);
  std::cout << heldBack.str();
  return 0;
}

int RunPdn(const std::vector<std::string>& words) {
  CliArgs args;
  std::string unused;
  if (!ParseCommand(words, {}, {}, 1, false, args, unused)) return kUsageError;
  const std::string& path = args.positional[0];
  PdnGame game;
  std::string error;
  if (!ReadPdnFile(path, game, error)) return Fail(path + ": " + error);
  MoveLines lines(game.start);
  for (const Path& move : game.moves) std::cout << lines.Play(move) << '\n';
  PrintGameEnd(game.result, lines.position());
  return 0;
}
