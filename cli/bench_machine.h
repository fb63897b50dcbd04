#pragma once
// How fast the processors compute when several are busy at once, against one alone. On
// a virtual machine each may run slower as more are busy (the host shares its cores and
// their clock between them), which bounds what any number of search threads can gain.

#include "engine/fast_board.h"

struct ConcurrentSpeed {
  double alone = 0;     // seconds of one computation on one thread, nothing else running
  double together = 0;  // seconds of the same computation on each of several threads at once
  double PerThread() const { return together > 0 ? alone / together : 0; }
};

// The best times over a few turns of a perft from `start` at `depth`: alone, then on
// `threads` threads at once (the median thread's best), alone again, and so on.
ConcurrentSpeed MeasureConcurrentSpeed(const fast::Position& start, int depth, int threads);
