/*
 * Checks the global conference table: the Replies and Personal lists it starts with, adding
 * conferences, lookups by conference number and the current message. It also checks a message list
 * that puts off a requested sort until its first use, and the conference word inside a QWK header
 * block.
 */
#include "qwk/conference_table.h"

#include <gtest/gtest.h>

#include <utility>

#include "qwk/qwk_header.h"

namespace qwk {
namespace {

class ConferenceTableTest : public ::testing::Test {
 protected:
  // The table is global, so each test releases it for the next.
  void TearDown() override { ReleaseConferenceTable(); }
};

TEST_F(ConferenceTableTest, StartsWithRepliesAndPersonal) {
  // Replies and Personal exist before any conference is added, while index 0 stays empty.
  StartConferenceTable(1);
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->Number, -2);
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->Name, "Replies");
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->Messages.size(), 1000u);
  EXPECT_EQ(ConferenceTable[kPersonalIndex]->Number, -1);
  EXPECT_EQ(ConferenceTable[kPersonalIndex]->Name, "Personal");
  EXPECT_EQ(ConferenceTable[0], nullptr);
}

TEST_F(ConferenceTableTest, AddKeepsNamesWholeAndNeverOverflowsTheTable) {
  StartConferenceTable(1);
  // Trailing spaces are trimmed, but the long name is not cut.
  AddConference(7, "A very long conference name, of today's network echoes  ");
  AddConference(3, "Three");
  // Only two of the three are kept: index 2 never appears and the count stays 2.
  AddConference(9, "No room");
  EXPECT_EQ(ConferenceTable[0]->Name, "A very long conference name, of today's network echoes");
  EXPECT_EQ(ConferenceTable[1]->Number, 3);
  EXPECT_FALSE(ConferenceTable.Contains(2));
  EXPECT_EQ(AddedConferenceCount(), 2);
}

TEST_F(ConferenceTableTest, LookupsSkipPseudoConferences) {
  StartConferenceTable(2);
  AddConference(5, "Five");
  AddConference(2, "Two");
  // A repeated number is added, but the lookup finds the first entry, index 0.
  AddConference(5, "Again");
  EXPECT_EQ(ConferenceIndex(5), 0);
  EXPECT_EQ(ConferenceIndex(-1), -1);
  // The pseudo number -2 is not found, while a match makes that index current.
  EXPECT_FALSE(FindConference(-2, true));
  EXPECT_TRUE(FindConference(2, true));
  EXPECT_EQ(CurrentConference, 1);
  EXPECT_EQ(&CurrentConferenceEntry(), ConferenceTable[1].get());
  EXPECT_EQ(HighestConferenceNumber(), 5);
}

TEST_F(ConferenceTableTest, HighestNumberIsZeroWhenAllNegative) {
  // Negative numbers do not count, so the highest is 0.
  StartConferenceTable(0);
  AddConference(-5, "Negative");
  EXPECT_EQ(HighestConferenceNumber(), 0);
}

TEST_F(ConferenceTableTest, CurrentMessageFollowsThePosition) {
  StartConferenceTable(0);
  AddConference(1, "One");
  MessageEntry& first = NewMessageEntry();
  MessageEntry& second = NewMessageEntry();
  ConferenceTable[0]->Messages = {&first, &second};
  ConferenceTable[0]->MessageCount = 2;
  CurrentConference = 0;
  CurrentPosition[0] = 1;
  EXPECT_EQ(CurrentMessageEntry(), &second);
  // A position equal to the message count is past the end and gives no entry.
  CurrentPosition[0] = 2;
  EXPECT_EQ(CurrentMessageEntry(), nullptr);
}

// An order asked for ahead stands in for the sort of the open: it must be made before
// anything reads the list, by any way of reading it, and only once.
int ordersMade = 0;
// Counts each call, so the tests can see that the order is made exactly once.
void SwapFirstTwo(MessageEntry** entries, int count, SortOrder) {
  ++ordersMade;
  if (count >= 2) std::swap(entries[0], entries[1]);
}

TEST(MessageListTest, AnOrderAskedForAheadIsMadeOnceAtTheFirstUse) {
  MessageEntry a;
  MessageEntry b;
  MessageEntry c;
  struct Case {
    const char* what;
    MessageEntry* (*firstUse)(MessageList&);
  } cases[] = {
      {"indexing", [](MessageList& list) { return list[0]; }},
      {"reading through a const list", [](MessageList& list) { return *std::as_const(list).begin(); }},
      {"the data", [](MessageList& list) { return *list.data(); }},
      {"appending", [](MessageList& list) { list.push_back(nullptr); return list[0]; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    MessageList list;
    list = {&a, &b, &c};
    ordersMade = 0;
    // The order is only requested here; size does not trigger it.
    list.OrderWhenUsed(SwapFirstTwo, 3, SortOrder::Thread);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(ordersMade, 0);
    // Each way of first reading the list must see a and b swapped.
    EXPECT_EQ(test.firstUse(list), &b);
    EXPECT_EQ(list[1], &a);
    EXPECT_EQ(list[2], &c);
    EXPECT_EQ(ordersMade, 1);
  }
  // New contents replace what the order was asked for.
  MessageList list;
  list = {&a, &b};
  ordersMade = 0;
  list.OrderWhenUsed(SwapFirstTwo, 2, SortOrder::Thread);
  // assign replaces the contents, and the pending order is dropped with them.
  list.assign(2, &c);
  EXPECT_EQ(list[0], &c);
  EXPECT_EQ(ordersMade, 0);
}

TEST(QwkHeaderTest, ConferenceWordIsLittleEndianAtOffset123) {
  char block[128] = {};
  // Low byte 0x03 at offset 123 and high byte 0x20 at 124 read back as 0x2003.
  block[123] = 0x03;
  block[124] = 0x20;
  QwkHeader header = HeaderFromBlock(block);
  EXPECT_EQ(header.ConferenceWord(), 0x2003);
  header.SetConferenceWord(0x1234);
  // Writing stores the low byte first, at offset 123.
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&header)[123], 0x34);
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&header)[124], 0x12);
}

}  // namespace
}  // namespace qwk
