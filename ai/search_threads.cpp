#include "ai/search_threads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class KeptThreads {
 public:
  // False when another search has the threads.
  bool TryRun(int count, const std::function<void(int)>& work) {
    std::unique_lock running(m_running, std::try_to_lock);
    if (!running) return false;
    {
      std::lock_guard lock(m_mutex);
      while (static_cast<int>(m_threads.size()) < count - 1) {
        const int index = static_cast<int>(m_threads.size()) + 1;
        m_threads.emplace_back([this, index] { Serve(index); });
      }
      m_work = &work;
      m_count = count;
      m_openRound = ++m_round;
    }
    // Waking them all from here holds up the caller's own part a little, but a chain
    // (one woken here waking the others) starts them later still (measured).
    m_wake.notify_all();
    work(0);
    // The parts not begun by now are skipped; wait only for those under way. Waiting
    // for every thread to wake and check in would add the time a sleeping thread takes
    // to wake, up to a millisecond, to every search.
    m_openRound = 0;
    while (m_inside.load() > 0) std::this_thread::yield();
    return true;
  }

 private:
  void Serve(int index) {
    unsigned long seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [&] { return m_round != seen; });
      seen = m_round;
      const bool mine = index < m_count;
      const std::function<void(int)>* work = m_work;
      lock.unlock();
      if (mine) {
        // Entering before looking at the round: the caller either sees this thread
        // inside and waits, or has closed the round before the look.
        m_inside.fetch_add(1);
        if (m_openRound.load() == seen) (*work)(index);
        m_inside.fetch_sub(1);
      }
      lock.lock();
    }
  }

  std::mutex m_running;  // held by the search using the threads
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::vector<std::thread> m_threads;
  const std::function<void(int)>* m_work = nullptr;
  int m_count = 0;
  unsigned long m_round = 0;
  std::atomic<unsigned long> m_openRound{0};  // the round whose parts may still begin
  std::atomic<int> m_inside{0};               // parts under way
};

// Never destroyed: the threads wait for work for the life of the program, and a search
// still running while the program exits finds them in place.
KeptThreads& Kept() {
  static KeptThreads* const threads = new KeptThreads;
  return *threads;
}

}  // namespace

void RunOnSearchThreads(int count, const std::function<void(int)>& work) {
  if (count <= 1) {
    work(0);
    return;
  }
  if (Kept().TryRun(count, work)) return;
  std::vector<std::thread> own;
  for (int index = 1; index < count; ++index) own.emplace_back([&work, index] { work(index); });
  work(0);
  for (std::thread& thread : own) thread.join();
}
