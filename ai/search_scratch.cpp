#include "ai/search_scratch.h"

#include <mutex>

namespace search_detail {

namespace {

constexpr std::size_t kListRoom = 256;

// The scratches between searches. Never destroyed, so that a search still running
// while the program exits can hand its scratch back.
struct SpareScratches {
  std::mutex mutex;
  std::vector<std::unique_ptr<SearchScratch>> scratches;
};

SpareScratches& Spares() {
  static SpareScratches* const spares = new SpareScratches;
  return *spares;
}

template <typename T>
void GrowTo(std::vector<T>& lists, std::size_t size) {
  while (lists.size() < size) {
    lists.emplace_back();
    lists.back().reserve(kListRoom);
  }
}

}  // namespace

void WorkerScratch::Prepare(int level) {
  const std::size_t plies = static_cast<std::size_t>(level) + 1;
  GrowTo(moves, plies);
  GrowTo(keys, plies);
  GrowTo(deferred, plies);
  killers.assign(2 * plies, 0);
  history.assign(kHistorySize, 0);
}

void SearchScratch::Prepare(int threads) {
  while (static_cast<int>(workers.size()) < threads) workers.push_back(std::make_unique<WorkerScratch>());
  for (const auto& worker : workers) worker->nodes.store(0, std::memory_order_relaxed);
  if (threads > 1 && busy.empty()) busy.assign(kBusySlots, 0);
  if (threads > 1) sharedHistory.assign(kHistorySize, 0);
}

SearchScratch::Lease SearchScratch::ForSearch(int threads) {
  std::unique_ptr<SearchScratch> scratch;
  {
    SpareScratches& spares = Spares();
    std::lock_guard lock(spares.mutex);
    if (!spares.scratches.empty()) {
      scratch = std::move(spares.scratches.back());
      spares.scratches.pop_back();
    }
  }
  if (!scratch) scratch = std::make_unique<SearchScratch>();
  scratch->Prepare(threads);
  return Lease(scratch.release());
}

void SearchScratch::Release::operator()(SearchScratch* scratch) const {
  SpareScratches& spares = Spares();
  std::lock_guard lock(spares.mutex);
  spares.scratches.emplace_back(scratch);
}

}  // namespace search_detail
