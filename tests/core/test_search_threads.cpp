// The threads kept between searches: every helper is woken, the call does not wait for
// a part still under way, and a part never runs with another round's work. And the lock
// they share the root's state under.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ai/search_threads.h"
#include "ai/spin_lock.h"

namespace {

// A first part that waits for the others shows that every helper is woken: from its
// sleep, while it watches for a round said to follow, and after it has given up
// watching for one that came late.
TEST(KeptThreads, EveryHelperIsWokenWhileTheFirstPartWorks) {
  for (int round = 0; round < 30; ++round) {
    if (round % 5 == 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::atomic<int> begun{0};
    bool all = false;
    const auto work = [&](int part) {
      if (part > 0) {
        ++begun;
        return;
      }
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (begun.load() < 7 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
      all = begun.load() == 7;
    };
    RunOnSearchThreads(8, work, round % 3 != 2);
    ASSERT_TRUE(all) << "round " << round;
  }
}

// Short rounds one after another, each with its own state: a helper that wakes late
// skips its part or runs it with its own round's work, never with a later round's, and
// every round's work is let go once its parts are through (a search's table and scratch
// go back to be used again only then).
TEST(KeptThreads, APartRunsWithItsOwnRoundsWorkWhichIsLetGoAfterwards) {
  using Seen = std::vector<std::atomic<int>>;  // a late part may still write after the call
  std::vector<std::weak_ptr<Seen>> states;
  for (int round = 0; round < 3000; ++round) {
    const auto seen = std::make_shared<Seen>(8);
    for (auto& part : *seen) part = -1;
    states.push_back(seen);
    RunOnSearchThreads(
        8, [seen, round](int part) { (*seen)[static_cast<std::size_t>(part)] = round; }, round % 3 != 2);
    EXPECT_EQ((*seen)[0], round);
    for (int part = 1; part < 8; ++part) {
      const int value = (*seen)[static_cast<std::size_t>(part)];
      EXPECT_TRUE(value == -1 || value == round) << "round " << round << " part " << part;
    }
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto held = [&] {
    std::size_t count = 0;
    for (const auto& state : states) count += !state.expired();
    return count;
  };
  while (held() > 0 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  EXPECT_EQ(held(), 0u);
}

// A helper held up (here on purpose, on a busy machine by the system) must not hold up
// the search: the call returns once the first part has, and the work stays alive for
// the part still under way.
TEST(KeptThreads, TheCallReturnsWithoutWaitingForAPartUnderWay) {
  struct State {
    std::atomic<bool> begun{false}, returned{false}, sawReturn{false}, through{false};
  };
  const auto state = std::make_shared<State>();
  const auto waitFor = [](const std::atomic<bool>& flag) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag.load() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    return flag.load();
  };
  RunOnSearchThreads(2, [state, waitFor](int part) {
    if (part == 0) {
      waitFor(state->begun);
      return;
    }
    state->begun = true;
    state->sawReturn = waitFor(state->returned);
    state->through = true;
  });
  state->returned = true;
  ASSERT_TRUE(waitFor(state->through));
  EXPECT_TRUE(state->sawReturn);
}

// Twice as many threads as processors, so that holders are set aside while others wait:
// no increment made under the lock is lost, and every waiter gets through.
TEST(SpinLock, KeepsOutEveryOtherThreadAndLetsEachThrough) {
  const int threads = 2 * static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  constexpr int kEach = 20000;
  SpinLock lock;
  long long total = 0;  // plain: only the lock keeps the additions apart
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&] {
      for (int n = 0; n < kEach; ++n) {
        std::lock_guard hold(lock);
        ++total;
      }
    });
  for (std::thread& thread : running) thread.join();
  EXPECT_EQ(total, static_cast<long long>(threads) * kEach);
}

}  // namespace
