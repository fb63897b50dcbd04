#include "ai/fast_search.h"

#include <algorithm>
#include <thread>

#include "ai/search_worker.h"

using search_detail::RootJob;
using search_detail::SharedSearch;
using search_detail::SplitPoint;
using search_detail::Worker;

namespace {

constexpr int kFirstParallelLevel = 7;

// The plain search's root loop over the scores found: a later move must score strictly
// more, a score of 1000000 or more counts as 1000000 (beyond level 1) and ends the loop.
void ReplayRoot(const std::vector<int>& scores, const std::vector<bool>& done, int level, RootScores& result) {
  int alpha = -kWinScore;
  for (std::size_t i = 0; i < scores.size() && alpha < kWinScore && done[i]; ++i) {
    const int score = level > 1 ? std::min(scores[i], kWinScore) : scores[i];
    if (score > alpha) alpha = score;
    result.values.push_back(alpha);
  }
  result.best = alpha;
}

// Shallow searches end before extra threads would have started: they use one unless
// asked for more.
int Threads(int requested, int level) {
  if (requested > 0) return requested;
  if (level < kFirstParallelLevel) return 1;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

RootScores SearchRoot(const FastSearchSettings& settings, const std::vector<fast::Position>& children,
                      bool moverIsBlack, const std::atomic<bool>* stop,
                      const std::function<void(int done, int total)>& onRootDone) {
  RootScores result;
  if (children.empty()) return result;
  SharedSearch shared(settings, stop);
  RootJob job;
  job.children = &children;
  job.childBlack = !moverIsBlack;
  job.scores.assign(children.size(), 0);
  job.lowers.assign(children.size(), -kWinScore);
  job.done.assign(children.size(), false);
  job.onDone = onRootDone;

  const int threadCount = settings.level > 1 ? Threads(settings.techniques.threads, settings.level) : 1;
  std::vector<std::unique_ptr<Worker>> workers;
  for (int t = 0; t < threadCount; ++t) workers.push_back(std::make_unique<Worker>(shared));
  std::vector<std::thread> helpers;
  for (int t = 1; t < threadCount; ++t) helpers.emplace_back([&, t] { workers[static_cast<std::size_t>(t)]->IdleLoop(); });

  // The first root move alone, with the full window (helpers join below it); the others
  // are then shared out with the bound it gives.
  Worker& main = *workers[0];
  SplitPoint split;
  split.root = &job;
  split.remaining = settings.level;
  main.ScoreRootAt(split, 0);
  if (children.size() > 1 && shared.rootCut.load() > 0 && !main.Aborted()) {
    split.next = 1;
    main.Split(split);
  }

  {
    std::lock_guard lock(shared.poolMutex);
    shared.finished = true;
  }
  shared.poolWake.notify_all();
  for (std::thread& helper : helpers) helper.join();
  for (const auto& worker : workers) result.nodes += worker->nodes();
  result.stopped = stop && stop->load();
  if (!result.stopped) ReplayRoot(job.scores, job.done, settings.level, result);
  return result;
}
