/*
 * Checks how a packet's CONTROL.DAT is read into the shared packet identity and conference table,
 * which malformed files are refused, and how a per-board binary profile is written and later read
 * back in its place. Each test writes files into the fixture's work directory, calls
 * ReadControlFile, then inspects ThePacketInfo, ConferenceTable, LastConference and the fixture's
 * collected messages. The first argument picks profile mode, where the third names the board. The
 * second argument asks for the conference table as well as the identity. In control-file mode the
 * tests pass the profile's directory as the third argument.
 */
#include "qwk/control_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "packet_fixture.h"
#include "platform/dates.h"
#include "qwk/board_profile.h"
#include "qwk/conference_table.h"
#include "qwk/packet_info.h"

namespace qwk::testing {
namespace {

// The exact text the tests expect as the only collected message whenever a readable but malformed
// CONTROL.DAT is refused.
const std::string kReadError = "|Error reading CONTROL.DAT file";

using ControlFileTest = PacketTest;

TEST_F(ControlFileTest, ReadsIdentityAndBuildsTable) {
  WriteFile("CONTROL.DAT",
            "  Test Board\t\r\nSomewhere\r\n555-1234\r\nSam Sysop\r\n12345,mybbs\r\n"
            "01-15-1995,13:45:10\r\n  John Doe \r\nMENU\r\n0\r\n42\r\n2\r\n"
            "0\r\nMain Board\r\n1\r\nA very long name\r\n7\r\nLocal\r\n"
            "WELCOME.ANS\r\nNEWS\r\nGOODBYE\r\n");
  ASSERT_TRUE(ReadControlFile(false, true, ""));
  const PacketInfo& info = ThePacketInfo;
  EXPECT_EQ(info.BoardName, "Test Board");
  EXPECT_EQ(info.SysopName, "Sam Sysop");
  EXPECT_EQ(info.SerialNumber, 12345);
  EXPECT_EQ(info.BoardId, "MYBBS");
  // The date line is month-day-year and becomes a day number.
  EXPECT_EQ(info.PacketDate, platform::DayNumber(1995, 1, 15));
  // The time becomes seconds since midnight: 13:45:10 gives 49500 + 10 = 49510.
  EXPECT_EQ(info.PacketTime, 13 * 3600 + 45 * 60 + 10);
  EXPECT_EQ(info.UserName, "JOHN DOE");
  EXPECT_EQ(info.MenuName, "MENU");
  EXPECT_EQ(info.WelcomeFile, "WELCOME.ANS");
  EXPECT_EQ(info.GoodbyeFile, "GOODBYE");
  EXPECT_EQ(LastConference, 2);
  EXPECT_EQ(ConferenceTable[-2]->Name, "Replies");
  EXPECT_EQ(ConferenceTable[-1]->Name, "Personal");
  EXPECT_EQ(ConferenceTable[1]->Name, "A very long name");
  EXPECT_EQ(ConferenceTable[2]->Number, 7);
  EXPECT_TRUE(messages.empty());
}

// The serial and board id split at a comma or a blank, and a serial that is not a number reads as
// 0. The id is upper-cased and cut to eight characters. Dots, slashes and backslashes are dropped,
// not just the text before the last one: "a/b\c" gives ABC, not C.
TEST_F(ControlFileTest, SerialLineVariants) {
  struct Case {
    std::string line;
    int32_t serial;
    std::string boardId;
  } cases[] = {
      {"12345,MYBBS", 12345, "MYBBS"},
      {"12345 mybbs", 12345, "MYBBS"},
      {"abc,MYBBS", 0, "MYBBS"},
      {"1,LONGBOARDNAME", 1, "LONGBOAR"},
      {"1,../../etc", 1, "ETC"},
      {"1,a/b\\c", 1, "ABC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteFile("CONTROL.DAT", ControlDat({{1, "One"}}, "John", c.line));
    ASSERT_TRUE(ReadControlFile(false, true, ""));
    EXPECT_EQ(ThePacketInfo.SerialNumber, c.serial);
    EXPECT_EQ(ThePacketInfo.BoardId, c.boardId);
  }
}

// Each malformed file must return false, add exactly the one read error, and leave no Replies
// entry, so a refused file never leaves a half-built table. An id of separators only is refused
// because nothing remains after they are dropped.
TEST_F(ControlFileTest, UnreadableFilesAreRefusedWithTheMessage) {
  const std::string head =
      "B\r\nC\r\nP\r\nS\r\n1,MYBBS\r\n01-15-1995,13:45:10\r\nJOHN\r\nM\r\n0\r\n2\r\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"word for a conference number", head + "1\r\n1\r\nOne\r\nTwo\r\nTwo\r\n"},
      {"word for the count", head.substr(0, head.size() - 3) + "x\r\n0\r\nOne\r\n"},
      {"negative count", head.substr(0, head.size() - 3) + "-3\r\n"},
      {"ends inside the list", head + "1\r\n1\r\nOne\r\n2\r\n"},
      {"ends before the count", head.substr(0, 40)},
      {"number outside 16 bits", head + "1\r\n1\r\nOne\r\n70000\r\nBig\r\n"},
      {"board id of separators only", "B\r\nC\r\nP\r\nS\r\n1,../\r\nD\r\nJ\r\nM\r\n0\r\n0\r\n0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared per case so the exact-one-message check sees only this case's report.
    messages.clear();
    WriteFile("CONTROL.DAT", c.text);
    EXPECT_FALSE(ReadControlFile(false, true, ""));
    EXPECT_EQ(messages, std::vector<std::string>{kReadError});
    EXPECT_FALSE(ConferenceTable.Contains(-2));
  }
}

// A file that stops right after its last conference is still accepted; the screen file names
// simply stay empty.
TEST_F(ControlFileTest, EndingAfterTheConferenceListLeavesScreensEmpty) {
  WriteFile("CONTROL.DAT",
            "B\r\nC\r\nP\r\nS\r\n1,MYBBS\r\n01-15-1995,13:45:10\r\nJOHN\r\nM\r\n0\r\n1\r\n0\r\n"
            "3\r\nThree\r\n");
  ASSERT_TRUE(ReadControlFile(false, true, ""));
  EXPECT_EQ(ThePacketInfo.WelcomeFile, "");
  EXPECT_EQ(ThePacketInfo.GoodbyeFile, "");
  EXPECT_EQ(ConferenceTable[0]->Number, 3);
}

// The count says 16002, but the table keeps indexes 0 to 16000. The surplus entries are still read
// past, which is why WELCOME after them is found.
TEST_F(ControlFileTest, CountBeyondTheTableKeepsTheFirst16001Conferences) {
  std::string text = "B\r\nC\r\nP\r\nS\r\n1,MYBBS\r\n01-15-1995,13:45:10\r\nJOHN\r\nM\r\n0\r\n1\r\n16002\r\n";
  // Writes 16003 conferences, 0 to 16002, since the count is the highest index and not a number of
  // entries.
  for (int i = 0; i <= 16002; ++i) text += std::to_string(i) + "\r\nConf\r\n";
  WriteFile("CONTROL.DAT", text + "WELCOME\r\n");
  ASSERT_TRUE(ReadControlFile(false, true, ""));
  EXPECT_EQ(LastConference, 16000);
  EXPECT_EQ(ConferenceTable[16000]->Number, 16000);
  EXPECT_FALSE(ConferenceTable.Contains(16001));
  EXPECT_EQ(ThePacketInfo.WelcomeFile, "WELCOME");
}

// Unlike a malformed file, a missing one, in either mode, fails without any message.
TEST_F(ControlFileTest, MissingFileFailsSilently) {
  EXPECT_FALSE(ReadControlFile(false, true, ""));
  EXPECT_FALSE(ReadControlFile(true, true, "NOBOARD"));
  EXPECT_TRUE(messages.empty());
}

// With the second argument false, the identity is filled but no conference table is built.
TEST_F(ControlFileTest, ResumeCheckFillsIdentityOnly) {
  WriteFile("CONTROL.DAT", ControlDat({{1, "One"}}));
  ASSERT_TRUE(ReadControlFile(false, false, ""));
  EXPECT_EQ(ThePacketInfo.BoardId, "MYBBS");
  EXPECT_FALSE(ConferenceTable.Contains(-2));
}

// One length byte, the text, then NUL padding to width + 1 bytes. For example ("MYBBS", 8) gives 9
// bytes: 5, the five letters, then three NULs.
std::string LengthPrefixed(const std::string& text, size_t width) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(width + 1, '\0');
  return field;
}

// Lowest byte first: (300, 2) gives 0x2C then 0x01.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// The profile is a fixed identity block whose size must equal kPacketInfoBlockSize. Then come a
// 2-byte highest index (1 here), one record per conference with a 2-byte number and a 10-character
// prefixed name, and finally each whole name as a 2-byte length and its bytes.
TEST_F(ControlFileTest, WritesTheBoardProfileByteForByte) {
  WriteFile("CONTROL.DAT", ControlDat({{1, "General"}, {300, "Very long conference"}}));
  // "./" makes the reader write MYBBS.CNF into the current directory.
  ASSERT_TRUE(ReadControlFile(false, true, "./"));
  const PacketInfo& info = ThePacketInfo;
  std::string expected = LengthPrefixed("Test Board", 40) + LengthPrefixed("Somewhere", 40) +
                         LengthPrefixed("555-1234", 40) + LengthPrefixed("Sam Sysop", 40) +
                         LittleEndian(12345, 4) + LengthPrefixed("MYBBS", 8) +
                         LittleEndian(static_cast<uint32_t>(info.PacketDate), 4) +
                         LittleEndian(13 * 3600 + 45 * 60 + 10, 4) +
                         LengthPrefixed("JOHN DOE", 25) + LengthPrefixed("", 12) +
                         LengthPrefixed("WELCOME", 12) + LengthPrefixed("NEWS", 12) +
                         LengthPrefixed("GOODBYE", 12);
  ASSERT_EQ(expected.size(), kPacketInfoBlockSize);
  expected += LittleEndian(1, 2) + LittleEndian(1, 2) + LengthPrefixed("General", 10) +
              LittleEndian(300, 2) + LengthPrefixed("Very long ", 10);
  expected += LittleEndian(7, 2) + "General" + LittleEndian(20, 2) + "Very long conference";
  EXPECT_EQ(ReadFile("MYBBS.CNF"), expected);
}

TEST_F(ControlFileTest, ProfileModeReadsTheProfileAndMakesAnEmptyMessageFile) {
  WriteFile("CONTROL.DAT", ControlDat({{1, "Fidonet [FidoNet] General Chat"}, {32767, "Netmail"}}));
  ASSERT_TRUE(ReadControlFile(false, true, "./"));
  // Removing CONTROL.DAT and resetting the globals ensures that the next read can only be served
  // from the profile.
  std::filesystem::remove("CONTROL.DAT");
  const std::string profile = ReadFile("MYBBS.CNF");
  ReleaseConferenceTable();
  ThePacketInfo = PacketInfo();

  // Profile mode also creates an empty MESSAGES.DAT and gives the Replies entry 1000 message
  // slots, as checked below.
  ASSERT_TRUE(ReadControlFile(true, true, "MYBBS"));
  EXPECT_EQ(ConferenceTable[0]->Name, "Fidonet [FidoNet] General Chat");
  // A profile written before the whole names followed the records keeps the cut ones.
  WriteFile("MYBBS.CNF", profile.substr(0, kPacketInfoBlockSize + 2 + 2 * kProfileRecordSize));
  ReleaseConferenceTable();
  ASSERT_TRUE(ReadControlFile(true, true, "MYBBS"));
  // Without the trailing whole names, only the 10 characters kept in the record survive.
  EXPECT_EQ(ConferenceTable[0]->Name, "Fidonet [F");
  EXPECT_EQ(ThePacketInfo.BoardId, "MYBBS");
  EXPECT_EQ(ThePacketInfo.UserName, "JOHN DOE");
  EXPECT_EQ(LastConference, 1);
  EXPECT_EQ(ConferenceTable[1]->Number, 32767);
  EXPECT_EQ(ConferenceTable[-2]->Messages.size(), 1000u);
  EXPECT_TRUE(FileExists("MESSAGES.DAT"));
  EXPECT_EQ(ReadFile("MESSAGES.DAT"), "");
}

// Cut once inside the identity block and once inside the record list; both must be refused.
TEST_F(ControlFileTest, TruncatedProfileIsRefused) {
  WriteFile("CONTROL.DAT", ControlDat({{1, "General"}, {2, "Second"}}));
  ASSERT_TRUE(ReadControlFile(false, true, "./"));
  std::filesystem::remove("CONTROL.DAT");
  std::string profile = ReadFile("MYBBS.CNF");
  for (size_t size : {size_t{100}, kPacketInfoBlockSize + 2 + 13}) {
    WriteFile("MYBBS.CNF", profile.substr(0, size));
    EXPECT_FALSE(ReadControlFile(true, true, "MYBBS")) << size;
  }
}

// A profile that cannot be written is reported, but the packet still reads successfully.
TEST_F(ControlFileTest, ProfileThatCannotBeCreatedIsReportedAndThePacketOpens) {
  WriteFile("CONTROL.DAT", ControlDat({{1, "One"}}));
  EXPECT_TRUE(ReadControlFile(false, true, "no/such/dir/"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("~Could not create~no/such/dir/MYBBS.CNF"), std::string::npos);
}

}  // namespace
}  // namespace qwk::testing
