/*
 * Drives the packet window with scripted keys and checks the screen and the files left behind.
 * Each test writes packets and bookmark files, queues keys and Then checks on the keyboard, and
 * only afterwards calls PacketWindow, which uses up the script until Esc closes the window; each
 * check runs between two keys, against the screen as it is at that moment. Opening a packet only
 * records "path|packer" in opened and runs onOpen, so ReadToTheEnd stands in for reading by
 * writing the bookmark file that a finished read leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/packet_listing.h"
#include "packet_window_test_support.h"
#include "platform/keys.h"
#include "platform/utf8_locale.h"

namespace flow {
namespace {

namespace key = platform::key;
using platform::KeyCode;

// The window's commands are on Alt letters: D deletes, O opens the sort menu, R renames and U
// marks a packet unread.
const KeyCode kAltD = key::AltLetter('D');
const KeyCode kAltO = key::AltLetter('O');
const KeyCode kAltR = key::AltLetter('R');
const KeyCode kAltU = key::AltLetter('U');

class PacketWindowFlowTest : public PacketWindowTest {
 protected:
  // Every packet in these tests shares one stamp, so the rows show "31-12-91 10:30" and bookmark
  // files written with the same stamp belong to the current packet, not an earlier one.
  void SetUp() override {
    PacketWindowTest::SetUp();
    packetStamp = Stamp(1991, 12, 31, 10, 30);
  }

  // Reading a packet to the end leaves a bookmark file stamped like the packet (and
  // the board's texts on the status line).
  void ReadToTheEnd(const std::string& bookmarkName) {
    // The bookmark file gets the packet's own stamp, so the row counts it toward the share read,
    // shown later as 100%. The status text it writes lets the test check that the window puts its
    // own status line back after the packet closes.
    onOpen = [this, bookmarkName](const std::string&) {
      WriteBookmarks(bookmarkName, "\x01\x03\x02", packetStamp);
      ui::ShowStatusText(0, " MYBBS | Personal");
    };
  }

  uint32_t packetStamp = 0;
};

// After the open, the selection moves to the next row. Tab then skips the packet that was read,
// and stops on it again once Alt-U has deleted its bookmark file.
TEST_F(PacketWindowFlowTest, ReadPacketShowsItsShareAndMarkedUnreadItIsNewAgain) {
  WriteFile("A.QWK", 100, packetStamp);
  WriteFile("MYBBS.QWK", 100, packetStamp);
  ReadToTheEnd("MYBBS.QXB");
  keys.Then([&] {
        EXPECT_EQ(ui::TrimRight(ListRow(0)), "A.QWK            1k 31-12-91 10:30");
        EXPECT_TRUE(Highlighted(0));
        EXPECT_NE(screen.Find(" Packets "), std::make_pair(-1, -1));
        EXPECT_EQ(screen.RowText(24).substr(0, 19), " ORVO Version 2.1a ");
      })
      .Keys({key::kDown, key::kEnter})
      .Then([&] {
        // The packer part after "|" is empty because the window passes none for a plain QWK file.
        EXPECT_EQ(opened, std::vector<std::string>{dir / "MYBBS.QWK" + "|"});
        EXPECT_EQ(ui::TrimRight(ListRow(1)), "MYBBS.QWK        1k 31-12-91 10:30 100%");
        EXPECT_TRUE(Highlighted(2)) << "the selection moves down one row";
        EXPECT_EQ(screen.RowText(24).substr(0, 19), " ORVO Version 2.1a ");
      })
      // Tab no longer stops on the packet that was read.
      .Keys({key::kHome, key::kWaitKeyTab})
      .Then([&] { EXPECT_TRUE(Highlighted(0)); })
      .Keys({key::kDown, kAltU})
      .Then([&] { Where("Do you want to mark this packet as unread?"); })
      .Key('Y')
      .Then([&] {
        EXPECT_FALSE(Exists("MYBBS.QXB"));
        EXPECT_EQ(ui::TrimRight(ListRow(1)), "MYBBS.QWK        1k 31-12-91 10:30");
      })
      .Keys({key::kHome, key::kWaitKeyTab})
      .Then([&] { EXPECT_TRUE(Highlighted(1)); })
      .Key(key::kEsc);
  // Runs the window loop, which consumes all the keys queued above and returns at the final Esc.
  PacketWindow();
}

// On the ".." row neither Alt-D nor Alt-U opens a question. On a packet, Alt-D removes the packet
// and its bookmark file, and the row list closes up so ".." moves to row 0.
TEST_F(PacketWindowFlowTest, DeleteRemovesPacketBookmarksAndRowButNotOnDirectories) {
  WriteFile("MYBBS.QWK", 100, packetStamp);
  WriteBookmarks("MYBBS.QXB", "\x01", packetStamp);
  keys.Keys({key::kDown, kAltD, kAltU})  // ".." row: both ignored
      .Then([&] { EXPECT_EQ(screen.Find("Do you want"), std::make_pair(-1, -1)) << screen.Dump(); })
      .Keys({key::kHome, kAltD})
      .Then([&] { Where("Do you want to delete this packet?"); })
      .Key('Y')
      .Then([&] {
        EXPECT_FALSE(Exists("MYBBS.QWK"));
        EXPECT_FALSE(Exists("MYBBS.QXB"));
        EXPECT_EQ(ui::TrimRight(ListRow(0)).substr(0, 2), "..");
      })
      .Key(key::kEsc);
  PacketWindow();
}

// One rename attempt: the name typed into the "New name:" field, the files expected to exist or be
// gone afterwards, and the box expected after Enter with the key that answers it. answer is 0 when
// no box is expected.
struct RenameCase {
  const char* typed;
  std::vector<std::string> present;
  std::vector<std::string> absent;
  const char* box;  // text of the box shown after Enter, or nullptr
  KeyCode answer;   // the key that closes it
};

// Renaming keeps the bookmarks with the packet's base name. A name without an extension gets the
// packet's one, and a name that keeps the base name leaves MYBBS.QXB in place.
TEST_F(PacketWindowFlowTest, RenameMovesTheBookmarksWithTheBaseName) {
  const RenameCase cases[] = {
      {"OTHER", {"OTHER.QWK", "OTHER.QXB"}, {"MYBBS.QWK", "MYBBS.QXB"}, nullptr, 0},
      {"MYBBS.QW1", {"MYBBS.QW1", "MYBBS.QXB"}, {"MYBBS.QWK"}, nullptr, 0},
      // TAKEN.QWK is there already: nothing moves.
      {"TAKEN", {"MYBBS.QWK", "MYBBS.QXB", "TAKEN.QWK"}, {}, "Possibly duplicate file name", key::kEnter},
      // A name that would leave the directory or hide the packet is refused.
      {"../UP", {"MYBBS.QWK", "MYBBS.QXB"}, {"../UP", "../UP.QWK", "..QXB"}, "cannot hold", key::kEnter},
      {".HIDDEN", {"MYBBS.QWK", "MYBBS.QXB"}, {".HIDDEN", ".HIDDEN.QWK"}, "cannot hold", key::kEnter},
      // A name the list will not show needs a yes.
      {"NOTES.TXT", {"MYBBS.QWK", "MYBBS.QXB"}, {"NOTES.TXT"}, "will not be shown in the packet list", 'n'},
      {"NOTES.TXT", {"NOTES.TXT", "NOTES.QXB"}, {"MYBBS.QWK"}, "will not be shown in the packet list", 'y'},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // The cases share the scratch directory, so it is emptied before each one, leaving only the
    // files that case writes.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      std::filesystem::remove(entry.path());
    }
    WriteFile("MYBBS.QWK", 100, packetStamp);
    WriteBookmarks("MYBBS.QXB", "\x01", packetStamp);
    // TAKEN.QWK is written only for the duplicate-name case, so no other case finds a clash.
    if (c.box != nullptr && std::string(c.typed) == "TAKEN") WriteFile("TAKEN.QWK", 100, Stamp(1990, 1, 1, 0, 0));
    keys.Key(kAltR)
        .Then([&] {
          auto [row, col] = Where("New name:");
          // The field starts 10 columns right of its label and is filled with the current name,
          // padded to the field's 13 columns.
          EXPECT_EQ(screen.RowText(row).substr(col + 10, 13), "MYBBS.QWK    ");
        })
        .Type(c.typed)
        .Key(key::kEnter);
    if (c.box != nullptr) {
      keys.Then([&] { Where(c.box); }).Key(c.answer);
    }
    keys.Key(key::kEsc);
    PacketWindow();
    for (const std::string& name : c.present) EXPECT_TRUE(Exists(name)) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(Exists(name)) << name;
  }
}

// With RENAME set, closing a packet after reading asks for a new name at once, and the bookmark
// file written during the read follows the packet to DONE.QXB.
TEST_F(PacketWindowFlowTest, RenameSettingAsksForANameAfterReading) {
  ui::TheSettings.RENAME = true;
  WriteFile("MYBBS.QWK", 100, packetStamp);
  ReadToTheEnd("MYBBS.QXB");
  keys.Key(key::kEnter)
      .Then([&] { Where("New name:"); })
      .Type("DONE")
      .Key(key::kEnter)
      .Then([&] { EXPECT_EQ(ListRow(0).substr(0, 10), "DONE.QWK  "); })
      .Key(key::kEsc);
  PacketWindow();
  EXPECT_TRUE(Exists("DONE.QXB"));
}

// File names are UTF-8 on disk and CP437 on the screen: "\xC3\x84" is a UTF-8 Ä, "\x8E" a
// CP437 one.
TEST_F(PacketWindowFlowTest, Utf8NamesAreShownAndTypedAsTheLocaleSpellsThem) {
  // Ü in the folder name shows the title converting the path to CP437 too.
  testing_support::Utf8Locale utf8;
  const std::string folder = "Pakete-\xC3\x9C/";  // Ü
  std::filesystem::create_directory(dir / folder);
  ui::TheSettings.QWK = dir / folder;
  WriteFile(folder + "\xC3\x84rger.QWK", 100, packetStamp);
  WriteFile(folder + "Gr\xC3\xB6\xC3\x9F" "enwahnsinn.QWK", 100, packetStamp);  // Größenwahnsinn
  WriteFile(folder + "\xE7\x94\xA8.QWK", 100, packetStamp);  // a CJK name CP437 cannot show
  keys.Then([&] {
        // The name column is as wide as the longest name shows, counted in characters.
        EXPECT_EQ(ListRow(0).substr(0, 19), "?.QWK              ");
        EXPECT_EQ(ListRow(1).substr(0, 19), "Gr\x94\xE1" "enwahnsinn.QWK ");
        EXPECT_EQ(ListRow(2).substr(0, 19), "\x8Erger.QWK          ");
        Where(" " + dir.Path() + "/Pakete-\x9A/ ");
      })
      // Unchanged fields give the names back whole and byte for byte: nothing is renamed.
      .Keys({kAltR, key::kEnter})
      .Keys({key::kDown, kAltR, key::kEnter})
      .Keys({key::kDown, kAltR})
      .Then([&] {
        auto [row, col] = Where("New name:");
        EXPECT_EQ(screen.RowText(row).substr(col + 10, 13), "\x8Erger.QWK    ");
      })
      .Type("\x9A" "ber")  // Über
      .Key(key::kEnter)
      .Then([&] { Where("\x9A" "ber.QWK      "); })
      .Key(key::kEsc);
  PacketWindow();
  EXPECT_TRUE(Exists(folder + "\xC3\x9C" "ber.QWK"));
  EXPECT_FALSE(Exists(folder + "\xC3\x84rger.QWK"));
  EXPECT_TRUE(Exists(folder + "\xE7\x94\xA8.QWK"));
  EXPECT_TRUE(Exists(folder + "Gr\xC3\xB6\xC3\x9F" "enwahnsinn.QWK"));
  EXPECT_FALSE(Exists(folder + "?.QWK"));
}

// "MYBBS (1).QWK" is 13 characters and needs one more column than the usual name column, so each
// row grows from 43 to 44 columns and the size column moves right by one.
TEST_F(PacketWindowFlowTest, NamesLongerThanTheColumnWidenTheListSoEachIsWhole) {
  WriteFile("MYBBS (1).QWK", 100, packetStamp);
  WriteFile("MYBBS (2).QWK", 100, packetStamp);
  keys.Then([&] {
        EXPECT_EQ(ui::TrimRight(ListRow(0)), "MYBBS (1).QWK     1k 31-12-91 10:30");
        EXPECT_EQ(ui::TrimRight(ListRow(1)), "MYBBS (2).QWK     1k 31-12-91 10:30");
        EXPECT_EQ(ListRow(0).size(), 44u);
      })
      .Key(key::kEsc);
  PacketWindow();
}

// Down then Enter in the sort menu picks the date order, newest first, which puts B before A. The
// setting stays on name order, so the choice lasts only for this listing.
TEST_F(PacketWindowFlowTest, SortMenuReordersByNameOrDateWithTheCountryOrder) {
  WriteFile("A.QWK", 100, Stamp(1991, 12, 31, 10, 30));
  WriteFile("B.QWK", 100, Stamp(1992, 1, 1, 9, 0));
  keys.Then([&] { EXPECT_EQ(ListRow(0).substr(0, 5), "A.QWK"); })
      .Key(kAltO)
      .Then([&] { Where(" Packet sort "); })
      .Keys({key::kDown, key::kEnter})
      .Then([&] {
        EXPECT_EQ(ListRow(0).substr(0, 34), "B.QWK            1k 01-01-92 09:00");
        EXPECT_EQ(ListRow(1).substr(0, 34), "A.QWK            1k 31-12-91 10:30");
      })
      .Key(key::kEsc);
  PacketWindow();
  EXPECT_EQ(ui::TheSettings.PACKETSORT, kSortByName) << "the setting itself stays";
}

TEST_F(PacketWindowFlowTest, DirectoryRowsMoveAroundKeepingThePatterns) {
  std::filesystem::create_directory(dir / "SUB");
  WriteFile("SUB/INNER.QW2", 100, packetStamp);
  WriteFile("SUB/NOTE.TXT", 100, packetStamp);
  WriteFile("TOP.QWK", 100, packetStamp);
  keys.Keys({key::kEnd, key::kEnter})
      .Then([&] {
        EXPECT_EQ(ListRow(0).substr(0, 9), "INNER.QW2");
        EXPECT_EQ(ListRow(1).substr(0, 2), "..");
        Where(" " + dir / "SUB/ ");
      })
      .Keys({key::kDown, key::kEnter})
      .Then([&] { EXPECT_EQ(ListRow(0).substr(0, 7), "TOP.QWK"); })
      .Key(key::kEsc);
  PacketWindow();
}

// SUB is removed after the list is drawn, so entering it fails. After the box is closed, the old
// rows and title stay.
TEST_F(PacketWindowFlowTest, DirectoryThatCannotBeReadKeepsTheOldListing) {
  std::filesystem::create_directory(dir / "SUB");
  WriteFile("TOP.QWK", 100, packetStamp);
  keys.Then([&] { std::filesystem::remove(dir / "SUB"); })
      .Keys({key::kEnd, key::kEnter})
      .Then([&] { Where("Could not read"); })
      .Key(key::kEnter)
      .Then([&] {
        EXPECT_EQ(ListRow(0).substr(0, 7), "TOP.QWK");
        Where(" " + dir.Path() + "/ ");
      })
      .Key(key::kEsc);
  PacketWindow();
}

// A directory without packets says so and where to change it, in a row that cannot be chosen.
TEST_F(PacketWindowFlowTest, DirectoryWithoutPacketsShowsAHint) {
  WriteFile("NOTE.TXT", 100, packetStamp);
  keys.Then([&] { Where("No packets here (Alt-C, Directories: QWK)"); })
      .Keys({key::kEnd, kAltD})  // the last row that can be chosen is "..", and it stays
      .Then([&] { Where("No packets here"); })
      .Key(key::kEsc);
  PacketWindow();
  EXPECT_TRUE(opened.empty());
}

// A QWK directory that is not there is told, and the list says so instead of "No packets".
TEST_F(PacketWindowFlowTest, MissingQwkDirectoryIsReported) {
  // The window first reports the missing directory in a box. The list then shows a hint row
  // instead of "No packets here", and Enter, Alt-D and Alt-R there open nothing before Esc closes
  // the window.
  ui::TheSettings.QWK = dir / "GONE";
  keys.Then([&] {
        Where("The QWK directory");
        Where("/GONE/");
        Where("does not exist.");
      })
      .Key(key::kEnter)
      .Then([&] {
        Where("No such directory (Alt-C, Directories: QWK)");
        EXPECT_LT(screen.Find("No packets here").first, 0);
      })
      .Keys({key::kEnter, kAltD, kAltR, key::kEsc});
  PacketWindow();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace flow
