// Index records waiting for their message headers, visited in the order of
// MESSAGES.DAT so that the scan reads the file in one sequential pass however the
// index files interleave.
//
// A record is one 64-bit key whose upper 32 bits are the block number; the lower bits
// order the records of one block. The records come in runs, one per index file; a
// run is usually in file order already. The runs are merged: a run is followed for
// as long as its records come before every other run's next one, so lists that cover
// separate stretches of the file cost one comparison per record, and no copy of the
// records is made.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qwk {

using PendingRecord = uint64_t;

inline int32_t PendingBlock(PendingRecord record) { return static_cast<int32_t>(record >> 32); }

class PendingRecords {
 public:
  void Reserve(size_t count) { records_.reserve(count); }
  // Records added from now on form one run.
  void StartRun() { runs_.push_back({records_.size(), 0}); }
  void Add(PendingRecord record) { records_.push_back(record); }

  // Calls visit(block, first, end) once per block, in ascending block order, with that
  // block's records in key order; the records are consumed.
  template <typename Visit>
  void VisitInReadingOrder(Visit visit);

 private:
  struct Run {
    size_t next;
    size_t end;
  };
  // Ends each run where the next begins, sorts each run that is not in order and makes
  // a heap of the runs that hold records, the run with the smallest next record on top.
  void PrepareMerge();
  // Takes the run with the smallest next record off the heap into runs_.back().
  void PopFirstRun();
  // Puts runs_.back() back on the heap.
  void PushLastRun();
  PendingRecord NextOfFirstRun() const { return records_[runs_.front().next]; }

  std::vector<PendingRecord> records_;
  std::vector<Run> runs_;
};

template <typename Visit>
void PendingRecords::VisitInReadingOrder(Visit visit) {
  PrepareMerge();
  std::vector<PendingRecord> block;  // the records of one block, usually one or two
  const auto flush = [&] {
    if (!block.empty()) visit(PendingBlock(block.front()), block.data(), block.data() + block.size());
    block.clear();
  };
  while (!runs_.empty()) {
    PopFirstRun();
    Run& run = runs_.back();
    const bool alone = runs_.size() == 1;
    do {
      const PendingRecord record = records_[run.next++];
      if (!block.empty() && PendingBlock(block.front()) != PendingBlock(record)) flush();
      block.push_back(record);
    } while (run.next < run.end && (alone || records_[run.next] < NextOfFirstRun()));
    if (run.next < run.end) {
      PushLastRun();
    } else {
      runs_.pop_back();
    }
  }
  flush();
  records_.clear();
  records_.shrink_to_fit();
}

}  // namespace qwk
