#pragma once
// Time as the game paces it: a monotonic millisecond clock and a plain sleep.

#include "game/flow_seams.h"

class SystemClock : public Clock {
 public:
  std::int64_t NowMs() override;
  void Sleep(int ms) override;
};
