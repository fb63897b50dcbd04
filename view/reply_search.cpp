#include "view/reply_search.h"

#include <QMetaObject>

void ReplySearch::Start(ReplyRequest request, Done done) {
  Cancel();
  m_done = std::move(done);
  m_rootDone = 0;
  m_rootTotal = 0;
  m_running = true;
  m_worker = std::thread(
      [this, request = std::move(request), generation = ++m_generation] { Run(request, generation); });
}

// The stopped search's result is incomplete and must never be played.
void ReplySearch::Run(const ReplyRequest& request, std::uint64_t generation) {
  SearchControl control;
  control.stop = &m_stop;
  control.onRootProgress = [this](int done, int total) {
    m_rootTotal = total;
    m_rootDone = done;
  };
  ComputerReply reply = m_compute(request, control);
  if (m_stop) return;
  QMetaObject::invokeMethod(
      this,
      [this, generation, reply = std::move(reply)]() mutable {
        if (generation != m_generation || !m_running) return;
        if (m_worker.joinable()) m_worker.join();
        m_running = false;
        const Done done = m_done;  // the reply may start the next search, which replaces m_done
        done(std::move(reply));
      },
      Qt::QueuedConnection);
}

void ReplySearch::Cancel() {
  m_stop = true;
  if (m_worker.joinable()) m_worker.join();
  m_stop = false;
  m_running = false;
}

double ReplySearch::Progress() const {
  const int total = m_rootTotal;
  return total > 0 ? static_cast<double>(m_rootDone) / total : 0.0;
}
