// The fast search against the plain one at deeper levels than the test suite can
// afford: `search_oracle_deep [positions [first level [last level]]]` (default 200
// positions, levels 7 to 8), every pair of style options in turn, all threads and every
// technique. Prints each difference and a summary; exits with status 1 when any was found.

#include <cstdio>
#include <cstdlib>

#include "search_comparison.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const int first = argc > 2 ? std::atoi(argv[2]) : 7;
  const int last = argc > 3 ? std::atoi(argv[3]) : 8;
  if (count < 1 || first < 1 || last < first) {
    std::fprintf(stderr, "usage: search_oracle_deep [positions [first level [last level]]]\n");
    return 2;
  }
  const std::vector<GameState> positions = MixedPositions(count, 99);
  // The shallower searches first at these levels too, which would not have them, and
  // with a single root move the first of them on one thread.
  SearchTechniques techniques;
  techniques.shallowerFirstFrom = 1;
  techniques.firstPassAloneFrom = 1;
  int compared = 0, differences = 0;
  for (int level = first; level <= last; ++level) {
    for (std::size_t n = 0; n < positions.size(); ++n) {
      const GameState game = ForSearch(positions[n], level, static_cast<int>(n % 4));
      const std::string difference = CompareWithOracle(game, oracle::SearchComputerMove(game), techniques);
      ++compared;
      if (difference.empty()) continue;
      ++differences;
      std::printf("%s\n", difference.c_str());
    }
    std::printf("level %d done: %d compared, %d different\n", level, compared, differences);
    std::fflush(stdout);
  }
  return differences ? 1 : 0;
}
