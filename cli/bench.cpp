// `corvane-cli bench`: perft and searches on fixed positions, with nodes, time and
// nodes per second per case. The total node count is a signature: an optimisation
// that changes it has changed what the program computes.

#include <chrono>
#include <cstdio>
#include <functional>

#include "ai/search.h"
#include "cli/bench_positions.h"
#include "cli/commands.h"
#include "engine/perft.h"
#include "engine/position.h"

namespace {

GameState BenchGame(const BenchPosition& position) {
  GameState game;
  game.m_humanColour = position.humanColour;
  game.m_computerColour = OtherColour(position.humanColour);
  for (int row = 0; row < kBoardSize; ++row)
    for (int col = 0; col < kBoardSize; ++col)
      game.m_board.at(row, col) = position.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  RebuildPieceLists(game.m_board, game.m_whitePieces, game.m_blackPieces);
  return game;
}

struct BenchTotals {
  std::uint64_t nodes = 0;
  double seconds = 0;
};

void PrintLine(const std::string& name, std::uint64_t nodes, double seconds) {
  std::printf("%-28s %14llu nodes %9.3f s %12.0f nodes/s\n", name.c_str(),
              static_cast<unsigned long long>(nodes), seconds,
              seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
  std::fflush(stdout);
}

void Report(const std::string& name, std::uint64_t nodes, double seconds, BenchTotals& totals) {
  PrintLine(name, nodes, seconds);
  totals.nodes += nodes;
  totals.seconds += seconds;
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PerftCase {
  int position;
  int depth;
};

constexpr PerftCase kPerftCases[] = {{0, 7}, {1, 6}, {2, 6}, {3, 6}};
constexpr int kSearchLevels[] = {5, 7, 9};

}  // namespace

int RunBench(const std::vector<std::string>& args) {
  if (!args.empty()) return Fail("bench takes no arguments");
  BenchTotals totals;
  for (const PerftCase& c : kPerftCases) {
    const BenchPosition& position = kBenchPositions[c.position];
    const GameState game = BenchGame(position);
    const PerftPosition root{game.m_board, game.m_whitePieces, game.m_blackPieces};
    std::uint64_t leaves = 0;
    const double seconds =
        Seconds([&] { leaves = Perft(root, game.m_humanColour, game.m_humanColour, c.depth); });
    Report(std::string(position.name) + " perft " + std::to_string(c.depth), leaves, seconds, totals);
  }
  for (const BenchPosition& position : kBenchPositions) {
    for (const int level : kSearchLevels) {
      for (const bool styled : {false, true}) {
        GameState game = BenchGame(position);
        game.m_level = level;
        game.m_aggressivity = styled ? 'a' : 'n';
        game.m_defence = styled ? 'd' : 'n';
        SearchStats stats;
        const double seconds = Seconds([&] { SearchComputerMove(game, {}, &stats); });
        const std::uint64_t nodes = stats.nodes;
        Report(std::string(position.name) + " search " + std::to_string(level) + (styled ? " styled" : ""),
               nodes, seconds, totals);
      }
    }
  }
  PrintLine("total", totals.nodes, totals.seconds);
  std::printf("signature %llu\n", static_cast<unsigned long long>(totals.nodes));
  return 0;
}
