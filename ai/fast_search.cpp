#include "ai/fast_search.h"

#include <algorithm>
#include <thread>

#include "ai/search_threads.h"
#include "ai/search_worker.h"

using search_detail::RootJob;
using search_detail::SearchScratch;
using search_detail::SharedSearch;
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

// Below level 7 a search takes well under a millisecond, less than waking more threads
// would cost: it uses one unless asked for more.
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
  RootJob root(children, !moverIsBlack, onRootDone);
  const int threadCount = settings.level > 1 ? Threads(settings.techniques.threads, settings.level) : 1;
  const SearchScratch::Lease scratch = SearchScratch::ForSearch(threadCount);
  SharedSearch shared(settings, threadCount, stop, root, *scratch);
  std::atomic<std::uint64_t> nodes{0};
  // When the first thread is through the root moves, each has been scored by one thread
  // or another; the others are abandoned.
  RunOnSearchThreads(threadCount, [&](int t) {
    Worker worker(shared, *scratch->workers[static_cast<std::size_t>(t)]);
    worker.RootLoop();
    nodes += worker.nodes();
    if (t == 0) shared.finished = true;
  });
  result.nodes = nodes;
  result.stopped = stop && stop->load();
  std::vector<bool> done(children.size());
  for (std::size_t i = 0; i < done.size(); ++i) done[i] = root.done[i];
  ReplayRoot(root.scores, done, settings.level, result);
  return result;
}
