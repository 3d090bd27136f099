/*
 * Checks how the scan turns MESSAGES.DAT and the NDX index files into per-conference message
 * lists. BuildEntry parses one header block into a MessageEntry. ScanMessages reads the index
 * files, or rebuilds them by walking the headers when they are missing or a read marker is
 * present. OpenPacket writes a packet of TestMessages and reports each header's block; IndexRecord
 * writes crafted index files to test order, bad records and limits. ConferenceTable is indexed by
 * position, with -1 holding the Personal list, whose entries can be shared with the conference
 * lists.
 */
#include "qwk/message_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "packet_fixture.h"
#include "platform/dates.h"
#include "qwk/conference_table.h"
#include "qwk/index_rebuild.h"
#include "qwk/message_file.h"
#include "qwk/packet_info.h"

namespace qwk::testing {
namespace {

using MessageScanTest = PacketTest;

std::vector<int32_t> Numbers(int index) {
  // The message numbers of one list in list order. index is the table position, and -1 means
  // Personal.
  std::vector<int32_t> numbers;
  const ConferenceEntry& list = *ConferenceTable[index];
  for (int i = 0; i < list.MessageCount; ++i) numbers.push_back(list.Messages[i]->MsgNumber);
  return numbers;
}

TEST_F(MessageScanTest, BuildsEntriesFromHeaderFields) {
  // Names are trimmed and upper-cased, and the subject is trimmed with its case kept. Date and
  // time become a day number and seconds since midnight. TextOffset is the header's block times
  // 128 bytes.
  TestMessage message;
  message.number = 4711;
  message.to = "  john doe ";
  message.from = "Jane Roe";
  message.subject = "  Re: Hello  ";
  message.referTo = "4700";
  message.date = "12-31-99";
  message.time = "23:59";
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {message}, &blocks);
  MessageEntry entry;
  ASSERT_TRUE(BuildEntry(entry, blocks[0]));
  EXPECT_EQ(entry.TextOffset, blocks[0] * 128);
  EXPECT_EQ(entry.MsgNumber, 4711);
  EXPECT_EQ(entry.To, "JOHN DOE");
  EXPECT_EQ(entry.From, "JANE ROE");
  EXPECT_EQ(entry.Subject, "Re: Hello");
  EXPECT_EQ(entry.ReferTo, 4700);
  EXPECT_EQ(entry.Date, platform::DayNumber(1999, 12, 31));
  EXPECT_EQ(entry.Time, 23 * 3600 + 59 * 60);
  EXPECT_EQ(entry.Blocks, 2);
  EXPECT_EQ(entry.ConfNumber, 1);
}

// The entry keeps the count the header states, past 96 too: the whole text is read.
TEST_F(MessageScanTest, BlockCountFieldIsReadAsStated) {
  // "0", "ab" and "-4" give 1. Leading blanks and text after the digits are ignored.
  struct Case {
    std::string field;
    int blocks;
  } cases[] = {{"12    ", 12}, {"0", 1},       {"ab", 1},      {"-4", 1},       {"150", 150},
               {"96", 96},     {"     2", 2}, {"    12", 12}, {"  9999", 9999}, {"12 abc", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TestMessage message;
    message.blocksField = c.field;
    std::vector<int32_t> blocks;
    OpenPacket({{1, "One"}}, {message}, &blocks);
    MessageEntry entry;
    ASSERT_TRUE(BuildEntry(entry, blocks[0]));
    EXPECT_EQ(entry.Blocks, c.blocks);
    // Each case opens a new packet, so the previous message file is closed first.
    CloseMessageFile();
  }
}

TEST_F(MessageScanTest, ConferenceWordIsMaskedWhenAllNumbersFitOneByte) {
  TestMessage message;
  message.conference = 0x2003;
  // With every conference number within one byte, only the low byte of the header word counts, so
  // 0x2003 gives 3. A conference numbered 300 makes the whole word count.
  for (auto [lastNumber, expected] : {std::pair{3, 3}, std::pair{300, 0x2003}}) {
    SCOPED_TRACE(lastNumber);
    std::vector<int32_t> blocks;
    OpenPacket({{1, "One"}, {lastNumber, "Last"}}, {message}, &blocks);
    MessageEntry entry;
    ASSERT_TRUE(BuildEntry(entry, blocks[0]));
    EXPECT_EQ(entry.ConfNumber, expected);
    CloseMessageFile();
  }
}

TEST_F(MessageScanTest, RebuildsMissingIndexFilesAndFindsPersonalMessages) {
  // No index files exist, so ScanMessages rebuilds them. Every message except the one to "Someone
  // Else" is personal, and " John Doe" matches despite its leading blank. The 300-byte text spans
  // several blocks, which the rebuild must skip by the count.
  std::vector<TestMessage> packet(4);
  packet[0].number = 10;
  packet[1].number = 11;
  packet[1].conference = 2;
  packet[1].to = "Someone Else";
  packet[2].number = 12;
  packet[2].to = " John Doe";
  packet[2].text = std::string(300, 'x');
  packet[3].number = 13;
  packet[3].conference = 2;
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}, {2, "Two"}}, packet, &blocks);
  ScanMessages();

  EXPECT_EQ(ReadFile("001.NDX"), IndexRecord(blocks[0], 1) + IndexRecord(blocks[2], 1));
  EXPECT_EQ(ReadFile("002.NDX"), IndexRecord(blocks[1], 2) + IndexRecord(blocks[3], 2));
  EXPECT_EQ(ReadFile("PERSONAL.NDX"), IndexRecord(blocks[0], 1) + IndexRecord(blocks[2], 1) +
                                          IndexRecord(blocks[3], 2));
  EXPECT_EQ(Numbers(0), (std::vector<int32_t>{10, 12}));
  EXPECT_EQ(Numbers(1), (std::vector<int32_t>{11, 13}));
  EXPECT_EQ(Numbers(-1), (std::vector<int32_t>{10, 12, 13}));
  // Personal shares the conference lists' entries.
  EXPECT_EQ(ConferenceTable[-1]->Messages[2], ConferenceTable[1]->Messages[1]);
  // A list's PersonalCount counts its personal messages, and Personal's count is their total.
  EXPECT_EQ(ConferenceTable[0]->PersonalCount, 2);
  EXPECT_EQ(ConferenceTable[1]->PersonalCount, 1);
  EXPECT_EQ(ConferenceTable[-1]->PersonalCount, 3);
  EXPECT_TRUE(messages.empty());
}

// The rebuild makes the entries as it passes the headers; a personal message of a
// conference missing from the table still has an entry, owned by Personal.
TEST_F(MessageScanTest, RebuiltPersonalMessageOutsideTheTableGetsItsOwnEntry) {
  std::vector<TestMessage> packet(3);
  packet[0].number = 20;
  packet[1].number = 21;
  packet[1].conference = 5;
  packet[1].subject = "Lost conference";
  packet[2].number = 22;
  packet[2].to = "Someone Else";
  OpenPacket({{1, "One"}}, packet);
  ScanMessages();
  EXPECT_EQ(Numbers(0), (std::vector<int32_t>{20, 22}));
  EXPECT_EQ(Numbers(-1), (std::vector<int32_t>{20, 21}));
  EXPECT_EQ(ConferenceTable[-1]->Messages[0], ConferenceTable[0]->Messages[0]);
  EXPECT_EQ(ConferenceTable[-1]->Messages[1]->Subject, "Lost conference");
  EXPECT_EQ(ConferenceTable[-1]->Messages[1]->ConfNumber, 5);
  EXPECT_EQ(ConferenceTable[0]->PersonalCount, 1);
  EXPECT_EQ(ConferenceTable[-1]->PersonalCount, 2);
}

TEST_F(MessageScanTest, RebuildLooksAtTheNextBlockWhenTheCountIsNoNumber) {
  std::vector<TestMessage> packet(2);
  // With "xx" as the count, the text can't be skipped, so the next block is tried as a header. The
  // 128 "a"s are not taken as one, and message 2 is still found.
  packet[0].blocksField = "xx";
  packet[0].text = std::string(128, 'a');  // one text block, read as a possible header
  packet[1].number = 2;
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, packet, &blocks);
  ScanMessages();
  EXPECT_EQ(Numbers(0), (std::vector<int32_t>{1, 2}));
}

TEST_F(MessageScanTest, RebuildSkipsTheTextOfARightAlignedCount) {
  std::vector<TestMessage> packet(2);
  // The text is made to look like a header. The rebuild must trust "     2" and jump past it
  // rather than reading it.
  packet[0].blocksField = "     2";
  // A text block that looks like a header of conference 1.
  packet[0].text = " 999" + std::string(119, ' ') + std::string("\x01\0", 2) + "   ";
  packet[1].number = 2;
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, packet, &blocks);
  ScanMessages();
  EXPECT_EQ(Numbers(0), (std::vector<int32_t>{1, 2}));
}

TEST_F(MessageScanTest, ReadFileMarkerForcesARebuild) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}, TestMessage{}}, &blocks);
  // The existing 001.NDX lists one message, but MYBBS.RD makes the scan rebuild anyway. That
  // yields both messages and a rewritten index of two 5-byte records.
  WriteFile("001.NDX", IndexRecord(blocks[0], 1));
  WriteFile("MYBBS.RD", "");
  ScanMessages();
  EXPECT_EQ(ConferenceTable[0]->MessageCount, 2);
  EXPECT_EQ(ReadFile("001.NDX").size(), 10u);
}

TEST_F(MessageScanTest, HostileIndexRecordsAreLeftOut) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}}, &blocks);
  // One block past the last whole block in the file.
  int32_t pastEnd = static_cast<int32_t>(MessageFileSize() / 128 + 1);
  // Records pointing at block 0, past the file's end or far beyond it, and a lone trailing byte
  // too short for a record, are left out.
  WriteFile("001.NDX", IndexRecord(0, 1) + IndexRecord(1, 1) + IndexRecord(pastEnd, 1) +
                           IndexRecord(0x7FFFFF, 1) + IndexRecord(blocks[0], 1) + "\x81");
  ScanMessages();
  ASSERT_EQ(ConferenceTable[0]->MessageCount, 1);
  EXPECT_EQ(ConferenceTable[0]->Messages[0]->TextOffset, blocks[0] * 128);
}

TEST_F(MessageScanTest, TruncatedMessageFileKeepsOnlyWholeHeaders) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}, TestMessage{}}, &blocks);
  CloseMessageFile();
  std::string data = ReadFile("MESSAGES.DAT");
  // The cut falls 60 bytes into the block before the second header, so that header is gone and one
  // entry remains.
  WriteFile("MESSAGES.DAT", data.substr(0, static_cast<size_t>(blocks[1] - 1) * 128 + 60));
  ASSERT_EQ(OpenMessageFile("MESSAGES.DAT"), 0);
  ScanMessages();
  EXPECT_EQ(ConferenceTable[0]->MessageCount, 1);
}

TEST_F(MessageScanTest, UnusableIndexFilesAreSkipped) {
  std::vector<int32_t> blocks;
  // Only 001.NDX contributes. Conference 1 gets one message, and conference 2, whose file is
  // shorter than a record, gets none.
  OpenPacket({{1, "One"}, {2, "Two"}}, {TestMessage{}}, &blocks);
  std::string record = IndexRecord(blocks[0], 1);
  WriteFile("001.NDX", record);
  WriteFile("1.NDX", record + record);  // the same conference again: not used
  WriteFile("002.NDX", "\x81");         // shorter than one record
  WriteFile("ABC.NDX", record);
  WriteFile("009.NDX", record);         // no such conference
  ScanMessages();
  EXPECT_EQ(ConferenceTable[0]->MessageCount, 1);
  EXPECT_EQ(ConferenceTable[1]->MessageCount, 0);
}

TEST_F(MessageScanTest, PersonalRecordOutsideTheConferencesGetsItsOwnEntry) {
  std::vector<TestMessage> packet(2);
  packet[1].number = 99;
  packet[1].conference = 5;
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, packet, &blocks);
  WriteFile("001.NDX", IndexRecord(blocks[0], 1));
  // A record for conference 5, which is not in the table, gets an entry owned by Personal. The
  // record for block 9999 is dropped. The record for conference 1 shares that list's entry, and
  // Personal keeps the index order 99, 1.
  WriteFile("PERSONAL.NDX", IndexRecord(blocks[1], 5) + IndexRecord(blocks[0], 1) +
                                IndexRecord(9999, 1));
  ScanMessages();
  EXPECT_EQ(Numbers(-1), (std::vector<int32_t>{99, 1}));
  EXPECT_EQ(ConferenceTable[-1]->Messages[1], ConferenceTable[0]->Messages[0]);
  EXPECT_EQ(ConferenceTable[0]->PersonalCount, 1);
  EXPECT_EQ(ConferenceTable[-1]->PersonalCount, 2);
}

// The headers are read in file order; the lists keep the order of their index files.
// With a few records and with enough to take the radix sort (a third conference lists
// the first message again and again).
TEST_F(MessageScanTest, ListsKeepTheirIndexOrderWhateverTheFileOrder) {
  for (int repeats : {0, 300}) {
    SCOPED_TRACE(repeats);
    std::vector<TestMessage> packet(3);
    for (int i = 0; i < 3; ++i) packet[static_cast<size_t>(i)].number = 10 + i;
    packet[2].conference = 2;
    std::vector<int32_t> blocks;
    OpenPacket({{1, "One"}, {2, "Two"}, {3, "Three"}}, packet, &blocks);
    // 001.NDX lists blocks[1] twice around blocks[0], and 002.NDX lists blocks[0] with conference
    // 1 in its record, yet conference 2's list still takes it.
    WriteFile("001.NDX", IndexRecord(blocks[1], 1) + IndexRecord(blocks[0], 1) + IndexRecord(blocks[1], 1));
    WriteFile("002.NDX", IndexRecord(blocks[2], 2) + IndexRecord(blocks[0], 1));
    std::string repeated;
    for (int i = 0; i < repeats; ++i) repeated += IndexRecord(blocks[0], 3);
    WriteFile("003.NDX", repeated);
    WriteFile("PERSONAL.NDX", IndexRecord(blocks[2], 2) + IndexRecord(blocks[0], 1));
    ScanMessages();
    EXPECT_EQ(Numbers(0), (std::vector<int32_t>{11, 10, 11}));
    EXPECT_EQ(Numbers(1), (std::vector<int32_t>{12, 10}));
    EXPECT_EQ(Numbers(-1), (std::vector<int32_t>{12, 10}));
    EXPECT_EQ(ConferenceTable[2]->MessageCount, repeats);
    // A message listed twice has an entry for each place; Personal shares the first in
    // table order.
    EXPECT_NE(ConferenceTable[0]->Messages[0], ConferenceTable[0]->Messages[2]);
    EXPECT_NE(ConferenceTable[0]->Messages[1], ConferenceTable[1]->Messages[1]);
    EXPECT_EQ(ConferenceTable[-1]->Messages[0], ConferenceTable[1]->Messages[0]);
    EXPECT_EQ(ConferenceTable[-1]->Messages[1], ConferenceTable[0]->Messages[1]);
    EXPECT_EQ(ConferenceTable[0]->PersonalCount, 1);
    EXPECT_EQ(ConferenceTable[1]->PersonalCount, 1);
    // Each round opens a fresh packet, so the file and the table are released before the next one.
    CloseMessageFile();
    ReleaseConferenceTable();
  }
}

TEST_F(MessageScanTest, ListsStopAtTenThousandMessages) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}}, &blocks);
  std::string records;
  // 12000 records for one conference are cut to 10000 entries.
  for (int i = 0; i < 12000; ++i) records += IndexRecord(blocks[0], 1);
  WriteFile("001.NDX", records);
  ScanMessages();
  EXPECT_EQ(ConferenceTable[0]->MessageCount, 10000);
}

TEST_F(MessageScanTest, ShowsProgressOnTheStatusLine) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}}, &blocks);
  ScanMessages();
  // Status texts read "column:text". The label is at 0, the rebuild progress at 19 with a blank
  // percentage, the conference name at 19 with trailing blanks, and the count at 36.
  EXPECT_EQ(statusTexts.front(), "0:Scanning messages:");
  EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), "19:Rebuilding index files:   %"),
            statusTexts.end());
  // The name is followed by blanks over what an earlier, longer one left.
  EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), "19:(1) One" + std::string(16, ' ')), statusTexts.end());
  EXPECT_NE(std::find(statusTexts.begin(), statusTexts.end(), "36:1"), statusTexts.end());
}

TEST_F(MessageScanTest, RebuildFailureIsReportedAndLeavesListsEmpty) {
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {TestMessage{}}, &blocks);
  // A directory named 001.NDX makes writing the index fail. The scan reports one error and leaves
  // conference 1 with no entries.
  std::filesystem::create_directory("001.NDX");  // the index file cannot be written
  ScanMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("~error creating new index files."), std::string::npos);
  EXPECT_EQ(messages[0].substr(0, 7), " Error ");
  EXPECT_EQ(ConferenceTable[0]->MessageCount, 0);
}

}  // namespace
}  // namespace qwk::testing
