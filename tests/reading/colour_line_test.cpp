/*
 * RenderColourLine turns one line holding ANSI escape sequences and @ colour codes into a row of
 * cells, each a glyph and an attribute. It also reports the attribute left at the row's end and
 * where the next row starts. BuildLineIndex walks a ViewText row by row with it, carrying the
 * attribute from line to line and splitting long lines, until a given capacity or a Ctrl-Z. The
 * tests check the codes case by case, the 80-cell split and wider plain rows, HasColourCodes,
 * LineIndexCapacity and the bounds of the index on binary or huge text.
 */
#include "reading/colour_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "reading/line_index.h"

namespace reading {
namespace {

// The first columns cells of the row as text.
std::string RowText(const RenderedRow& row, int columns = kViewerColumns) {
  // Each cell's glyph goes back to its CP437 byte, so a row compares as plain text.
  std::string text;
  for (int col = 0; col < columns; ++col) {
    text.push_back(static_cast<char>(platform::Cp437FromGlyph(row.cells[static_cast<size_t>(col)].ch)));
  }
  return text;
}

// One line rendered from a start attribute, checked at a single cell and at the row's end.
struct ColourCase {
  const char* name;
  std::string line;
  ui::Attr start;
  int column;           // a cell to check
  char ch;              // its character
  ui::Attr attr;        // its attribute
  ui::Attr endAttr;     // attribute after the row
};

TEST(RenderColourLine, ColourCodes) {
  // The background sits in the high nibble and the foreground in the low one. "1;31" gives red 4
  // plus bright 8 = 0x0C, and "44;33" puts 6 over blue 1 = 0x16. Reverse swaps the nibbles of 0x9E
  // into 0xE9, whose top bit stays set.
  const ColourCase cases[] = {
      {"at-X code: bright white on blue", "@X1FWord", 0x07, 0, 'W', 0x1F, 0x1F},
      {"at-digits-at code", "@4E@Hi", 0x07, 1, 'i', 0x4E, 0x4E},
      {"other at sign is shown", "a@b.c", 0x07, 1, '@', 0x07, 0x07},
      {"lower-case x is no colour code", "joe@xab.com", 0x07, 4, 'x', 0x07, 0x07},
      {"private mode sequence swallowed", "\x1b[?7hX", 0x07, 0, 'X', 0x07, 0x07},
      {"private mode set among colours", "\x1b[?33h\x1b[1;31mX", 0x07, 0, 'X', 0x0C, 0x0C},
      {"at code cut by the line end is shown", "@X1", 0x07, 0, '@', 0x07, 0x07},
      {"bright red", "\x1b[1;31mRed", 0x07, 0, 'R', 0x0C, 0x0C},
      {"background blue kept with foreground", "\x1b[44;33mX", 0x07, 0, 'X', 0x16, 0x16},
      {"reset", "\x1b[1;31m\x1b[0mX", 0x1F, 0, 'X', 0x07, 0x07},
      {"empty reset", "\x1b[mX", 0x1F, 0, 'X', 0x07, 0x07},
      {"blink", "\x1b[5mX", 0x07, 0, 'X', 0x87, 0x87},
      {"reverse keeps blink", "\x1b[7mX", 0x9E, 0, 'X', 0xE9, 0xE9},
      {"concealed", "\x1b[8mX", 0x07, 0, 'X', 0x00, 0x00},
      {"cursor forward writes blanks", "A\x1b[3CB", 0x07, 4, 'B', 0x07, 0x07},
      {"unknown final ends the sequence", "\x1b[2JX", 0x07, 0, 'X', 0x07, 0x07},
      {"form feed skipped", "\x0cX", 0x07, 0, 'X', 0x07, 0x07},
      {"lone escape is a character", "\x1bX", 0x07, 0, '\x1b', 0x07, 0x07},
      {"rest of row blank in final colour", "\x1b[44mA", 0x07, 79, ' ', 0x17, 0x17},
  };
  for (const ColourCase& c : cases) {
    const RenderedRow row = RenderColourLine(c.line, c.start);
    EXPECT_EQ(row.cells[c.column].ch, platform::Cp437ToUnicode(static_cast<uint8_t>(c.ch))) << c.name;
    EXPECT_EQ(row.cells[c.column].attr, c.attr) << c.name;
    EXPECT_EQ(row.endAttr, c.endAttr) << c.name;
    // Each line fits one row, so next lands on the line's end.
    EXPECT_EQ(row.next, c.line.size()) << c.name;
  }
}

// Only the first 80 cells go in a row, and next tells the caller where to resume.
TEST(RenderColourLine, LongLineSplitsAtEightyCells) {
  const std::string line = std::string(80, 'a') + std::string(80, 'b') + std::string(40, 'c');
  RenderedRow row = RenderColourLine(line, 0x07);
  EXPECT_EQ(RowText(row), std::string(80, 'a'));
  EXPECT_EQ(row.next, 80u);
  row = RenderColourLine(std::string_view(line).substr(160), 0x07);
  // A short remainder is padded to 80 cells with blanks.
  EXPECT_EQ(RowText(row), std::string(40, 'c') + std::string(40, ' '));
}

// Plain text in a wider viewer takes its width; text with colour codes stays 80 wide.
TEST(RenderColourLine, PlainTextTakesTheWidthGiven) {
  const std::string line = std::string(150, 'a') + std::string(50, 'b');
  const RenderedRow row = RenderColourLine(line, 0x07, 132);
  EXPECT_EQ(RowText(row, 132), std::string(132, 'a'));
  EXPECT_EQ(row.next, 132u);
  // At 132 columns the 200-character line takes two rows, 132 and 68.
  const ViewText text(line, 132);
  EXPECT_EQ(BuildLineIndex(text, 0x07, kMaxViewerLines).size(), 2u);
  EXPECT_FALSE(HasColourCodes(line));
  EXPECT_TRUE(HasColourCodes("art \x1B[1;31mred"));
  EXPECT_TRUE(HasColourCodes("@X1Fbright"));
  // After "@X" the two characters "an" are not both hex digits, so this address holds no colour
  // code.
  EXPECT_FALSE(HasColourCodes("mail joe@Xanadu.com"));
}

// The reset after a full row is consumed by that row: next reaches the line's end and endAttr
// becomes 0x07.
TEST(RenderColourLine, CodesAfterAFullRowDoNotMakeAnEmptyRow) {
  const std::string line = std::string(80, 'x') + "\x1b[0m";
  const RenderedRow row = RenderColourLine(line, 0x1F);
  EXPECT_EQ(row.next, line.size());
  EXPECT_EQ(row.endAttr, 0x07);
}

TEST(LineIndex, ColourCarriesToTheNextLineAndLongLinesSplit) {
  // Lines end in CR LF or a lone LF, and the 200 z's split into 80, 80 and 40.
  const ViewText text("\x1b[1;31mRed\r\nStill red\r\n" + std::string(200, 'z') + "\nend");
  const auto index = BuildLineIndex(text, 0x07, kMaxViewerLines);
  ASSERT_EQ(index.size(), 6u);  // Red, Still red, three rows of z, end
  // Row 1 starts in the bright red left by row 0.
  EXPECT_EQ(index[1].attr, 0x0C);
  EXPECT_EQ(text.LineFrom(index[1].position), "Still red");
  EXPECT_EQ(index[3].position, index[2].position + 80);
  EXPECT_EQ(text.LineFrom(index[5].position), "end");
}

TEST(LineIndex, StopsAtCapacityAndAtCtrlZ) {
  std::string many;
  for (int i = 0; i < 50; ++i) many += "line\r\n";
  // The capacity caps the index at 20 rows. The Ctrl-Z byte 0x1A ends the text, so "garbage" is
  // never indexed.
  EXPECT_EQ(BuildLineIndex(ViewText(many), 0x07, 20).size(), 20u);
  EXPECT_EQ(BuildLineIndex(ViewText("one\r\ntwo\r\n\x1a" "garbage\r\n"), 0x07, 20).size(), 2u);
  // 10239 bytes give no lines and 10240 + 5 × 7 give 7. A very large size is cut to
  // kMaxViewerLines.
  EXPECT_EQ(LineIndexCapacity(10239), 0);
  EXPECT_EQ(LineIndexCapacity(10240 + 5 * 7), 7);
  EXPECT_EQ(LineIndexCapacity(1L << 30), kMaxViewerLines);
}

TEST(LineIndex, BinaryAndHugeLinesAreIndexedWithinBounds) {
  std::string binary;
  // Bytes that would be 0x1A become 0, so Ctrl-Z cannot end the text early.
  for (int i = 0; i < 100000; ++i) binary.push_back(static_cast<char>((i * 7919) % 256 == 0x1A ? 0 : (i * 7919) % 256));
  const auto index = BuildLineIndex(ViewText(binary), 0x07, kMaxViewerLines);
  EXPECT_LE(index.size(), static_cast<size_t>(kMaxViewerLines));
  EXPECT_GT(index.size(), 0u);

  const auto longLine = BuildLineIndex(ViewText(std::string(10000, 'q')), 0x07, kMaxViewerLines);
  // 10000 characters over 80 cells make 125 rows.
  EXPECT_EQ(longLine.size(), 125u);
  // 900000 characters reach the cap before the text ends.
  const auto capped = BuildLineIndex(ViewText(std::string(900000, 'q')), 0x07, kMaxViewerLines);
  EXPECT_EQ(capped.size(), static_cast<size_t>(kMaxViewerLines));
}

}  // namespace
}  // namespace reading
