#include "cli/bench_machine.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/fast_perft.h"
#include "engine/position.h"

namespace {

constexpr int kTurns = 3;
constexpr int kRunsPerTurn = 3;

double BestOf(int runs, const fast::Position& start, int depth) {
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    const auto begin = std::chrono::steady_clock::now();
    const volatile std::uint64_t paths = FastPerft(start, kWhite, kWhite, depth);
    static_cast<void>(paths);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  return best;
}

double TogetherBest(const fast::Position& start, int depth, int threads) {
  std::vector<double> best(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&, t] { best[static_cast<std::size_t>(t)] = BestOf(kRunsPerTurn, start, depth); });
  for (std::thread& thread : running) thread.join();
  std::nth_element(best.begin(), best.begin() + threads / 2, best.end());
  return best[static_cast<std::size_t>(threads / 2)];
}

}  // namespace

ConcurrentSpeed MeasureConcurrentSpeed(const fast::Position& start, int depth, int threads) {
  ConcurrentSpeed speed{1e30, 1e30};
  for (int turn = 0; turn < kTurns; ++turn) {
    speed.alone = std::min(speed.alone, BestOf(kRunsPerTurn, start, depth));
    speed.together = std::min(speed.together, TogetherBest(start, depth, threads));
  }
  return speed;
}
