#include "engine/perft.h"

#include <vector>

#include "engine/movegen.h"
#include "engine/position.h"

namespace {

struct PerftWalker {
  MoveGenerator generator;
  std::vector<PathList> moves;
  std::vector<PathList> scratch;

  std::uint64_t Count(const PerftPosition& position, char side, int depth) {
    if (depth == 0) return 1;
    PathList& list = moves[static_cast<std::size_t>(depth)];
    generator.GenerateMoves(position.white, position.black, position.board, side, list,
                            scratch[static_cast<std::size_t>(depth)]);
    if (depth == 1) return list.size();
    std::uint64_t total = 0;
    PerftPosition child;
    for (const Path& path : list) {
      child.board = position.board;
      ApplyPath(child.board, path, side, generator.humanColour(), child.white, child.black);
      total += Count(child, OtherColour(side), depth - 1);
    }
    return total;
  }
};

}  // namespace

std::uint64_t Perft(const PerftPosition& position, char side, char humanColour, int depth) {
  const auto levels = static_cast<std::size_t>(depth) + 1;
  PerftWalker walker{MoveGenerator(humanColour), std::vector<PathList>(levels),
                     std::vector<PathList>(levels)};
  return walker.Count(position, side, depth);
}
