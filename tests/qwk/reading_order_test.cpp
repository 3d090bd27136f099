/*
 * Checks that PendingRecords, filled run by run with records that pair a block number and an order
 * key, visits each block once in ascending block order. For each block it passes the callback that
 * block's records sorted by key, merging runs and repeats of the same block.
 */
#include "qwk/reading_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qwk::testing {
namespace {

// The block sits in the high 32 bits and the order key in the low 32. For example, Record(4, 9) is
// 4<<32|9.
PendingRecord Record(uint32_t block, uint32_t order) { return uint64_t{block} << 32 | order; }

// Each visit as "block:order,order".
std::vector<std::string> Visits(const std::vector<std::vector<PendingRecord>>& runs) {
  PendingRecords pending;
  for (const auto& run : runs) {
    pending.StartRun();
    for (PendingRecord record : run) pending.Add(record);
  }
  std::vector<std::string> visits;
  // The callback gets the block and a [first, end) range of its records.
  pending.VisitInReadingOrder([&](int32_t block, const PendingRecord* first, const PendingRecord* end) {
    std::string visit = std::to_string(block) + ":";
    for (const PendingRecord* record = first; record != end; ++record) {
      // Masking off the high half recovers the order key for the visit text.
      visit += (record == first ? "" : ",") + std::to_string(*record & 0xFFFFFFFF);
    }
    visits.push_back(visit);
  });
  return visits;
}

TEST(ReadingOrderTest, VisitsEveryBlockOnceInFileOrderWithItsRecordsInKeyOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<PendingRecord>> runs;
    std::vector<std::string> visits;
  } cases[] = {
      {"no runs", {}, {}},
      {"separate stretches",
       {{Record(2, 0), Record(3, 0)}, {}, {Record(7, 1), Record(9, 1)}},
       {"2:0", "3:0", "7:1", "9:1"}},
      {"interleaved, one block in three runs",
       {{Record(4, 9), Record(8, 9)}, {Record(4, 2), Record(6, 2)}, {Record(2, 5), Record(4, 5)}},
       {"2:5", "4:2,5,9", "6:2", "8:9"}},
      {"a run out of file order, and a block listed twice in one run",
       {{Record(9, 0), Record(3, 1), Record(9, 2)}, {Record(5, 7)}},
       {"3:1", "5:7", "9:0,2"}},
  };
  // In the last case one run lists block 9 twice, out of block order, and it still gives one visit
  // with keys 0 and 2.
  for (const Case& c : cases) EXPECT_EQ(Visits(c.runs), c.visits) << c.what;
}

}  // namespace
}  // namespace qwk::testing
