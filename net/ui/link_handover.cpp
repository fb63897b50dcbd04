#include "net/ui/link_handover.h"

#include <QTimer>

#include "net/ui/internet_game_host.h"

CNetLink::Events QueuedLinkEvents(QObject* receiver, std::function<void()> onConnected,
                                  std::function<void()> onArrival, std::function<void()> onClosed) {
  auto post = [receiver](std::function<void()> call) {
    return [receiver, call = std::move(call)] {
      QMetaObject::invokeMethod(receiver, call, Qt::QueuedConnection);
    };
  };
  return {post(std::move(onConnected)), post(std::move(onArrival)), post(std::move(onClosed))};
}

void WhenHostFree(QObject* context, const InternetGameHost& host, std::function<void()> then) {
  if (!host.CanBeginInternetGame()) {
    QTimer::singleShot(kBeginRetryMs, context,
                       [context, &host, then = std::move(then)] { WhenHostFree(context, host, then); });
    return;
  }
  then();
}
