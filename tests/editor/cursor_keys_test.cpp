// Cursor keys: the Home and End repeat counts, paging and word movement.
#include <gtest/gtest.h>

#include "edit_test_support.h"

namespace {

namespace key = platform::key;
using editor_test::EditFixture;
using editor_test::NumberedLines;

TEST(CursorKeys, HomeThreeTimesGoesToTheFirstLineButAnotherKeyStartsAgain) {
  EditFixture f(NumberedLines(50), 10);
  f.PutCursor(25, 3);
  f.window.TopLine = 20;
  f.Press({key::kHome});
  EXPECT_EQ(f.window.CurColumn, 1);
  EXPECT_EQ(f.window.CurLine, 25);
  f.Press({key::kHome});
  EXPECT_EQ(f.window.CurLine, 20);
  f.Press({key::kHome});
  EXPECT_EQ(f.window.CurLine, 0);
  EXPECT_EQ(f.window.TopLine, 0);

  f.PutCursor(25, 3);
  f.Press({key::kHome, key::kRight, key::kHome});
  EXPECT_EQ(f.window.CurLine, 25);
  EXPECT_EQ(f.window.CurColumn, 1);
}

TEST(CursorKeys, EndGoesToLineEndThenWindowBottomThenEndOfText) {
  EditFixture f(NumberedLines(50), 10);
  f.PutCursor(12, 1);
  f.window.TopLine = 10;
  f.Press({key::kEnd});
  EXPECT_EQ(f.window.CurColumn, 4);
  f.Press({key::kEnd});
  EXPECT_EQ(f.window.CurLine, 19);
  f.Press({key::kEnd});
  EXPECT_EQ(f.window.CurLine, 49);
  EXPECT_EQ(f.window.TopLine, 40);
}

TEST(CursorKeys, PagingFollowsTheTopLineRules) {
  struct Case { platform::KeyCode k; int top, line; int expectTop, expectLine; };
  // Window of 10 rows (pages of 9 lines) over 30 lines.
  const Case cases[] = {
      {key::kPgUp, 0, 5, 0, 0},      // at the top: first line
      {key::kPgUp, 12, 15, 3, 6},    // a full page back
      {key::kPgUp, 4, 8, 0, 4},      // less than a page: to the top
      {key::kPgDn, 0, 2, 9, 11},     // a full page on
      {key::kPgDn, 18, 22, 27, 30},  // near the end: the end mark
  };
  for (const Case& c : cases) {
    EditFixture f(NumberedLines(30), 10);
    f.PutCursor(c.line, 1);
    f.window.TopLine = c.top;
    f.Press({c.k});
    EXPECT_EQ(f.window.TopLine, c.expectTop) << c.top << "/" << c.line;
    EXPECT_EQ(f.window.CurLine, c.expectLine) << c.top << "/" << c.line;
  }
}

TEST(CursorKeys, WordLeftAndRightCrossLines) {
  EditFixture f({"one  two", "three"});
  f.PutCursor(0, 1);
  f.Press({key::kCtrlRight});
  EXPECT_EQ(f.window.CurColumn, 6);
  f.Press({key::kCtrlRight});
  EXPECT_EQ(f.window.CurLine, 1);
  EXPECT_EQ(f.window.CurColumn, 1);
  f.Press({key::kCtrlLeft});
  EXPECT_EQ(f.window.CurLine, 0);
  EXPECT_EQ(f.window.CurColumn, 6);
}

}  // namespace
