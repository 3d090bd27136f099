/*
 * Checks how packet-directory rows are built, listed, sorted and drawn. Each test writes stamped
 * files and bookmark files into the fixture's scratch directory, calls ReadDirectory or PacketRow,
 * and compares the row names or the text PacketRowText draws for them. The shared fixture's SetUp
 * sorts by name and uses the dd-mm-yy date order, so rows come out in name order unless a test
 * changes PACKETSORT.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/packet_listing.h"
#include "flow/packet_rows.h"
#include "packet_window_test_support.h"

namespace flow {
namespace {

using PacketRowsTest = PacketWindowTest;

// Reduces rows to their names so a whole listing, including its order and the ".." and directory
// rows, can be compared in one expectation.
std::vector<std::string> Names(const std::vector<PacketListRow>& rows) {
  std::vector<std::string> names;
  for (const PacketListRow& row : rows) names.push_back(row.name);
  return names;
}

TEST_F(PacketRowsTest, RowShowsSizeDateTimeReadShareAndReplyMark) {
  const uint32_t stamp = Stamp(1991, 12, 31, 23, 59);
  struct Case {
    const char* name;
    std::string bookmarkFlags;  // "" for no bookmark file
    uint32_t bookmarkStamp;
    bool replyBeside;
    const char* text;
    bool isNew;
  };
  // Every packet is 1025 bytes, which the row shows as "2k": one byte over a kilobyte rounds up.
  // HALF has four flag bytes, of which the first two count as read, giving 2 of 4 = 50%. EMPTY's
  // bookmark file holds only the header, so 0% is shown, and the REP beside it adds the mark.
  const Case cases[] = {
      {"NEW.QWK", "", 0, false, "NEW.QWK          2k 31-12-91 23:59", true},
      // Messages read in their conference (1) or in Personal (2) count; replied (4) does not.
      {"HALF.QWK", std::string("\x01\x02\x04\x00", 4), stamp, false,
       "HALF.QWK         2k 31-12-91 23:59  50%", false},
      {"EMPTY.QWK", "", stamp, true, "EMPTY.QWK        2k 31-12-91 23:59   0% REP", false},
      // A bookmark file of an earlier packet of the same name: the packet is new.
      {"OLD.QWK", "\x01", Stamp(1991, 12, 30, 23, 59), false, "OLD.QWK          2k 31-12-91 23:59",
       true},
  };
  // The scratch directory is shared across cases, so each case uses its own packet name to keep
  // its bookmark and reply files apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = BaseName(c.name);
    WriteFile(c.name, 1025, stamp);
    // A zero stamp is what leaves the bookmark file out; EMPTY passes empty flags with a real
    // stamp and so still gets a header-only bookmark file.
    if (c.bookmarkStamp != 0) WriteBookmarks(base + ".QXB", c.bookmarkFlags, c.bookmarkStamp);
    if (c.replyBeside) WriteFile(base + ".REP", 10, stamp);
    const PacketListRow row = PacketRow(dir.Path() + "/", {c.name, 1025, stamp, false});
    EXPECT_EQ(ui::TrimRight(PacketRowText(row, kPacketNameColumns)), c.text);
    // The trimmed text is compared exactly; the untrimmed text is checked separately so padding
    // never pushes a row past 43 columns.
    EXPECT_LE(PacketRowText(row, kPacketNameColumns).size(), 43u);
    EXPECT_EQ(row.isNew, c.isNew);
  }
}

// The reply file sits in the REP directory rather than beside the packet, and its base name MYBBS
// matches the packet although the packet's extension is QW1.
TEST_F(PacketRowsTest, ReplyPacketInTheRepDirectoryMarksTheRow) {
  std::filesystem::create_directory(dir / "REPLIES");
  WriteFile("REPLIES/MYBBS.REP", 10, Stamp(1992, 1, 1, 8, 0));
  ui::TheSettings.REP = dir / "REPLIES";
  const PacketListRow row = PacketRow(dir.Path() + "/", {"MYBBS.QW1", 10, Stamp(1992, 1, 1, 8, 0), false});
  // Column 40 is where the reply mark starts, after the name, size, date, time and share columns.
  EXPECT_EQ(PacketRowText(row, kPacketNameColumns).substr(40), "REP");
}

// Only the two Q-extension packets are listed. REP, QXB, QX and TXT files are left out, and the
// ".." row and the subdirectory follow the packets. With 120 more packets written, the listing is
// cut at kMaxPacketRows instead of growing.
TEST_F(PacketRowsTest, ListingTakesQAnyExtensionThenDirectoriesAndStopsAtOneHundred) {
  WriteFile("MYBBS.QW1", 10, Stamp(1992, 1, 1, 8, 0));
  WriteFile("MYBBS.QWK", 10, Stamp(1992, 1, 1, 8, 0));
  WriteFile("MYBBS.REP", 10, Stamp(1992, 1, 1, 8, 0));
  // The reader's own files match the pattern but are no packets.
  WriteBookmarks("MYBBS.QXB", "", Stamp(1992, 1, 1, 8, 0));
  WriteFile("CONFIG.QX", 10, Stamp(1992, 1, 1, 8, 0));
  WriteFile("NOTES.TXT", 10, Stamp(1992, 1, 1, 8, 0));
  std::filesystem::create_directory(dir / "SUB");
  std::vector<PacketListRow> rows;
  ASSERT_EQ(ReadDirectory(QwkListing(), rows), 0);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"MYBBS.QW1", "MYBBS.QWK", "..", "SUB"}));
  EXPECT_EQ(rows[3].details.substr(0, 7), "<dir>  ");

  for (int i = 0; i < 120; ++i) {
    WriteFile("P" + std::to_string(100 + i) + ".QWK", 1, Stamp(1992, 1, 1, 8, 0));
  }
  ASSERT_EQ(ReadDirectory(QwkListing(), rows), 0);
  EXPECT_EQ(rows.size(), static_cast<size_t>(kMaxPacketRows));
}

// A name is listed when its extension is Q plus exactly two characters, in any case, even with
// blanks or extra dots in the name. Hidden names, the reader's QXB files, REP files and longer
// extensions are refused.
TEST_F(PacketRowsTest, ListsEveryNameEndingInQAndTwoCharactersInAnyCase) {
  const struct {
    const char* name;
    bool listed;
  } cases[] = {
      {"MYBBS (1).QWK", true}, {"longboardname.qwk", true}, {"a.b.Q01", true},
      {"MYBBS.QXB", false},    {"CONFIG.QX", false},        {"MYBBS.QWKX", false},
      {".hidden.QWK", false},  {"MYBBS.REP", false},
  };
  for (const auto& c : cases) {
    WriteFile(c.name, 10, Stamp(1992, 1, 1, 8, 0));
    EXPECT_EQ(IsListedPacketName(QwkListing(), c.name), c.listed) << c.name;
  }
  std::vector<PacketListRow> rows;
  ASSERT_EQ(ReadDirectory(QwkListing(), rows), 0);
  // The names sort without regard to case (a, l, M), and ".." comes last.
  ASSERT_EQ(Names(rows), (std::vector<std::string>{"a.b.Q01", "longboardname.qwk", "MYBBS (1).QWK", ".."}));
  // The name column fits the longest name, within the room the screen has.
  const size_t columns = PacketNameColumns(rows, 48);
  // 18 is the 17 characters of "longboardname.qwk" plus one blank, which fits within the 48
  // columns offered.
  EXPECT_EQ(columns, 18u);
  EXPECT_EQ(PacketRowText(rows[1], columns).substr(0, 18), "longboardname.qwk ");
  EXPECT_EQ(PacketRowText(rows[2], columns).substr(0, 18), "MYBBS (1).QWK     ");
  // Where there is no room, names keep their start and extension.
  EXPECT_EQ(PacketNameColumns(rows, 10), kPacketNameColumns);
  // With 13 columns, a name too long for them keeps its first seven characters, then "~" and the
  // extension, so "longboardname.qwk" is drawn as "longboa~.qwk".
  EXPECT_EQ(PacketRowText(rows[1], 13).substr(0, 13), "longboa~.qwk ");
  EXPECT_EQ(PacketRowText(rows[2], 13).substr(0, 13), "MYBBS (~.QWK ");
}

TEST_F(PacketRowsTest, MissingDirectoryGivesAnEmptyListing) {
  ui::TheSettings.QWK = dir / "GONE";
  std::vector<PacketListRow> rows;
  // A directory that cannot be read returns 3 and leaves the row vector empty, with no ".." row
  // either.
  EXPECT_EQ(ReadDirectory(QwkListing(), rows), 3);
  EXPECT_TRUE(rows.empty());
}

TEST_F(PacketRowsTest, PacketSortSettingIsOneBasedNoneNameDate) {
  WriteFile("A.QWK", 10, Stamp(1990, 1, 1, 0, 0));
  WriteFile("C.QWK", 10, Stamp(1992, 1, 1, 0, 0));
  WriteFile("b.QWK", 10, Stamp(1991, 1, 1, 0, 0));
  struct Case {
    int setting;
    std::vector<std::string> names;
  };
  // The setting counts from 1. None keeps the byte order of the names, which puts uppercase C
  // before lowercase b. Name ignores case. Date puts 1992, 1991 and 1990 in that order. 7 matches
  // no order and falls back to None.
  const Case cases[] = {
      {1, {"A.QWK", "C.QWK", "b.QWK", ".."}},  // None: as found, in byte order of the names
      {2, {"A.QWK", "b.QWK", "C.QWK", ".."}},  // Name
      {3, {"C.QWK", "b.QWK", "A.QWK", ".."}},  // Date, newest first
      {7, {"A.QWK", "C.QWK", "b.QWK", ".."}},  // what an invalid value leaves: as found
  };
  for (const Case& c : cases) {
    ui::TheSettings.PACKETSORT = static_cast<uint8_t>(c.setting);
    std::vector<PacketListRow> rows;
    ReadDirectory(QwkListing(), rows);
    EXPECT_EQ(Names(rows), c.names) << "PACKETSORT " << c.setting;
  }
}

TEST_F(PacketRowsTest, SortsByNameOrNewestFirstWithPacketsBeforeDirectories) {
  WriteFile("B.QWK", 10, Stamp(1992, 1, 1, 0, 5));
  WriteFile("A.QWK", 10, Stamp(1991, 12, 31, 23, 59));
  WriteFile("C.QWK", 10, Stamp(1991, 12, 31, 12, 0));
  std::filesystem::create_directory(dir / "SUB");
  // The directory is stamped far newer than any packet, to show that a date sort still keeps it
  // below every packet.
  ASSERT_EQ(platform::SetFileStamp(dir / "SUB", Stamp(2020, 1, 1, 0, 0)), 0);
  std::vector<PacketListRow> rows;
  ui::TheSettings.PACKETSORT = 3;  // Date
  ReadDirectory(QwkListing(), rows);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(Names(rows)[0], "B.QWK");
  // The date column starts at column 20 and follows the dd-mm-yy order set in SetUp.
  EXPECT_EQ(PacketRowText(rows[0], kPacketNameColumns).substr(20, 8), "01-01-92");
  EXPECT_EQ(Names(rows)[1], "A.QWK");
  EXPECT_EQ(Names(rows)[2], "C.QWK");
  EXPECT_EQ(rows[3].kind, PacketRowKind::kDirectory);

  // Re-sorting the rows already read needs no second read of the directory, and the directory row
  // stays last here too.
  SortPacketRows(rows, kSortByName);
  EXPECT_EQ(Names(rows)[0], "A.QWK");
  EXPECT_EQ(Names(rows)[1], "B.QWK");
  EXPECT_EQ(Names(rows)[2], "C.QWK");
  EXPECT_EQ(rows[3].kind, PacketRowKind::kDirectory);
}

// ExpandPath drops "." parts and doubled slashes and resolves "..", never climbing above "/". A
// trailing "..", with or without a slash, gives a path ending in "/", and wildcard patterns pass
// through unchanged.
TEST(ExpandPathTest, ResolvesDotsAndKeepsTheTrailingSlash) {
  const struct {
    const char* path;
    const char* expanded;
  } cases[] = {
      {"/home/u/qwk/", "/home/u/qwk/"},
      {"/home/u/qwk/../", "/home/u/"},
      {"/home/u/qwk/..", "/home/u/"},
      {"/home/./u//qwk/????????.Q??", "/home/u/qwk/????????.Q??"},
      {"/../", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandPath(c.path), c.expanded) << c.path;
  std::string current;
  ASSERT_EQ(platform::GetCurrentDirectory(current), 0);
  // A relative path is resolved against the current directory, so "x/" must expand the same as its
  // absolute form.
  EXPECT_EQ(ExpandPath("x/"), ExpandPath(current + "/x/"));
}

}  // namespace
}  // namespace flow
