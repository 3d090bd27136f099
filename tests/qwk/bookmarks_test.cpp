/*
 * Saves and reloads a packet's bookmark file and checks the read share worked out from such a
 * file. The file holds the current conference and position, then one flag byte per message. Each
 * test opens a packet built through PacketTest and scans it. It then checks that saving, loading
 * and ReadShare restore what was saved and reach no further than the bytes and lists there are.
 */
#include "qwk/bookmarks.h"

#include <gtest/gtest.h>

#include "packet_fixture.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/message_scan.h"
#include "qwk/packet_info.h"

namespace qwk::testing {
namespace {

// The stamp SaveBookmarks gives the file, checked back through StatPath.
constexpr uint32_t kPacketStamp = (15u << 25 | 1u << 21 | 15u << 16) | (13u << 11 | 45u << 5);

class BookmarksTest : public PacketTest {
 protected:
  // Conference 1 holds messages 30, 10, 20 (10 and 30 to the user); conference 2 holds 5.
  void OpenTestPacket() {
    std::vector<TestMessage> packet(4);
    packet[0].number = 30;
    packet[1].number = 10;
    packet[2].number = 20;
    packet[2].to = "SOMEONE";
    packet[3].number = 5;
    packet[3].conference = 2;
    packet[3].to = "SOMEONE";
    OpenPacket({{1, "One"}, {2, "Two"}}, packet);
    ScanMessages();
  }
  // Releasing the table first lets the packet open into fresh entries, as a later run of the
  // program would.
  void Reopen() {
    ReleaseConferenceTable();
    OpenTestPacket();
  }
  std::vector<uint16_t> Flags(int index) {
    std::vector<uint16_t> flags;
    const ConferenceEntry& list = *ConferenceTable[index];
    for (int i = 0; i < list.MessageCount; ++i) flags.push_back(list.Messages[i]->Flags);
    return flags;
  }
  // 9 name bytes, then date, time, conference and position in the machine's byte order: 21 bytes
  // before the flags.
  std::string Header(int16_t conference, uint16_t position) {
    std::string header = std::string("\x05MYBBS\0\0\0", 9);
    int32_t date = ThePacketInfo.PacketDate;
    int32_t time = ThePacketInfo.PacketTime;
    header.append(reinterpret_cast<const char*>(&date), 4);
    header.append(reinterpret_cast<const char*>(&time), 4);
    header.append(reinterpret_cast<const char*>(&conference), 2);
    header.append(reinterpret_cast<const char*>(&position), 2);
    return header;
  }
};

TEST_F(BookmarksTest, SavesPlaceAndFlagsInMessageNumberOrder) {
  OpenTestPacket();
  ConferenceEntry& one = *ConferenceTable[0];
  // Only one byte per message is stored, so 0x100 does not survive.
  one.Messages[0]->Flags = kFlagReadInConference | 0x100;  // message 30; high bits are lost
  one.Messages[1]->Flags = kFlagMarked;                    // message 10
  ConferenceTable[1]->Messages[0]->Flags = kFlagSaved;     // message 5
  CurrentConference = 0;
  CurrentPosition[0] = 2;
  ASSERT_TRUE(SaveBookmarks("MYBBS.QXB", kPacketStamp));
  // Personal: 10, 30; conference 1: 10, 20, 30; conference 2: 5.
  std::string flags("\x08\x01" "\x08\x00\x01" "\x10", 6);
  EXPECT_EQ(ReadFile("MYBBS.QXB"), Header(0, 2) + flags);
  platform::FileInfo info;
  ASSERT_EQ(platform::StatPath("MYBBS.QXB", info), 0);
  EXPECT_EQ(info.stamp, kPacketStamp);
}

TEST_F(BookmarksTest, ReopeningRestoresPlaceFlagsAndReadCounts) {
  OpenTestPacket();
  ConferenceTable[0]->Messages[0]->Flags = kFlagReadInConference;
  ConferenceTable[0]->Messages[1]->Flags = kFlagRepliedTo;
  CurrentConference = 0;
  CurrentPosition[0] = 1;
  ASSERT_TRUE(SaveBookmarks("MYBBS.QXB", kPacketStamp));
  Reopen();
  LoadBookmarks("MYBBS.QXB");
  EXPECT_EQ(TheBookmarkHeader.Conference, 0);
  EXPECT_EQ(TheBookmarkHeader.Position, 1);
  EXPECT_EQ(Flags(0), (std::vector<uint16_t>{kFlagRepliedTo, 0, kFlagReadInConference}));
  // Message 30 is read and addressed to the user, so it counts once in its conference and once at
  // index -1.
  EXPECT_EQ(ConferenceTable[0]->ReadCount, 1);
  EXPECT_EQ(ConferenceTable[-1]->ReadCount, 1);
  EXPECT_EQ(ConferenceTable[1]->ReadCount, 0);
}

TEST_F(BookmarksTest, FileOfAnotherPacketIsIgnored) {
  OpenTestPacket();
  std::string file = Header(0, 1) + "\x01\x01\x01\x01\x01\x01";
  // Offset 9 is the first byte of the date, so the file no longer matches this packet.
  file[9] ^= 1;  // another packet date
  WriteFile("MYBBS.QXB", file);
  LoadBookmarks("MYBBS.QXB");
  EXPECT_EQ(TheBookmarkHeader.Conference, -1);
  EXPECT_EQ(TheBookmarkHeader.Position, 0);
  EXPECT_EQ(ConferenceTable[0]->ReadCount, 0);
}

TEST_F(BookmarksTest, ShortAndHostileFilesNeverReachPastTheirBytes) {
  struct Case {
    const char* what;
    std::string flagBytes;
    int16_t conference;
    uint16_t position;
    std::vector<uint16_t> expectedOne;
    int16_t expectedConference;
    uint16_t expectedPosition;
  } cases[] = {
      // Message 30 keeps the flag its Personal byte gave the shared entry.
      {"flags for Personal and one more", "\x01\x01\x02", 0, 1, {2, 0, 1}, 0, 1},
      {"place past the table", "", 500, 0, {0, 0, 0}, -1, 0},
      {"position past the list", "", 1, 7, {0, 0, 0}, 1, 0},
      {"the Replies list", "", -2, 0, {0, 0, 0}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    WriteFile("MYBBS.QXB", Header(c.conference, c.position) + c.flagBytes);
    LoadBookmarks("MYBBS.QXB");
    EXPECT_EQ(Flags(0), c.expectedOne);
    EXPECT_EQ(TheBookmarkHeader.Conference, c.expectedConference);
    EXPECT_EQ(TheBookmarkHeader.Position, c.expectedPosition);
  }
  Reopen();
  // 15 bytes end inside the conference field, so the header is incomplete and no place is
  // restored.
  WriteFile("MYBBS.QXB", Header(0, 0).substr(0, 15));
  LoadBookmarks("MYBBS.QXB");
  EXPECT_EQ(TheBookmarkHeader.Conference, -1);
}

TEST_F(BookmarksTest, UnwritableFileIsReported) {
  OpenTestPacket();
  // The directory does not exist, so the write fails and the error message is shown.
  EXPECT_FALSE(SaveBookmarks("no/such/dir/MYBBS.QXB", kPacketStamp));
  EXPECT_EQ(messages, std::vector<std::string>{" Error |Could not write bookmark file"});
}

TEST_F(BookmarksTest, ReadShareCountsReadFlags) {
  struct Case {
    std::string file;
    int share;
  } cases[] = {
      {std::string(21, '\0') + std::string("\x01\x02\x04\x00", 4), 50},
      {std::string(21, '\0') + "\x03\x01\x02", 100},
      {std::string(21, '\0'), 0},  // no messages were found: nothing was read
      {std::string(10, '\0'), 0},
  };
  for (const Case& c : cases) {
    WriteFile("SHARE.QXB", c.file);
    EXPECT_EQ(ReadShare("SHARE.QXB"), c.share) << c.file.size();
  }
  EXPECT_EQ(ReadShare("MISSING.QXB"), 0);
}

}  // namespace
}  // namespace qwk::testing
