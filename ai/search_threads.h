#pragma once
// Threads kept from one search to the next, so that a search does not pay for starting
// them: a thread costs far more to start than a shallow search takes.

#include <functional>

// Runs work(1) to work(count - 1) on kept threads and work(0) on the caller, and returns
// when all have returned. Searches that overlap in time (from different threads) get
// threads of their own for the time they overlap.
void RunOnSearchThreads(int count, const std::function<void(int)>& work);
