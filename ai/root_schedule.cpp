// The root's moves shared out among the search threads, and the reasons a thread gives
// its work up.
//
// Why the root list stays the plain search's: root move i is classified against the best
// score a_i of the moves before it (see fast_search.h). A thread scores a move against
// the best of the earlier moves already finished, a lower bound of a_i, so a score at or
// below it is discarded as the plain search discards it, and a score above it is found
// again with the whole window above that bound, which makes it exact. A move is recorded
// once, by the first thread to finish it; ReplayRoot then runs the plain root loop over
// the recorded scores.

#include <algorithm>
#include <climits>

#include "ai/search_worker.h"

namespace search_detail {

namespace {

// With several threads, Aborted reads the shared state on every this many calls.
constexpr unsigned kPollEvery = 8;

}  // namespace

RootJob::RootJob(const std::vector<fast::Position>& rootChildren, bool rootChildBlack,
                 std::function<void(int, int)> onRootDone)
    : children(rootChildren),
      childBlack(rootChildBlack),
      scores(rootChildren.size(), 0),
      lowers(rootChildren.size(), -kWinScore),
      done(new std::atomic<bool>[rootChildren.size()]),
      searchers(new std::atomic<int>[rootChildren.size()]),
      widened(new std::atomic<bool>[rootChildren.size()]),
      postponed(new std::atomic<bool>[rootChildren.size()]),
      onDone(std::move(onRootDone)) {
  for (std::size_t i = 0; i < children.size(); ++i) {
    done[i] = false;
    searchers[i] = 0;
    widened[i] = false;
    postponed[i] = false;
  }
}

int RootJob::BoundBefore(std::size_t index) const {
  int bound = -kWinScore;
  for (std::size_t j = 0; j < index; ++j)
    if (done[j] && scores[j] > lowers[j] && scores[j] < kWinScore) bound = std::max(bound, scores[j]);
  return bound;
}

SharedSearch::SharedSearch(const FastSearchSettings& s, int threadCount, const std::atomic<bool>* stopFlag,
                           RootJob& rootJob, SearchScratch& scratch, std::shared_ptr<TranspositionTable> t)
    : settings(s),
      threads(threadCount),
      generator(s.style.humanColour),
      evaluator(s.style),
      table(std::move(t)),
      stop(stopFlag),
      root(rootJob),
      rootCut(INT_MAX),
      busy(scratch.busy),
      sharedHistory(threadCount > 1 ? scratch.sharedHistory.data() : nullptr) {}

void SharedSearch::Finish() {
  std::lock_guard lock(root.mutex);
  finished = true;
}

Worker::Worker(SharedSearch& shared, WorkerScratch& scratch, bool first)
    : m_shared(shared),
      m_first(first),
      m_sign(shared.settings.searchSign),
      m_moves(scratch.moves),
      m_deferred(scratch.deferred),
      m_order(scratch, shared.generator, shared.table.get(), shared.sharedHistory),
      m_published(scratch.nodes) {
  scratch.Prepare(shared.settings.level);
}

// Every reason, once seen, stays until it is handled (the end of a watched search, a risen
// bound) or for the rest of the root move, so a search that has seen one can return at
// once and its callers see it too. What the other threads share is read only every few
// calls: reading it at every node costs more than it saves, and a reason noticed a few
// nodes late only means a few more nodes searched, each of them still exactly.
bool Worker::Aborted() {
  // Alone, the thread only ever starts a root move that counts and finishes it itself.
  if (m_shared.threads == 1) return StopAsked();
  if (m_watchedDone || m_rebound || m_abandoned) return true;
  if (++m_polls % kPollEvery != 0) return false;
  if (m_watched && !m_shared.IsBusy(m_watched)) m_watchedDone = true;
  if (m_watchedDone) return true;
  if (m_shared.root.raised.load(std::memory_order_relaxed) != m_raisedSeen && BoundRose()) return true;
  m_abandoned = Abandoned();
  return m_abandoned;
}

// The reasons that end this thread's work on the root move for good: the search is
// stopped or over, the move is past a root move found to win, or another thread has scored it.
bool Worker::Abandoned() const {
  if (StopAsked()) return true;
  if (m_shared.finished.load(std::memory_order_relaxed)) return true;
  if (static_cast<int>(m_rootMove) > m_shared.rootCut.load(std::memory_order_relaxed)) return true;
  return m_shared.root.done[m_rootMove].load(std::memory_order_relaxed);
}

// Only the first thread reads the caller's flag, which may be gone once the search has
// returned; it passes a stop on to the others.
bool Worker::StopAsked() const {
  if (!m_first) return m_shared.stopped.load(std::memory_order_relaxed);
  const std::uint64_t budget = m_shared.settings.nodeBudget;
  const bool spent = budget != 0 && m_nodes >= budget;
  if (!spent && (!m_shared.stop || !m_shared.stop->load(std::memory_order_relaxed))) return false;
  m_shared.stopped.store(true, std::memory_order_relaxed);
  return true;
}

void Worker::RootLoop() {
  for (;;) {
    Publish();
    if (m_shared.finished.load() || StopAsked()) return;
    const std::size_t index = NextRootMove();
    if (index == m_shared.root.children.size()) return;
    ScoreRootAt(index);
  }
}

// The root move to take next: the first, by every thread, as it gives the others their
// bound; then a move being searched again with the whole window (found better than its
// bound, it is the longest search of the root); then the next one nobody has started;
// a move put off once every move before it is scored; else, to the end, the move being
// searched by the fewest threads. None when every move that counts is scored.
std::size_t Worker::NextRootMove() const {
  const RootJob& root = m_shared.root;
  const std::size_t none = root.children.size();
  std::size_t help = none;
  bool earlierPending = false;
  for (std::size_t i = 0; i < none && static_cast<int>(i) <= m_shared.rootCut.load(); ++i) {
    if (root.done[i]) continue;
    if (i == 0 || root.widened[i]) return i;
    if (root.postponed[i]) {
      if (!earlierPending) return i;
    } else if (root.searchers[i].load() == 0) {
      return i;
    } else if (help == none || root.searchers[i] < root.searchers[help]) {
      help = i;
    }
    earlierPending = true;
  }
  return help;
}

// Whether a move before the one being scored has raised its bound since its search
// began: that search is then given up and begun again with the new bound, which is
// cheaper to search against (close scores are common).
bool Worker::BoundRose() {
  RootJob& root = m_shared.root;
  std::lock_guard lock(root.mutex);
  m_raisedSeen = root.raised.load();
  const int newer = root.BoundBefore(m_rootMove);
  if (newer <= m_rootLower) return false;
  m_rootLower = newer;
  m_rebound = true;
  return true;
}

void Worker::ScoreRootAt(std::size_t index) {
  RootJob& root = m_shared.root;
  m_rootMove = index;
  m_abandoned = false;
  int lower;
  {
    std::lock_guard lock(root.mutex);
    lower = root.BoundBefore(index);
    m_rootLower = lower;
    m_raisedSeen = root.raised.load();
    m_rebound = false;
  }
  root.searchers[index].fetch_add(1);
  const std::optional<int> score = ScoreRootMove(root.children[index], root.childBlack, lower);
  root.searchers[index].fetch_sub(1);
  if (!score || Abandoned()) return;
  std::lock_guard lock(root.mutex);
  if (root.done[index] || m_shared.finished) return;
  root.scores[index] = *score;
  root.lowers[index] = lower;
  root.done[index] = true;
  if (*score > lower && *score < kWinScore) root.raised.fetch_add(1);
  if (*score >= kWinScore) {
    int cut = m_shared.rootCut.load();
    while (static_cast<int>(index) < cut &&
           !m_shared.rootCut.compare_exchange_weak(cut, static_cast<int>(index))) {
    }
  }
  if (root.onDone) root.onDone(++root.finished, static_cast<int>(root.children.size()));
}

// The score of a root move against `lower`, the bound its search starts with, raised
// when an earlier move has raised it meanwhile. None when the move is put off.
std::optional<int> Worker::ScoreRootMove(const fast::Position& child, bool childBlack, int& lower) {
  const int remaining = m_shared.settings.level - 1;
  if (remaining == 0) {
    ++m_nodes;
    return -m_sign * m_shared.evaluator(child);
  }
  RootJob& root = m_shared.root;
  // The first move has no bound to beat: its search with the whole window classifies
  // a lost move as well as a test against the lowest score would.
  while (m_rootMove > 0) {
    // A null window first: most root moves only need to be shown no better.
    const int score = -AlphaBeta(child, childBlack, remaining, -lower - 1, -lower);
    if (m_rebound) {
      m_rebound = false;
      lower = m_rootLower;
      continue;
    }
    // A search cut short by a rise of the bound was handled above: this one is whole.
    if (score <= lower || score >= kWinScore || Abandoned()) return score;
    // Better than the bound. An earlier move may have raised it meanwhile, or still be
    // under way and raise it: close scores are common, and a search with the whole
    // window against a bound that turns out too low is wasted.
    int newer;
    bool earlierPending = false;
    {
      std::lock_guard lock(root.mutex);
      newer = root.BoundBefore(m_rootMove);
      for (std::size_t j = 0; j < m_rootMove; ++j) earlierPending = earlierPending || !root.done[j];
    }
    if (newer > lower) {
      lower = m_rootLower = newer;
      continue;
    }
    if (earlierPending) {
      root.postponed[m_rootMove] = true;
      return std::nullopt;
    }
    break;
  }
  root.widened[m_rootMove] = true;
  return -AlphaBeta(child, childBlack, remaining, -kWinScore, -lower);
}

}  // namespace search_detail
