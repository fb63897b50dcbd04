#pragma once
// Threads kept from one search to the next, so that a search does not pay for starting
// them: a thread costs far more to start than a shallow search takes.

#include <functional>

// Runs work(0) on the caller and work(1) to work(count - 1) on kept threads as they wake,
// and returns once work(0) has returned and every part begun has returned: a part not
// begun by then is skipped (the search's helpers are only of use while its first thread
// works). Searches that overlap in time (from different threads) get threads of their
// own for the time they overlap, which run every part.
void RunOnSearchThreads(int count, const std::function<void(int)>& work);
