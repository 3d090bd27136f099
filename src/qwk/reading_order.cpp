/*
 * Sets up a merge of sorted runs over records_. PrepareMerge sorts each run's slice and heaps the
 * non-empty runs. PopFirstRun and PushLastRun move the run with the smallest next record to or
 * from the heap's back.
 */
#include "qwk/reading_order.h"

#include <algorithm>

namespace qwk {
namespace {

// Heap order: the run whose next record is smaller comes first.
struct LaterRun {
  const std::vector<PendingRecord>& records;
  template <typename Run>
  bool operator()(const Run& a, const Run& b) const {
    return records[a.next] > records[b.next];
  }
};

}  // namespace

void PendingRecords::PrepareMerge() {
  for (size_t i = 0; i < runs_.size(); ++i) {
    // Each run ends where the next one starts, and the last run ends at records_.size().
    runs_[i].end = i + 1 < runs_.size() ? runs_[i + 1].next : records_.size();
  }
  for (const Run& run : runs_) {
    const auto first = records_.begin() + static_cast<ptrdiff_t>(run.next);
    const auto end = records_.begin() + static_cast<ptrdiff_t>(run.end);
    if (!std::is_sorted(first, end)) std::sort(first, end);
  }
  // Empty runs are dropped so that the comparator never reads records[next] past a run's end.
  std::erase_if(runs_, [](const Run& run) { return run.next == run.end; });
  std::make_heap(runs_.begin(), runs_.end(), LaterRun{records_});
}

void PendingRecords::PopFirstRun() { std::pop_heap(runs_.begin(), runs_.end(), LaterRun{records_}); }

void PendingRecords::PushLastRun() { std::push_heap(runs_.begin(), runs_.end(), LaterRun{records_}); }

}  // namespace qwk
