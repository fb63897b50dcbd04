#include "ai/fast_search.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "ai/search_threads.h"
#include "ai/search_worker.h"
#include "ai/table_size.h"
#include "ai/usable_processors.h"

using search_detail::RootJob;
using search_detail::SearchScratch;
using search_detail::SharedSearch;
using search_detail::Worker;

namespace {

constexpr int kFirstParallelLevel = 7;
// How many levels sooner the shallower searches start when the root has a single move.
constexpr int kSingleMoveSooner = 3;
// The most searches of fewer plies before the full one: two and four plies less, and six
// as well where the first runs on one thread (FirstPassThreads).
constexpr int kShallowPasses = 2;
constexpr int kSingleMoveParallelPasses = 3;

// Whether the first of the searches of fewer plies runs on one thread (FirstPassThreads).
bool FirstPassAlone(const FastSearchSettings& settings, std::size_t rootMoves, int threads) {
  return rootMoves == 1 && threads > 1 && !settings.style.IsStyled() &&
         settings.level >= settings.techniques.firstPassAloneFrom;
}

// The plain search's root loop over the scores found: a later move must score strictly
// more, a score of 1000000 or more counts as 1000000 (beyond level 1) and ends the loop.
void ReplayRoot(const std::vector<int>& scores, const std::vector<bool>& done, int level,
                RootScores& result) {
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
  if (requested > 0) return std::min(requested, kMaxSearchThreads);
  if (level < kFirstParallelLevel) return 1;
  return UsableProcessors();
}

// What the threads of one search share. Held by every part, as a helper may still be
// at work for a moment after the search has returned; the table and the scratch go back
// for the next search when the last part is through.
struct SearchRun {
  SearchRun(const FastSearchSettings& settings, const std::vector<fast::Position>& rootChildren,
            bool childBlack, int threads, const std::atomic<bool>* stop,
            const std::function<void(int, int)>& onRootDone, std::shared_ptr<TranspositionTable> table)
      : children(rootChildren),
        root(children, childBlack, onRootDone),
        scratch(SearchScratch::ForSearch(threads)),
        shared(settings, threads, stop, root, *scratch, std::move(table)) {}

  const std::vector<fast::Position> children;
  RootJob root;
  const SearchScratch::Lease scratch;
  SharedSearch shared;
};

// The root moves scored in one pass, as the caller counts the passes.
std::function<void(int, int)> PassProgress(const ProgressCallback& onProgress, int pass, int passes) {
  if (!onProgress) return nullptr;
  return [onProgress, pass, passes](int done, int total) { onProgress({pass, passes, done, total}); };
}

// One pass over the root moves at the settings' level, on `threads` threads; adds the
// nodes its threads have counted to `nodes`. Another pass follows unless `last`.
std::shared_ptr<SearchRun> RunPass(const FastSearchSettings& settings,
                                   const std::vector<fast::Position>& children, bool moverIsBlack,
                                   int threads, const std::atomic<bool>* stop,
                                   std::function<void(int, int)> onRootDone,
                                   const std::shared_ptr<TranspositionTable>& table, bool last,
                                   std::uint64_t& nodes) {
  const auto run = std::make_shared<SearchRun>(settings, children, !moverIsBlack, threads, stop,
                                               std::move(onRootDone), table);
  // When the first thread is through the root moves, each has been scored by one thread
  // or another; the others are abandoned, and record nothing from then on.
  RunOnSearchThreads(
      threads,
      [run](int t) {
        Worker worker(run->shared, *run->scratch->workers[static_cast<std::size_t>(t)], t == 0);
        worker.RootLoop();
        if (t == 0) run->shared.Finish();
      },
      !last);
  // With those a helper still at work has counted so far.
  for (int t = 0; t < threads; ++t) nodes += run->scratch->workers[static_cast<std::size_t>(t)]->nodes;
  return run;
}

// How many searches of fewer plies come first: two and four plies less (and six, see
// FirstPassThreads), each of two plies or more. They leave in the table the best move of
// most nodes the full search meets, which then orders those nodes' moves far better than
// the history alone.
int ShallowPasses(const FastSearchSettings& settings, std::size_t rootMoves, int threads) {
  const SearchTechniques& techniques = settings.techniques;
  const int from = techniques.shallowerFirstFrom - (rootMoves == 1 ? kSingleMoveSooner : 0);
  if (!techniques.transpositionTable || !techniques.moveOrdering || settings.level < from) return 0;
  const int most = FirstPassAlone(settings, rootMoves, threads) ? kSingleMoveParallelPasses : kShallowPasses;
  return std::clamp((settings.level - 2) / 2, 0, most);
}

// With a single root move every thread starts in its one subtree. There the first pass,
// with no pass before it to order its moves, grows to several times one thread's nodes
// on many threads, and the best moves it leaves order the later passes badly: they grow
// too, to 1.5-2 times one thread's. Run on one thread, it leaves the later passes, on all
// threads, about one thread's nodes; one more pass, of six plies less, keeps its cost small.
// Not with the style terms: there the later passes grow on many threads whatever the
// first did, and the pass on one thread only adds its time.
int FirstPassThreads(const FastSearchSettings& settings, std::size_t rootMoves, int threads) {
  return FirstPassAlone(settings, rootMoves, threads) ? 1 : threads;
}

}  // namespace

RootScores SearchRoot(const FastSearchSettings& settings, const std::vector<fast::Position>& children,
                      bool moverIsBlack, const std::atomic<bool>* stop, const ProgressCallback& onProgress) {
  RootScores result;
  if (children.empty()) return result;
  const bool budgeted = settings.nodeBudget != 0;
  const int threadCount =
      settings.level > 1 && !budgeted ? Threads(settings.techniques.threads, settings.level) : 1;
  // Each pass may spend what the passes before it left over.
  const auto passSettings = [&](FastSearchSettings pass) {
    if (budgeted) pass.nodeBudget = settings.nodeBudget - std::min(settings.nodeBudget - 1, result.nodes);
    return pass;
  };
  std::shared_ptr<TranspositionTable> table;
  if (settings.techniques.transpositionTable)
    table = TranspositionTable::ForSearch(TableSize(settings.level, settings.techniques.tableMegabytes));
  const int shallowPasses = ShallowPasses(settings, children.size(), threadCount);
  for (int pass = 0; pass < shallowPasses; ++pass) {
    FastSearchSettings shallow = settings;
    shallow.level -= 2 * (shallowPasses - pass);
    RunPass(passSettings(shallow), children, moverIsBlack,
            pass == 0 ? FirstPassThreads(settings, children.size(), threadCount) : threadCount, stop,
            PassProgress(onProgress, pass, shallowPasses + 1), table, false, result.nodes);
  }
  const auto run =
      RunPass(passSettings(settings), children, moverIsBlack, threadCount, stop,
              PassProgress(onProgress, shallowPasses, shallowPasses + 1), table, true, result.nodes);
  result.stopped = (stop && stop->load()) || (budgeted && run->shared.stopped.load());
  std::vector<int> scores;
  std::vector<bool> done(children.size());
  {
    std::lock_guard lock(run->root.mutex);
    scores = run->root.scores;
    for (std::size_t i = 0; i < done.size(); ++i) done[i] = run->root.done[i];
  }
  ReplayRoot(scores, done, settings.level, result);
  return result;
}
