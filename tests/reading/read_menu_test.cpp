/*
 * Checks RunReadMenu, the packet's read menu, by queuing keys on the DialogTest fixture and
 * checking the screen between them. Each test fills the global packet and door information, works
 * in a fresh temporary directory and replaces the mail reader with a counter. TearDown undoes all
 * of this. Items whose files are absent are drawn in parentheses, ignore their keys and are passed
 * over by the highlight.
 */
#include "reading/read_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dates.h"
#include "platform/files.h"
#include "platform/temp_directory.h"
#include "qwk/door_info.h"
#include "qwk/packet_info.h"
#include "ui/dialog_test_support.h"

namespace reading {
namespace {

namespace key = platform::key;

// The read menu works on the current directory: each test runs in its own.
class ReadMenuTest : public ui::DialogTest {
 protected:
  // The start directory is saved before moving so that TearDown can return to it.
  void SetUp() override {
    ui::DialogTest::SetUp();
    platform::GetCurrentDirectory(startDirectory);
    platform::ChangeDirectory(dir.Path());
    qwk::ThePacketInfo = {};
    qwk::ThePacketInfo.BoardId = "MYBBS";
    qwk::ThePacketInfo.UserName = "JOHN DOE";
    qwk::ThePacketInfo.NewsFile = "NEWS.TXT";
    qwk::ThePacketInfo.PacketDate = platform::DayNumber(1992, 1, 4);
    qwk::ThePacketInfo.PacketTime = platform::TimeOfDay(14, 5, 0);
    qwk::TheDoorInfo = {};
    qwk::TheDoorInfo.DoorName = "MAILDOOR";
    qwk::TheDoorInfo.DoorVersion = "1.0";
    // Choosing Mail only increments mailRuns, so no mail window opens.
    SetMailRunner([this] { ++mailRuns; });
  }
  void TearDown() override {
    SetMailRunner(nullptr);
    platform::ChangeDirectory(startDirectory);
    ui::DialogTest::TearDown();
  }
  // Screen row of menu item i, and whether it is highlighted.
  static int ItemRow(int item) { return 12 + item; }
  // Items are Bulletins 0, News 1, Mail 2, Files 3 and Exit 4 in these tests.
  bool Highlighted(int item) const {
    return AttrAt(ItemRow(item), 13) == ui::TheSettings.colours.HIGHLIGHT;
  }

  testing_support::TempDirectory dir;
  std::string startDirectory;
  int mailRuns = 0;
};

// With no bulletins, news or file list, B, N, F and b change nothing. M runs mail once, and the
// highlight then skips Files and lands on Exit. Day 4 January 1992 prints as Sat Jan 04, and 14:05
// prints as " 2:05 pm".
TEST_F(ReadMenuTest, EmptyPacketBracketsItsItemsAndStartsOnMail) {
  keys.Then([&] {
    // The window's interior starts at screen column 5.
    EXPECT_EQ(Row(5).substr(11, 21), "Packet: MYBBS.QWK    ");
    EXPECT_EQ(Row(7).substr(13, 18), "Door: MAILDOOR 1.0");
    EXPECT_EQ(Row(9).substr(6, 29), "Packet Date: Sat Jan 04, 1992");
    EXPECT_EQ(Row(10).substr(6, 21), "Packet Time:  2:05 pm");
    EXPECT_NE(Row(ItemRow(0)).find(" (Bulletins) "), std::string::npos);
    EXPECT_NE(Row(ItemRow(1)).find(" (News) "), std::string::npos);
    EXPECT_NE(Row(ItemRow(3)).find(" (Files) "), std::string::npos);
    EXPECT_TRUE(Highlighted(2));
  });
  keys.Keys({'B', 'N', 'F', 'b'}).Then([&] {
    EXPECT_TRUE(Highlighted(2));
    EXPECT_EQ(mailRuns, 0);
  });
  keys.Key('M').Then([&] {
    EXPECT_EQ(mailRuns, 1);
    EXPECT_TRUE(Highlighted(4));  // Files is not available: on to Exit
  });
  keys.Key(key::kEnter);  // Exit
  RunReadMenu("MYBBS.QWK");
  EXPECT_LT(screen.Find("Read Menu").first, 0);
}

// NEWFILES.DAT makes Files available, so after mail the highlight waits on it. Enter shows the
// list, and Esc moves on to Exit. Lower-case m works like M.
TEST_F(ReadMenuTest, AfterMailTheHighlightStandsOnFiles) {
  dir.Write("NEWFILES.DAT", "new files\r\n");
  keys.Key('m').Then([&] { EXPECT_TRUE(Highlighted(3)); });
  keys.Key(key::kEnter).Then([&] { EXPECT_EQ(Row(1), "new files"); });
  keys.Key(key::kEsc).Then([&] { EXPECT_TRUE(Highlighted(4)); });
  keys.Key(key::kEsc);
  RunReadMenu("MYBBS.QWK");
}

// Enter on Bulletins opens a list titled Bulletins, and Enter there shows BLT-1. Esc then space
// shows BLT-2. Esc after the last bulletin closes the list and leaves the highlight on News.
TEST_F(ReadMenuTest, BulletinListViewsEachInTurnAndClosesAfterTheLast) {
  dir.Write("BLT-1", "first bulletin\r\n");
  dir.Write("BLT-2", "second bulletin\r\n");
  dir.Write("NEWS.TXT", "news\r\n");
  keys.Then([&] { EXPECT_TRUE(Highlighted(0)); });
  keys.Key(key::kEnter).Then([&] { EXPECT_NE(Row(4).find(" Bulletins "), std::string::npos); });
  keys.Key(key::kEnter).Then([&] { EXPECT_EQ(Row(1), "first bulletin"); });
  keys.Key(key::kEsc).Key(' ').Then([&] { EXPECT_EQ(Row(1), "second bulletin"); });
  keys.Key(key::kEsc).Then([&] {
    EXPECT_EQ(Row(4).find(" Bulletins "), std::string::npos);
    EXPECT_TRUE(Highlighted(1));  // News comes next
  });
  keys.Key(key::kEsc);
  RunReadMenu("MYBBS.QWK");
}

// NEWS.TXT exists one level up, but a news name that leads out of the current directory leaves
// News in parentheses.
TEST_F(ReadMenuTest, NewsNameReachingOutsideTheWorkDirectoryIsNotOffered) {
  dir.Write("NEWS.TXT", "news\r\n");
  platform::MakeDirectory("WORK");
  platform::ChangeDirectory("WORK");
  qwk::ThePacketInfo.NewsFile = "../NEWS.TXT";
  keys.Then([&] { EXPECT_NE(Row(ItemRow(1)).find(" (News) "), std::string::npos); });
  keys.Key(key::kEsc);
  RunReadMenu("MYBBS.QWK");
}

}  // namespace
}  // namespace reading
