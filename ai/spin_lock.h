#pragma once
// A lock for the few instructions at a time the search threads share the root's state.
// A thread that finds it taken waits on its processor rather than sleep: on a virtual
// machine a sleeping thread often took 0.1 to several ms to run again once woken, many
// times as long as the lock is ever held (measured at level 11 on 8 threads: with a
// mutex for the root's state, helpers that queued for it when a root move raised the
// bound came back up to 3 ms late; this lock takes 0.93 to 1.0 times the time).

#include <atomic>
#include <thread>

// Tells the processor that this thread is waiting in a loop.
inline void RelaxWhileWaiting() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

class SpinLock {
 public:
  // Now and then the waiter gives its processor up: a holder the system has set aside
  // (more threads busy than processors) needs one to finish.
  void lock() noexcept {
    for (unsigned spins = 1; m_taken.exchange(true, std::memory_order_acquire);)
      for (; m_taken.load(std::memory_order_relaxed); ++spins) {
        if (spins % kSpinsBeforeYield == 0)
          std::this_thread::yield();
        else
          RelaxWhileWaiting();
      }
  }
  void unlock() noexcept { m_taken.store(false, std::memory_order_release); }

 private:
  static constexpr unsigned kSpinsBeforeYield = 256;
  std::atomic<bool> m_taken{false};
};
