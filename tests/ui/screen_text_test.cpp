// Characters on the screen: CP437 and UTF-8 text, wide characters, combining marks.
#include <gtest/gtest.h>

#include "ui/window.h"
#include "window_test_support.h"

namespace ui {
namespace {

using platform::CellPart;

TEST_F(WindowTest, Utf8TextTakesEachCharactersColumns) {
  struct Case {
    const char* name;
    const char* text;
    int columns;       // what WriteText answers
    const char* utf8;  // the row as UTF-8
    const char* cp437; // the row as CP437 (a character CP437 lacks is '?' per column)
  };
  const Case cases[] = {
      {"latin", "café", 4, "café", "caf\x82"},
      {"wide", "日本!", 5, "日本!", "????" "!"},
      {"combining mark joins its base", "e\u0301x", 2, "e\u0301x", "ex"},
      {"a third mark is dropped", "a\u0301\u0302\u0303b", 2, "a\u0301\u0302b", "ab"},
      {"invalid byte shows its CP437 glyph", "a\x82" "b", 3, "aéb", "a\x82" "b"},
      {"control character shows its glyph", "\x01" "x", 2, "☺x", "\x01" "x"},
      {"joiners and direction marks show nothing", "a\u200D\u202Eb", 2, "ab", "ab"},
      {"C1 control never reaches the screen", "a\u0085b", 3, "a\uFFFDb", "a?b"},
  };
  for (const Case& c : cases) {
    ScreenWindow().FillChars(3, 0, ' ', 0x07, 80);
    EXPECT_EQ(ScreenWindow().WriteText(3, 2, c.text, 0x1E, TextEncoding::kUtf8), c.columns) << c.name;
    EXPECT_EQ(screen.RowUtf8(3), std::string("  ") + c.utf8) << c.name;
    EXPECT_EQ(screen.TrimmedRowText(3), std::string("  ") + c.cp437) << c.name;
    EXPECT_EQ(AttrAt(3, 2 + c.columns - 1), 0x1E) << c.name;
  }
}

TEST_F(WindowTest, WideCharactersTakeTwoCellsAndAreNeverSplit) {
  Window w;
  ASSERT_TRUE(w.Open(5, 10, 3, 5, 0x07, kNoFrame, 0x07, "", 0x07));
  w.WriteText(0, 0, "XXXXX", 0x07);
  // Two wide characters fill four columns; the third would need the fifth and sixth.
  EXPECT_EQ(w.WriteText(0, 0, "日本語", 0x07, TextEncoding::kUtf8), 5);
  EXPECT_EQ(w.CellAt(0, 0).part, CellPart::kWideLeft);
  EXPECT_EQ(w.CellAt(0, 1).part, CellPart::kWideRight);
  EXPECT_EQ(screen.RowUtf8(5).substr(10), "日本");  // the last column blank, not a stale X
  EXPECT_EQ(screen.RowText(5).substr(10, 5), "???? ");

  // Overwriting either half of a wide character blanks its other half.
  w.WriteText(0, 1, "a", 0x07);
  w.WriteText(0, 2, "b", 0x07);
  EXPECT_EQ(screen.RowUtf8(5).substr(10), " ab");
  EXPECT_EQ(w.CellAt(0, 0).part, CellPart::kWhole);
  EXPECT_EQ(w.CellAt(0, 3).part, CellPart::kWhole);

  // A mark written alone joins the character before it.
  w.WriteText(1, 0, "e", 0x07);
  w.WriteText(1, 1, "\u0300", 0x07, TextEncoding::kUtf8);
  EXPECT_EQ(screen.RowUtf8(6).substr(10), "e\u0300");

  // A narrower window leaves no half character at its edge.
  w.WriteText(2, 0, "ab日", 0x07, TextEncoding::kUtf8);
  ASSERT_TRUE(w.MoveResize(5, 10, 3, 3));
  EXPECT_EQ(w.CellAt(2, 2).part, CellPart::kWhole);
  EXPECT_EQ(screen.RowUtf8(7).substr(10), "ab");
}

TEST_F(WindowTest, AWindowCoveringHalfAWideCharacterLeavesABlank) {
  ScreenWindow().WriteText(4, 10, "日本", 0x07, TextEncoding::kUtf8);
  Window w;
  ASSERT_TRUE(w.Open(3, 12, 3, 5, 0x70, kSingleFrame, 0x70, "", 0x70));  // frame at column 11
  EXPECT_EQ(screen.RowText(4).substr(10, 3), " \xB3 ");
  EXPECT_EQ(screen.RowUtf8(4).substr(10, 4), " │");
  w.Close();
  EXPECT_EQ(screen.RowUtf8(4).substr(10), "日本");
}

TEST_F(WindowTest, Cp437TextBecomesItsGlyphs) {
  ScreenWindow().WriteText(2, 0, "\xC9\xCD\xBB \x82\x01\xFF", 0x07);
  EXPECT_EQ(screen.RowUtf8(2), "╔═╗ é☺\u00A0");
  EXPECT_EQ(screen.RowText(2).substr(0, 7), "\xC9\xCD\xBB \x82\x01\xFF");
  EXPECT_EQ(screen.Get(2, 0).ch, U'╔');
}

}  // namespace
}  // namespace ui
