#pragma once
// How many plies left a node needs for each technique of the search below the root.

namespace search_detail {

// Nodes with fewer plies left are searched by whichever thread gets there: putting
// them off would cost more than searching them twice, and every mark is a write to
// memory all threads read.
constexpr int kMinSharedRemaining = 4;
// Nodes with at least this many plies left are looked up in the table and stored. The
// many nodes closer to the leaves are cheaper to search again than to keep: their entries
// would push those of deeper nodes out of the table and its memory out of the caches.
constexpr int kTableRemaining = 3;
// Nodes the table does not know take the best move the shallower search found for them,
// stored with two plies less.
constexpr int kHintRemaining = kTableRemaining + 2;
// With several threads, the cut-offs of nodes with at least this many plies left go to
// the history the threads share (search_scratch.h), the others to each thread's own.
constexpr int kSharedHistoryRemaining = 6;
// With several threads, principal nodes with at least this many plies left have their
// later moves tested while another thread is on the first (Speculate).
constexpr int kSpeculateRemaining = 5;

}  // namespace search_detail
