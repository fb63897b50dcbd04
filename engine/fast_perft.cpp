#include "engine/fast_perft.h"

#include <vector>

#include "engine/fast_movegen.h"

namespace {

struct FastPerftWalker {
  fast::Generator generator;
  std::vector<fast::MoveList> moves;

  std::uint64_t Count(const fast::Position& position, char side, int depth) {
    fast::MoveList& list = moves[static_cast<std::size_t>(depth)];
    if (depth == 1) return generator.CountPaths(position, side, list);
    generator.Generate(position, side, list);
    std::uint64_t total = 0;
    for (const fast::Move& move : list)
      total += move.count * Count(generator.Apply(position, move, side), OtherColour(side), depth - 1);
    return total;
  }
};

}  // namespace

std::uint64_t FastPerft(const fast::Position& position, char side, char humanColour, int depth) {
  if (depth <= 0) return 1;
  FastPerftWalker walker{fast::Generator(humanColour), std::vector<fast::MoveList>(static_cast<std::size_t>(depth) + 1)};
  for (fast::MoveList& list : walker.moves) list.reserve(256);
  return walker.Count(position, side, depth);
}
