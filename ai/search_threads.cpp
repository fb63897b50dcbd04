#include "ai/search_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Work = std::shared_ptr<const std::function<void(int)>>;

class KeptThreads {
 public:
  // False when another search has the threads.
  bool TryRun(int count, const Work& work, bool another) {
    std::unique_lock running(m_running, std::try_to_lock);
    if (!running) return false;
    {
      std::lock_guard lock(m_mutex);
      while (static_cast<int>(m_threads.size()) < count - 1) {
        const int index = static_cast<int>(m_threads.size()) + 1;
        m_threads.emplace_back([this, index] { Serve(index); });
      }
      m_work = work;
      m_count = count;
      m_another = another;
      m_openRound = m_round.fetch_add(1) + 1;
    }
    // Waking them all from here holds up the caller's own part a little, but a chain
    // (one woken here waking the others) starts them later still (measured).
    m_wake.notify_all();
    (*work)(0);
    // The parts not begun by now are skipped; those under way hold their own reference
    // to the work.
    m_openRound = 0;
    std::lock_guard lock(m_mutex);
    m_work.reset();
    return true;
  }

 private:
  void Serve(int index) {
    unsigned long seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [&] { return m_round != seen; });
      seen = m_round;
      Work work = index < m_count ? m_work : nullptr;
      const bool another = m_another;
      lock.unlock();
      // A round closed before this look has no part left for this thread; one closed
      // after it finds this part's work alive and soon ends it.
      if (work && m_openRound.load() == seen) (*work)(index);
      work.reset();
      if (another) WatchForRound(seen);
      lock.lock();
    }
  }

  // Between the rounds of one search, a helper watches for the next rather than sleep:
  // each sleeping helper costs the caller a call into the system to wake it, and on a
  // virtual machine that call now and then keeps the caller itself away for milliseconds
  // (measured at level 11 on 8 threads: waking the helpers between passes took the caller
  // 30 us mostly, and 1.2 to 3.7 ms in about a third of the searches).
  void WatchForRound(unsigned long seen) const {
    const auto limit = std::chrono::steady_clock::now() + kWatchLimit;
    for (unsigned n = 1; m_round.load(std::memory_order_relaxed) == seen; ++n) {
      if (n % 64 == 0 && std::chrono::steady_clock::now() > limit) return;
      Relax();
    }
  }

  static void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
  }

  // The next pass starts within microseconds; this is for a caller the system holds up.
  static constexpr std::chrono::microseconds kWatchLimit{1000};

  std::mutex m_running;  // held by the search using the threads
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::vector<std::thread> m_threads;
  Work m_work;  // the open round's
  int m_count = 0;
  bool m_another = false;  // the open round is followed by another at once
  std::atomic<unsigned long> m_round{0};
  std::atomic<unsigned long> m_openRound{0};  // the round whose parts may still begin
};

// Never destroyed: the threads wait for work for the life of the program, and a search
// still running while the program exits finds them in place.
KeptThreads& Kept() {
  static KeptThreads* const threads = new KeptThreads;
  return *threads;
}

}  // namespace

void RunOnSearchThreads(int count, std::function<void(int)> work, bool another) {
  if (count <= 1) {
    work(0);
    return;
  }
  const Work shared = std::make_shared<const std::function<void(int)>>(std::move(work));
  if (Kept().TryRun(count, shared, another)) return;
  std::vector<std::thread> own;
  for (int index = 1; index < count; ++index) own.emplace_back([shared, index] { (*shared)(index); });
  (*shared)(0);
  for (std::thread& thread : own) thread.join();
}
