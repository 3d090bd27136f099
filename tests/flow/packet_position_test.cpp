// The conference and message a packet opens at.
#include <gtest/gtest.h>

#include "flow/packet_position.h"
#include "qwk/conference_table.h"

namespace flow {
namespace {

// Conferences 0..3 with 0, 3, 0 and 0 messages; Personal with 2.
class PacketPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qwk::StartConferenceTable(3);
    for (int number : {0, 1, 2, 3}) qwk::AddConference(static_cast<int16_t>(number), "Conf");
    SetCount(qwk::kPersonalIndex, 2);
    SetCount(1, 3);
    for (int index = qwk::kRepliesIndex; index <= 3; ++index) qwk::CurrentPosition[index] = 7;
  }
  void TearDown() override { qwk::ReleaseConferenceTable(); }

  void SetCount(int index, uint16_t count) { qwk::ConferenceTable[index]->MessageCount = count; }
};

TEST_F(PacketPositionTest, StartsAtTheSavedPlaceOrTheNextConferenceWithMessages) {
  struct Case {
    int saved;
    uint16_t position;
    int conference;
    uint16_t expectedPosition;
  };
  const Case cases[] = {
      {-1, 1, -1, 1},   // Personal has messages
      {0, 5, 1, 2},     // empty conference skipped; position kept inside the list
      {2, 0, 0, 0},     // nothing after it: back to index 0
      {99, 0, -1, 0},   // outside the table: Personal
      {-7, 0, -1, 0},
  };
  for (const Case& c : cases) {
    ChooseCurrentConference(c.saved, c.position);
    EXPECT_EQ(qwk::CurrentConference, c.conference) << "saved " << c.saved;
    EXPECT_EQ(qwk::CurrentPosition[c.conference], c.expectedPosition) << "saved " << c.saved;
    for (int index = qwk::kRepliesIndex; index <= 3; ++index) {
      if (index != c.conference) {
        EXPECT_EQ(qwk::CurrentPosition[index], 0) << index;
      }
    }
  }
}

TEST_F(PacketPositionTest, EmptyPersonalListMovesOnToTheFirstConferenceWithMessages) {
  SetCount(qwk::kPersonalIndex, 0);
  ChooseCurrentConference(-1, 4);
  EXPECT_EQ(qwk::CurrentConference, 1);
  EXPECT_EQ(qwk::CurrentPosition[1], 2);
}

}  // namespace
}  // namespace flow
