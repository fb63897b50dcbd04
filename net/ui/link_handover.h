#pragma once
// What a game over the network in the window does with its link's thread: each report
// of the link carried out later on the user-interface thread, and a new game laid out on
// the board once the window lets it be replaced.

#include <QObject>
#include <functional>

#include "net/link.h"

class InternetGameHost;

// How long a new game that cannot be laid out yet waits before it tries again.
constexpr int kBeginRetryMs = 100;

// The link's events, each posted to `receiver`'s thread as a queued call.
CNetLink::Events QueuedLinkEvents(QObject* receiver, std::function<void()> onConnected,
                                  std::function<void()> onArrival, std::function<void()> onClosed);

// Runs `then` now if the host may replace the board's game, otherwise as soon as it may
// (while `context` lives).
void WhenHostFree(QObject* context, const InternetGameHost& host, std::function<void()> then);
