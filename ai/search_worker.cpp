#include "ai/search_worker.h"

#include <algorithm>
#include <climits>
#include <thread>

namespace search_detail {

namespace {

// Below this many plies left a node is too small to share between threads.
constexpr int kMinSplitRemaining = 4;

std::uint16_t MoveKey(const fast::Move& move) {
  return static_cast<std::uint16_t>(move.from | move.to << 6 | 1 << 12);
}

// About as many entries as a search of the level visits nodes, up to 2^20 (40 MB): a
// table much larger than the tree only spreads it over more of the memory caches.
int TableSize(int level) { return std::clamp(2 * level - 2, 10, 20); }

}  // namespace

SharedSearch::SharedSearch(const FastSearchSettings& s, const std::atomic<bool>* stopFlag)
    : settings(s),
      generator(s.style.humanColour),
      evaluator(s.style),
      table(s.techniques.transpositionTable ? TranspositionTable::ForSearch(TableSize(s.level)) : nullptr),
      stop(stopFlag),
      rootCut(INT_MAX) {}

int RootJob::BoundBefore(std::size_t index) const {
  int bound = -kWinScore;
  for (std::size_t j = 0; j < index; ++j)
    if (done[j] && scores[j] > lowers[j] && scores[j] < kWinScore) bound = std::max(bound, scores[j]);
  return bound;
}

Worker::Worker(SharedSearch& shared)
    : m_shared(shared),
      m_sign(shared.settings.searchSign),
      m_moves(static_cast<std::size_t>(shared.settings.level) + 1),
      m_keys(m_moves.size()),
      m_killers(2 * m_moves.size(), 0),
      m_history(2 * fast::kBits * fast::kBits, 0) {
  for (fast::MoveList& list : m_moves) list.reserve(256);
  for (auto& keys : m_keys) keys.reserve(256);
}

bool Worker::Aborted() const {
  if (m_shared.stop && m_shared.stop->load(std::memory_order_relaxed)) return true;
  if (m_rootMove > m_shared.rootCut.load(std::memory_order_relaxed)) return true;
  for (const SplitPoint* split = m_split; split; split = split->parent)
    if (split->cutoff.load(std::memory_order_relaxed)) return true;
  return false;
}

int Worker::ScoreRootMove(const fast::Position& child, bool childBlack, int lower) {
  const int remaining = m_shared.settings.level - 1;
  if (remaining == 0) {
    ++m_nodes;
    return -m_sign * m_shared.evaluator(child);
  }
  // A null window first: most root moves only need to be shown no better.
  int score = -AlphaBeta(child, childBlack, remaining, -lower - 1, -lower);
  if (score > lower && score < kWinScore && !Aborted())
    score = -AlphaBeta(child, childBlack, remaining, -kWinScore, -lower);
  return score;
}

// One ply above the leaves. Without a capture only the squares of the move change, so
// each child's evaluation follows from the node's own: for the material count, only a
// crowning makes a difference.
int Worker::LeafParent(const fast::Position& position, bool black, int alpha, int beta) {
  fast::MoveList& moves = m_moves[1];
  const char side = black ? kBlack : kWhite;
  const fast::Generator& generator = m_shared.generator;
  const FastEvaluator& evaluator = m_shared.evaluator;
  generator.GenerateCaptures(position, side, moves);
  if (moves.empty() && !evaluator.IsStyled()) {
    const fast::Generator::SimpleMoveKinds kinds = generator.SimpleMovesOf(position, side);
    const int material = evaluator(position);
    int best = -kInfinity;
    if (kinds.other) best = -m_sign * material;
    if (kinds.crowning) best = std::max(best, -m_sign * (material + evaluator.SimpleMoveChange(position, black, 0, 0, true)));
    return best;
  }
  int best = -kInfinity;
  if (moves.empty()) {
    generator.Generate(position, side, moves);
    const int here = evaluator(position);
    for (const fast::Move& move : moves) {
      ++m_nodes;
      const bool crowns = generator.Crowns(position, move, side);
      best = std::max(best, -m_sign * (here + evaluator.SimpleMoveChange(position, black, move.from, move.to, crowns)));
      if (best > alpha && best >= beta) break;
    }
    return best;
  }
  for (const fast::Move& move : moves) {
    ++m_nodes;
    best = std::max(best, -m_sign * evaluator(generator.Apply(position, move, side)));
    if (best > alpha && best >= beta) break;
  }
  return best;
}

void Worker::Order(fast::MoveList& moves, std::uint16_t tableMove, bool black, int remaining) {
  if (moves.size() < 2) return;
  std::vector<std::int32_t>& keys = m_keys[static_cast<std::size_t>(remaining)];
  keys.clear();
  const std::uint16_t* killers = &m_killers[2 * static_cast<std::size_t>(remaining)];
  const std::int32_t* history = &m_history[(black ? 1u : 0u) * fast::kBits * fast::kBits];
  bool any = false;
  for (const fast::Move& move : moves) {
    const std::uint16_t key = MoveKey(move);
    std::int32_t order = history[move.from * fast::kBits + move.to];
    if (key == killers[1]) order = INT_MAX - 2;
    if (key == killers[0]) order = INT_MAX - 1;
    if (key == tableMove) order = INT_MAX;
    any = any || order != 0;
    keys.push_back(order);
  }
  if (!any) return;
  // Insertion sort, highest first: the lists are short.
  for (std::size_t i = 1; i < moves.size(); ++i) {
    const fast::Move move = moves[i];
    const std::int32_t key = keys[i];
    std::size_t j = i;
    for (; j > 0 && keys[j - 1] < key; --j) {
      moves[j] = moves[j - 1];
      keys[j] = keys[j - 1];
    }
    moves[j] = move;
    keys[j] = key;
  }
}

void Worker::NoteCutoff(const fast::Move& move, bool black, int remaining) {
  std::uint16_t* killers = &m_killers[2 * static_cast<std::size_t>(remaining)];
  const std::uint16_t key = MoveKey(move);
  if (killers[0] != key) {
    killers[1] = killers[0];
    killers[0] = key;
  }
  std::int32_t& history = m_history[((black ? 1u : 0u) * fast::kBits + move.from) * fast::kBits + move.to];
  history = std::min(history + remaining * remaining, INT_MAX / 4);
}

int Worker::SearchChild(const fast::Position& child, bool black, int remaining, int alpha, int beta, bool first) {
  if (first) return -AlphaBeta(child, black, remaining, -beta, -alpha);
  int score = -AlphaBeta(child, black, remaining, -alpha - 1, -alpha);
  if (score > alpha && score < beta && !Aborted()) score = -AlphaBeta(child, black, remaining, -beta, -alpha);
  return score;
}

int Worker::AlphaBeta(const fast::Position& position, bool black, int remaining, int alpha, int beta) {
  ++m_nodes;
  if (remaining == 0) return m_sign * m_shared.evaluator(position);
  if (Aborted()) return 0;
  const int depthKey = DepthKey(remaining, black);
  std::uint16_t tableMove = 0;
  // One ply above the leaves a node costs less than a look-up.
  TranspositionTable* const table = remaining >= 2 || m_shared.evaluator.IsStyled() ? m_shared.table.get() : nullptr;
  if (table) {
    TableEntry entry;
    if (table->Probe(position, depthKey, entry)) {
      if (entry.bound == Bound::kExact) return entry.value;
      if (entry.bound == Bound::kLower && entry.value >= beta) return entry.value;
      if (entry.bound == Bound::kUpper && entry.value <= alpha) return entry.value;
      tableMove = entry.move;
    }
  }
  const int alphaIn = alpha;
  int best;
  int bestIndex = -1;
  if (remaining == 1) {
    best = LeafParent(position, black, alpha, beta);
  } else {
    fast::MoveList& moves = m_moves[static_cast<std::size_t>(remaining)];
    const char side = black ? kBlack : kWhite;
    m_shared.generator.Generate(position, side, moves);
    if (moves.empty()) return -kInfinity;
    if (m_shared.settings.techniques.moveOrdering) Order(moves, tableMove, black, remaining);
    best = -kInfinity;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const int score = SearchChild(m_shared.generator.Apply(position, moves[i], side), !black, remaining - 1, alpha,
                                    beta, i == 0);
      if (Aborted()) return 0;
      if (score > best) {
        best = score;
        bestIndex = static_cast<int>(i);
        if (score > alpha) alpha = score;
      }
      if (alpha >= beta) break;
      if (i == 0 && i + 1 < moves.size() && remaining >= kMinSplitRemaining &&
          m_shared.idle.load(std::memory_order_relaxed) > 0) {
        SplitPoint split;
        split.parent = m_split;
        split.rootMove = m_rootMove;
        split.position = position;
        split.black = black;
        split.remaining = remaining;
        split.beta = beta;
        split.moves = &moves;
        split.next = 1;
        split.alpha = alpha;
        split.best = best;
        split.bestIndex = bestIndex;
        Split(split);
        if (Aborted()) return 0;
        best = split.best;
        bestIndex = split.bestIndex;
        break;
      }
    }
    if (bestIndex >= 0 && best >= beta) NoteCutoff(moves[static_cast<std::size_t>(bestIndex)], black, remaining);
  }
  if (table) {
    TableEntry entry;
    entry.value = best;
    entry.bound = best <= alphaIn ? Bound::kUpper : best >= beta ? Bound::kLower : Bound::kExact;
    entry.move = bestIndex >= 0 ? MoveKey(m_moves[static_cast<std::size_t>(remaining)][static_cast<std::size_t>(bestIndex)]) : 0;
    table->Store(position, depthKey, entry);
  }
  return best;
}

void Worker::Split(SplitPoint& split) {
  split.workers.store(1);
  {
    std::lock_guard lock(m_shared.poolMutex);
    m_shared.open.push_back(&split);
  }
  m_shared.poolWake.notify_all();
  WorkAt(split);
  FinishSplit(split);
}

void Worker::WorkAt(SplitPoint& split) {
  SplitPoint* const savedSplit = m_split;
  const int savedRoot = m_rootMove;
  m_split = &split;
  m_rootMove = split.rootMove;
  const std::size_t total = split.root ? split.root->children->size() : split.moves->size();
  const char side = split.black ? kBlack : kWhite;
  for (;;) {
    const std::size_t i = split.next.fetch_add(1);
    if (i >= total || split.cutoff.load(std::memory_order_relaxed)) break;
    if (split.root) {
      if (static_cast<int>(i) > m_shared.rootCut.load()) break;
      ScoreRootAt(split, i);
      continue;
    }
    int alpha;
    {
      std::lock_guard lock(split.mutex);
      alpha = split.alpha;
    }
    const fast::Move& move = (*split.moves)[i];
    const int score = SearchChild(m_shared.generator.Apply(split.position, move, side), !split.black,
                                  split.remaining - 1, alpha, split.beta, false);
    if (Aborted()) break;
    std::lock_guard lock(split.mutex);
    if (score > split.best) {
      split.best = score;
      split.bestIndex = static_cast<int>(i);
      if (score > split.alpha) split.alpha = score;
      if (split.alpha >= split.beta) split.cutoff.store(true);
    }
  }
  m_split = savedSplit;
  m_rootMove = savedRoot;
}

void Worker::ScoreRootAt(SplitPoint& split, std::size_t i) {
  RootJob& job = *split.root;
  SplitPoint* const savedSplit = m_split;
  m_split = &split;
  m_rootMove = static_cast<int>(i);
  int lower;
  {
    std::lock_guard lock(split.mutex);
    lower = job.BoundBefore(i);
  }
  const int score = ScoreRootMove((*job.children)[i], job.childBlack, lower);
  m_split = savedSplit;
  if (Aborted()) return;
  std::lock_guard lock(split.mutex);
  job.scores[i] = score;
  job.lowers[i] = lower;
  job.done[i] = true;
  if (score >= kWinScore) {
    int cut = m_shared.rootCut.load();
    while (static_cast<int>(i) < cut && !m_shared.rootCut.compare_exchange_weak(cut, static_cast<int>(i))) {
    }
  }
  if (job.onDone) job.onDone(++job.finished, static_cast<int>(job.children->size()));
}

void Worker::FinishSplit(SplitPoint& split) {
  {
    std::lock_guard lock(m_shared.poolMutex);
    std::erase(m_shared.open, &split);
  }
  split.workers.fetch_sub(1);
  while (split.workers.load() > 0)
    if (!JoinOpen(true, &split)) std::this_thread::yield();
}

// Joins an open split point with moves left: for the owner of a split point waiting
// on its helpers, only one below its own, so that it is free as soon as they are done.
bool Worker::JoinOpen(bool ownDescendantsOnly, SplitPoint* mine) {
  SplitPoint* chosen = nullptr;
  {
    std::lock_guard lock(m_shared.poolMutex);
    for (SplitPoint* split : m_shared.open) {
      const std::size_t total = split->root ? split->root->children->size() : split->moves->size();
      if (split->next.load() >= total || split->cutoff.load()) continue;
      if (ownDescendantsOnly) {
        const SplitPoint* up = split->parent;
        while (up && up != mine) up = up->parent;
        if (!up) continue;
      }
      if (!chosen || split->remaining > chosen->remaining) chosen = split;
    }
    if (chosen) chosen->workers.fetch_add(1);
  }
  if (!chosen) return false;
  WorkAt(*chosen);
  chosen->workers.fetch_sub(1);
  return true;
}

void Worker::IdleLoop() {
  for (;;) {
    {
      std::unique_lock lock(m_shared.poolMutex);
      m_shared.idle.fetch_add(1);
      m_shared.poolWake.wait(lock, [&] {
        if (m_shared.finished) return true;
        for (const SplitPoint* split : m_shared.open) {
          const std::size_t total = split->root ? split->root->children->size() : split->moves->size();
          if (split->next.load() < total && !split->cutoff.load()) return true;
        }
        return false;
      });
      m_shared.idle.fetch_sub(1);
      if (m_shared.finished) return;
    }
    JoinOpen(false, nullptr);
  }
}

}  // namespace search_detail
