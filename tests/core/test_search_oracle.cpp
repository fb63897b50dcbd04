// The fast search against the plain one: the same best score and the same root list,
// moves and values, on random games and king boards with both human colours, at levels
// 1 to 6 with all four pairs of style options; each technique on its own and all together.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "ai/search_worker.h"
#include "ai/table_size.h"
#include "board_fixture.h"
#include "search_comparison.h"

namespace {

constexpr int kNever = 1000;

struct Technique {
  const char* name;
  SearchTechniques techniques;
};

// The shallower searches first from level 4 on (one before a search of 4 or 5 plies,
// two before 6), so that these levels try them too; last, with a single root move on
// several threads, the first of them on one thread.
constexpr Technique kTechniques[] = {
    {"none",
     {.moveOrdering = false, .transpositionTable = false, .threads = 1, .shallowerFirstFrom = kNever}},
    {"move ordering", {.transpositionTable = false, .threads = 1, .shallowerFirstFrom = kNever}},
    {"table", {.moveOrdering = false, .threads = 1, .shallowerFirstFrom = kNever}},
    {"threads",
     {.moveOrdering = false, .transpositionTable = false, .threads = 4, .shallowerFirstFrom = kNever}},
    {"shallower searches first", {.threads = 1, .shallowerFirstFrom = 1}},
    {"all", {.threads = 4, .shallowerFirstFrom = 1}},
    {"all, first pass alone", {.threads = 4, .shallowerFirstFrom = 1, .firstPassAloneFrom = 1}},
};

// 2400 positions in four parts that CTest can run side by side.
class SearchOracle : public testing::TestWithParam<unsigned> {};

TEST_P(SearchOracle, EveryTechniqueGivesThePlainResult) {
  const std::vector<GameState> positions = MixedPositions(600, 23 + GetParam());
  int failures = 0;
  for (std::size_t n = 0; n < positions.size() && failures < 5; ++n) {
    const int level = 1 + static_cast<int>(n % 6);
    const GameState game = ForSearch(positions[n], level, static_cast<int>(n / 6 % 4));
    const oracle::Result expected = oracle::SearchComputerMove(game);
    // Every technique on every fourth position, all of them together on every position.
    for (const Technique& technique : kTechniques) {
      if (n % 4 != 0 && std::string(technique.name) != "all") continue;
      const std::string difference = CompareWithOracle(game, expected, technique.techniques);
      if (difference.empty()) continue;
      ADD_FAILURE() << technique.name << ": " << difference;
      ++failures;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, SearchOracle, testing::Values(0u, 1u, 2u, 3u));

bool IsKingCode(char code) { return code == kWhiteKing || code == kBlackKing; }

// The plain generator states the capture rules its own way, so it is a yardstick for
// the engine only if it lists the same paths in the same order, duplicates kept: the
// order decides which of equal moves the computer plays.
TEST(PlainGenerator, ListsTheEnginesMovesInTheEnginesOrder) {
  int kingCaptures = 0;
  for (const GameState& game : MixedPositions(3000, 41)) {
    const oracle::Engine plain(game.m_humanColour, 1, 1, 'n', 'n');
    oracle::PieceList white, black;
    oracle::RebuildPieceLists(game.m_board, white, black);
    ::PathList listed;
    for (const oracle::Path& path : plain.GenerateMoves(white, black, game.m_board, game.m_sideToMove))
      listed.push_back(oracle::ToEnginePath(path));
    ASSERT_EQ(listed, game.m_legalMoves) << BoardRows(game.m_board) << game.m_sideToMove;
    kingCaptures += !listed.empty() && !listed[0].taken.empty() &&
                    IsKingCode(game.m_board.at(listed[0].squares[0].row, listed[0].squares[0].col));
  }
  EXPECT_GT(kingCaptures, 100);  // the batch really holds king captures
}

TEST(SearchThreads, ManyThreadsAtDeeperLevelsGiveTheOneThreadResult) {
  const std::vector<GameState> positions = MixedPositions(16, 3);
  for (std::size_t n = 0; n < positions.size(); ++n) {
    const GameState game = ForSearch(positions[n], 7 + static_cast<int>(n % 2), static_cast<int>(n % 4));
    GameState single = game, parallel = game;
    SearchControl one, many;
    one.techniques.threads = 1;
    many.techniques.threads = 8;
    const int best = SearchComputerMove(single, one);
    EXPECT_EQ(SearchComputerMove(parallel, many), best) << BoardRows(game.m_board);
    EXPECT_EQ(parallel.m_legalMoves, single.m_legalMoves) << BoardRows(game.m_board);
  }
}

// Every pass reports its root moves in turn: level 8 searches once, level 12 first at
// 8 and 10 plies.
TEST(SearchThreads, ProgressCountsTheRootMovesOfEachPassFromAnyThread) {
  for (const auto& [level, passes] : {std::pair{8, 1}, std::pair{12, 3}}) {
    GameState game = GameOn(OpeningBoard(kWhite), kWhite);
    game.m_level = level;
    std::atomic<int> inside{0};
    bool alone = true;
    std::vector<SearchProgress> reports;
    SearchControl control;
    control.techniques.threads = 4;
    control.onProgress = [&](const SearchProgress& progress) {
      if (inside.fetch_add(1) != 0) alone = false;
      reports.push_back(progress);
      inside.fetch_sub(1);
    };
    SearchComputerMove(game, control);
    std::vector<SearchProgress> expected;
    for (int pass = 0; pass < passes; ++pass)
      for (int done = 1; done <= 9; ++done) expected.push_back({pass, passes, done, 9});
    EXPECT_EQ(reports, expected) << "level " << level;
    EXPECT_TRUE(alone) << "level " << level;
  }
}

// With a single root move on several threads, from `firstPassAloneFrom` on and without
// the style terms, one pass more comes first (six plies less); one thread, a lower level
// or the style terms keep the usual two.
TEST(SearchThreads, ASingleRootMoveOnManyThreadsSearchesSixPliesLessFirst) {
  // Black to move, with one capture.
  const Board board = BoardFromRows({"_N_N_N_N_N", "N_N_N_N_N_", "_N_N_N_X_N", "N_N_X_N_N_", "_X_X_B_X_X",
                                     "X_X_X_X_X_", "_B_X_X_X_B", "B_X_X_B_B_", "_B_B_B_B_B", "B_B_B_B_B_"});
  struct Case {
    int threads, firstPassAloneFrom;
    char aggressivity;
    int passes;
  };
  for (const Case& c : {Case{4, 12, 'n', 4}, Case{4, 13, 'n', 3}, Case{1, 12, 'n', 3}, Case{4, 12, 'a', 3}}) {
    GameState game = GameOn(board, kWhite, kBlack);
    game.m_level = 12;
    game.m_aggressivity = c.aggressivity;
    game.ComputeLegalMoves();
    ASSERT_EQ(game.m_legalMoves.size(), 1u);
    std::vector<SearchProgress> reports;
    SearchControl control;
    control.techniques.threads = c.threads;
    control.techniques.firstPassAloneFrom = c.firstPassAloneFrom;
    control.onProgress = [&](const SearchProgress& progress) { reports.push_back(progress); };
    GameState plain = game;
    SearchControl one;
    one.techniques.threads = 1;
    const int best = SearchComputerMove(plain, one);
    EXPECT_EQ(SearchComputerMove(game, control), best) << c.threads << " threads";
    EXPECT_EQ(game.m_legalMoves, plain.m_legalMoves) << c.threads << " threads";
    std::vector<SearchProgress> expected;
    for (int pass = 0; pass < c.passes; ++pass) expected.push_back({pass, c.passes, 1, 1});
    EXPECT_EQ(reports, expected) << c.threads << " threads, from level " << c.firstPassAloneFrom << ", "
                                 << c.aggressivity;
  }
}

TEST(SearchThreads, AStopEndsALongSearchEarly) {
  GameState game = GameOn(OpeningBoard(kWhite), kWhite);
  game.m_level = 30;  // far beyond what could finish
  std::atomic<bool> stop{false};
  SearchControl control;
  control.stop = &stop;
  control.techniques.threads = 4;
  SearchStats stats;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop = true;
  });
  SearchComputerMove(game, control, &stats);
  stopper.join();
  EXPECT_TRUE(stats.stopped);
}

// The busy marks, in the table's buckets, are kept for the next search, which must find
// them clear: a mark left behind would make every later search put that node off.
TEST(SearchThreads, ASearchLeavesItsBusyMarksClear) {
  const auto expectClear = [](int level, const char* after) {
    // Whichever of the kept tables the next search gets.
    std::vector<TranspositionTable::Lease> tables;
    for (int n = 0; n < 4; ++n) tables.push_back(TranspositionTable::ForSearch(TableSize(level)));
    for (const TranspositionTable::Lease& table : tables) EXPECT_EQ(table->BusyMarks(), 0u) << after;
  };
  GameState game = GameOn(OpeningBoard(kWhite), kWhite);
  game.m_level = 30;
  std::atomic<bool> stop{false};
  SearchControl control;
  control.stop = &stop;
  control.techniques.threads = 8;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
  });
  SearchComputerMove(game, control);
  stopper.join();
  expectClear(30, "a stopped search");
  game.m_level = 10;
  control.stop = nullptr;
  SearchComputerMove(game, control);
  expectClear(10, "a whole search");
  // Without a table the marks have a table of their own, in the scratch.
  control.techniques.transpositionTable = false;
  game.m_level = 8;
  SearchComputerMove(game, control);
  const search_detail::SearchScratch::Lease scratch = search_detail::SearchScratch::ForSearch(8);
  EXPECT_EQ(std::count(scratch->busy.begin(), scratch->busy.end(), 0u),
            static_cast<long>(scratch->busy.size()));
}

}  // namespace
