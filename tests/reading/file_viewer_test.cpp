/*
 * Tests for the file viewer, driven through a dialog test fixture. Each test queues keys, clicks
 * and `Then` checks on `keys` before calling `FileViewer`, which runs them against the drawn
 * screen and returns once a key closes it. The cases cover colour codes, width at 132 columns,
 * find next and find last, paging, mouse clicks, and saving to a file. Every file is written into
 * a per-test temporary directory.
 */
#include "reading/file_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/temp_directory.h"
#include "reading/viewer_output.h"
#include "ui/dialog_test_support.h"

namespace reading {
namespace {

namespace key = platform::key;

class FileViewerTest : public ui::DialogTest {
 protected:
  // Every call writes the same name, VIEW.TXT, so a later call replaces the earlier contents.
  std::string Make(const std::string& contents) {
    dir.Write("VIEW.TXT", contents);
    return dir / "VIEW.TXT";
  }
  ui::Attr Highlight() const { return ui::TheSettings.colours.HIGHLIGHT; }

  testing_support::TempDirectory dir;
};

TEST_F(FileViewerTest, ShowsAtSignAndAnsiColoursCarriedToTheNextLine) {
  // The attribute set by `@X1F` shows on row 1, and the one set by the escape sequence on row 2
  // still holds on row 3, which has no code of its own.
  const std::string path = Make("@X1FHello@07@\r\n\x1b[1;31mRed\r\nnext\r\n");
  keys.Then([&] {
    EXPECT_EQ(Row(0).substr(0, 13), "\xCD View File \xCD");
    EXPECT_EQ(Row(1), "Hello");
    EXPECT_EQ(AttrAt(1, 0), 0x1F);
    EXPECT_EQ(AttrAt(2, 0), 0x0C);
    EXPECT_EQ(Row(3), "next");
    EXPECT_EQ(AttrAt(3, 0), 0x0C);
  });
  keys.Key(key::kEsc);
  // The second argument allows S and P; with true here the viewer returns 0 after Esc and clears
  // `ui::FileViewerOpen`.
  EXPECT_EQ(FileViewer(path, true), 0);
  EXPECT_FALSE(ui::FileViewerOpen);
}

// At 132 columns a plain text file takes the width, a file with colour codes stays 80 wide.
TEST_F(FileViewerTest, PlainTextUsesTheWidthAndColourScreensStayEightyWide) {
  UseScreen(43, 132);
  const std::string line(120, 'p');
  const std::string plain = Make(line + "\r\n");
  keys.Then([&] {
    EXPECT_EQ(Row(1), line);
    // The 120 characters fit in one row of the 132-column screen, so nothing wraps.
    EXPECT_EQ(Row(2), "");
    EXPECT_EQ(CharAt(0, 79), 0xCD);  // the title rule goes on past 80 columns
    EXPECT_EQ(CharAt(0, 130), 'T');  // to the name at the right edge
  });
  keys.Key(key::kEsc);
  EXPECT_EQ(FileViewer(plain, true), 0);

  dir.Write("ART.ANS", "\x1b[1;31m" + line + "\r\n");
  keys.Then([&] {
    // The same 120 characters in a colour file wrap at 80: a row of 80, then a row of 40.
    EXPECT_EQ(Row(1), std::string(80, 'p'));
    EXPECT_EQ(Row(2), std::string(40, 'p'));
  });
  keys.Key(key::kEsc);
  EXPECT_EQ(FileViewer(dir / "ART.ANS", true), 0);
}

TEST_F(FileViewerTest, MissingFileReturnsItsIoResult) {
  // No screen is opened; the failed open's result is returned as it is.
  EXPECT_EQ(FileViewer(dir / "NONE.TXT", true), 2);
}

TEST_F(FileViewerTest, FindThenNextAndLastCentreTheFoundLineInHighlight) {
  std::string text;
  for (int line = 0; line < 60; ++line) {
    text += "line " + std::to_string(line) + (line == 5 || line == 30 || line == 50 ? " apple" : "") + "\r\n";
  }
  const std::string path = Make(text);
  // Screen row of the found line once centred in the 23-row page: 1 + 23 / 2.
  const int middle = 12;
  keys.Key('F').Type("apple").Key(key::kEnter).Then([&] {
    EXPECT_EQ(Row(6), "line 5 apple");
    EXPECT_EQ(AttrAt(6, 0), Highlight());
    EXPECT_NE(AttrAt(7, 0), Highlight());
  });
  keys.Key('N').Then([&] {
    EXPECT_EQ(Row(middle), "line 30 apple");
    EXPECT_EQ(AttrAt(middle, 0), Highlight());
  });
  keys.Key('N').Then([&] { EXPECT_EQ(Row(middle), "line 50 apple"); });
  keys.Key('L').Then([&] {
    EXPECT_EQ(Row(middle), "line 30 apple");
    EXPECT_EQ(AttrAt(middle, 79), Highlight());
  });
  keys.Key('L').Key('L').Then([&] { EXPECT_GE(screen.Find("String not found").first, 0); });
  keys.Key(key::kEnter).Then([&] { EXPECT_NE(AttrAt(6, 0), Highlight()); });
  keys.Key(key::kEsc);
  FileViewer(path, true);
}

// A line of 480 characters shows as six rows; a hit belongs to the row where it starts,
// also when it runs on into the next row, and N never finds it again from a later row.
TEST_F(FileViewerTest, EachHitOnALongLineIsFoundOnceInTheRowWhereItStarts) {
  std::string line(480, 'x');
  // 100 / 80 puts this hit in the line's second row (screen row 2), and 318 / 80 puts the next in
  // its fourth (screen row 4), even though that one runs past column 320.
  line.replace(100, 5, "apple");
  line.replace(318, 5, "Apple");
  const std::string path = Make(line + "\r\n");
  keys.Key('F').Type("apple").Key(key::kEnter).Then([&] {
    EXPECT_EQ(AttrAt(2, 0), Highlight());
    EXPECT_NE(AttrAt(1, 0), Highlight());
  });
  keys.Key('N').Then([&] {
    EXPECT_EQ(AttrAt(4, 0), Highlight());
    EXPECT_NE(AttrAt(3, 0), Highlight());
    EXPECT_NE(AttrAt(5, 0), Highlight());
  });
  keys.Key('N').Then([&] { EXPECT_GE(screen.Find("String not found").first, 0); });
  // After the failed N, L finds the 318 hit again before going back to the 100 one.
  keys.Key(key::kEnter).Key('L').Then([&] { EXPECT_EQ(AttrAt(4, 0), Highlight()); });
  keys.Key('L').Then([&] { EXPECT_EQ(AttrAt(2, 0), Highlight()); });
  keys.Key(key::kEsc);
  FileViewer(path, true);
}

TEST_F(FileViewerTest, EscStopsALongSearchAndKeepsThePage) {
  const std::string path = Make(std::string(600 * 1024, 'x') + "NEEDLE\r\n");
  bool stopped = false;
  // The Esc queued just after Enter stops the scan of the 600 KiB before NEEDLE, so no box shows
  // and the page stays at the top.
  keys.Key('F').Type("needle").Keys({key::kEnter, key::kEsc}).Then([&] {
    stopped = true;
    EXPECT_EQ(screen.Find("String not found").first, -1);
    EXPECT_EQ(Row(1), std::string(80, 'x'));
    EXPECT_NE(AttrAt(1, 0), Highlight());
  });
  keys.Key(key::kEsc);
  FileViewer(path, true);
  EXPECT_TRUE(stopped);
}

TEST_F(FileViewerTest, PagingKeysAndSpaceClosingAtTheEnd) {
  std::string text;
  for (int line = 0; line < 50; ++line) text += "row " + std::to_string(line) + "\r\n";
  const std::string path = Make(text);
  // With a page of 23 rows (0 to 22), PgDn moves the top by 22, so the last line stays in view;
  // Space also steps 0, 22, 44.
  keys.Key(key::kPgDn).Then([&] { EXPECT_EQ(Row(1), "row 22"); });
  keys.Key(key::kEnd).Then([&] { EXPECT_EQ(Row(23), "row 49"); });
  keys.Key(key::kUp).Then([&] { EXPECT_EQ(Row(1), "row 26"); });
  keys.Key(key::kHome).Key(' ').Key(' ').Then([&] { EXPECT_EQ(Row(1), "row 44"); });
  keys.Key(' ');  // nothing further down: closes
  FileViewer(path, true);
}

TEST_F(FileViewerTest, ClicksPageByScreenHalfAndCloseAtTheEnd) {
  std::string text;
  for (int line = 0; line < 30; ++line) text += "row " + std::to_string(line) + "\r\n";
  const std::string path = Make(text);
  const auto left = platform::MouseButton::Left;
  // Clicks with 20 page down and with 3 page up by half the screen; 30 rows need only two pages.
  keys.Click(left, 20, 5).Then([&] { EXPECT_EQ(Row(1), "row 22"); });
  keys.Click(left, 3, 5).Then([&] { EXPECT_EQ(Row(1), "row 0"); });
  // From top 22, rows 22 to 29 are all shown, so the second click cannot page and closes the
  // viewer.
  keys.Click(left, 20, 5).Press(left, 20, 5);  // the second cannot page: closes
  FileViewer(path, true);
}

TEST_F(FileViewerTest, SaveAndPrintAreIgnoredWithoutSaving) {
  const std::string path = Make("text\r\n");
  // With saving off, S, P and lowercase s open no dialog.
  keys.Keys({'S', 'P', 's'}).Then([&] {
    EXPECT_LT(screen.Find("Save File").first, 0);
    EXPECT_LT(screen.Find("Print File").first, 0);
  });
  keys.Key(key::kEsc);
  FileViewer(path, false);
}

TEST_F(FileViewerTest, SaveAppendsTheFileUnchanged) {
  const std::string contents = "@X1Fcolour\r\nplain\r\n";
  const std::string path = Make(contents);
  dir.Write("OUT.TXT", "old\r\n");
  keys.Key('S').Then([&] { EXPECT_GE(screen.Find(" Save File ").first, 0); });
  keys.Type(dir / "OUT.TXT").Key(key::kEnter).Key(key::kEsc);
  FileViewer(path, true);
  // The bytes are appended after the old line with the colour codes kept, and `ViewerSaveName`
  // keeps the name typed.
  EXPECT_EQ(dir.Read("OUT.TXT"), "old\r\n" + contents);
  EXPECT_EQ(ViewerSaveName, dir / "OUT.TXT");
}

TEST_F(FileViewerTest, UncreatableDestinationIsReported) {
  const std::string path = Make("x\r\n");
  keys.Key('S').Type(dir / "NO/SUCH/DIR.TXT").Key(key::kEnter).Then([&] {
    EXPECT_GE(screen.Find("Error creating save file").first, 0);
  });
  // Enter dismisses the error box and Esc then closes the viewer.
  keys.Key(key::kEnter).Key(key::kEsc);
  FileViewer(path, true);
}

}  // namespace
}  // namespace reading
