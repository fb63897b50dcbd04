#include "ai/search_threads.h"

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
      m_pending = count - 1;
      ++m_round;
    }
    m_wake.notify_all();
    work(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_pending == 0; });
    m_work = nullptr;
    return true;
  }

 private:
  void Serve(int index) {
    unsigned long seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [&] { return m_round != seen; });
      seen = m_round;
      if (index >= m_count) continue;
      const std::function<void(int)>& work = *m_work;
      lock.unlock();
      work(index);
      lock.lock();
      if (--m_pending == 0) m_done.notify_one();
    }
  }

  std::mutex m_running;  // held by the search using the threads
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::vector<std::thread> m_threads;
  const std::function<void(int)>* m_work = nullptr;
  int m_count = 0;
  int m_pending = 0;
  unsigned long m_round = 0;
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
