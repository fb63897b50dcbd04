// The threads kept between searches: every helper is woken, none runs a part after the
// call has returned, and parts not begun in time are skipped.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ai/search_threads.h"

namespace {

// A first part that waits for the others shows that every helper is woken.
TEST(KeptThreads, EveryHelperIsWokenWhileTheFirstPartWorks) {
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> begun{0};
    bool all = false;
    RunOnSearchThreads(8, [&](int part) {
      if (part > 0) {
        ++begun;
        return;
      }
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (begun.load() < 7 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
      all = begun.load() == 7;
    });
    ASSERT_TRUE(all) << "round " << round;
  }
}

// Short rounds one after another: a helper that wakes late must skip its part, not run
// it against a round that has ended (the sanitizers see an access to a finished round's
// state; the check below sees a part run with another round's state).
TEST(KeptThreads, APartNeverRunsAfterItsRoundHasReturned) {
  for (int round = 0; round < 3000; ++round) {
    std::vector<int> seen(8, -1);
    RunOnSearchThreads(8, [&seen, round](int part) { seen[static_cast<std::size_t>(part)] = round; });
    EXPECT_EQ(seen[0], round);
    for (int part = 1; part < 8; ++part) {
      const int value = seen[static_cast<std::size_t>(part)];
      EXPECT_TRUE(value == -1 || value == round) << "round " << round << " part " << part;
    }
  }
}

}  // namespace
