/*
 * Builds the opening logo as two grids of screen cells from one character drawing. Each cell is
 * classified into a Part by its row, its column and, for shadows, its upper-left neighbour. The
 * cell then gets a code page 437 glyph, converted to Unicode, and a colour or monochrome attribute
 * chosen by its Part. OpeningLogo builds both grids once, on its first call, and afterwards
 * returns references to them.
 */
#include "flow/opening_logo.h"

#include <string_view>

#include "platform/cp437.h"
#include "ui/version.h"

namespace flow {

namespace {

// The drawing: '#' full block, '^' upper half, '_' lower half, '+' '-' '|' box corners
// and sides; everything else stands for itself. The letters cast a shadow down and to
// the right.
constexpr std::array<std::string_view, kLogoRows> kDrawing = {
    "________________________________________________________________________",
    "   #######   ########   ##     ##   #######                             ",
    "  ##     ##  ##     ##  ##     ##  ##     ##      +---------------+     ",
    "  ##     ##  ########    ##   ##   ##     ##      |   ORVO " ORVO_VERSION "   |     ",
    "  ##     ##  ##   ##      ## ##    ##     ##      +---------------+     ",
    "   #######   ##    ##      ###      #######                             ",
    "                                                                        ",
    "        For QWK-Compatible Mail Systems                                 ",
    "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
};

// Region of the drawing a cell belongs to, which decides its colour.
enum class Part { kBlank, kLetter, kShadow, kRule, kBox, kBoxText, kTagline };

// The box spans columns 50 to 66 and rows 2 to 4 of the drawing. Every row must hold kLogoColumns
// characters, the box row included, whose width depends on ORVO_VERSION's length, because Drawn
// does not check the column.
constexpr int kBoxFirstColumn = 50;
constexpr int kBoxLastColumn = 66;
constexpr int kBoxTopRow = 2;
constexpr int kTaglineRow = 7;
constexpr uint8_t kShadeGlyph = 0xB0;

// A cell above or to the left of the drawing reads as blank, so IsShadow can look up and left from
// row 0 or column 0.
char Drawn(int row, int col) {
  if (row < 0 || col < 0) return ' ';
  return kDrawing[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// The letter area is rows 1 to 6, left of the box.
bool InLetters(int row, int col) {
  return row > 0 && row < kTaglineRow && col < kBoxFirstColumn;
}

// A blank cell whose upper-left neighbour is '#' is shadow. For example, row 1 has '#' at column 3
// and row 2 has ' ' at column 4, so (2, 4) is shadow.
bool IsShadow(int row, int col) {
  return InLetters(row, col) && Drawn(row, col) == ' ' && Drawn(row - 1, col - 1) == '#';
}

// The checks run in order: the rule rows first, then the tagline, then the box columns, and only
// then the letters and their shadow.
Part PartOf(int row, int col) {
  char drawn = Drawn(row, col);
  if (row == 0 || row == kLogoRows - 1) return Part::kRule;
  if (row == kTaglineRow) return drawn == ' ' ? Part::kBlank : Part::kTagline;
  if (col >= kBoxFirstColumn) {
    if (drawn == '+' || drawn == '-' || drawn == '|') return Part::kBox;
    return drawn == ' ' ? Part::kBlank : Part::kBoxText;
  }
  if (drawn == '#') return Part::kLetter;
  return IsShadow(row, col) ? Part::kShadow : Part::kBlank;
}

// Called only for kBox cells. '+' becomes a corner: on the top row, columns before the last one
// take the left corner and the last column takes the right one; on any other row, the bottom
// corners are chosen the same way.
uint8_t BoxGlyph(int row, int col) {
  switch (Drawn(row, col)) {
    case '-': return 0xC4;
    case '|': return 0xB3;
    default:
      if (row == kBoxTopRow) return col < kBoxLastColumn ? 0xDA : 0xBF;
      return col < kBoxLastColumn ? 0xC0 : 0xD9;
  }
}

// '^' and '_' appear only in the rule rows. Any other character, such as the tagline's letters or
// the version text, keeps its own code.
uint8_t Glyph(int row, int col) {
  if (PartOf(row, col) == Part::kBox) return BoxGlyph(row, col);
  switch (Drawn(row, col)) {
    case '#': return 0xDB;
    case '^': return 0xDF;
    case '_': return 0xDC;
    default: return IsShadow(row, col) ? kShadeGlyph : static_cast<uint8_t>(Drawn(row, col));
  }
}

uint8_t ColourAttr(Part part) {
  switch (part) {
    case Part::kLetter: return 0x1F;   // bright white on blue
    case Part::kShadow: return 0x19;   // bright blue on blue
    case Part::kRule: return 0x13;     // cyan on blue
    case Part::kBox: return 0x1B;      // bright cyan on blue
    case Part::kBoxText: return 0x1E;  // yellow on blue
    case Part::kTagline: return 0x1E;
    default: return 0x1F;
  }
}

// In monochrome, the letters and the two lines of text are bright, and everything else, shadow
// included, is normal.
uint8_t MonoAttr(Part part) {
  switch (part) {
    case Part::kLetter:
    case Part::kBoxText:
    case Part::kTagline: return 0x0F;
    default: return 0x07;
  }
}

LogoPicture MakePicture(bool colour) {
  LogoPicture picture{};
  for (int row = 0; row < kLogoRows; ++row) {
    for (int col = 0; col < kLogoColumns; ++col) {
      Part part = PartOf(row, col);
      picture[static_cast<size_t>(row)][static_cast<size_t>(col)] = {
          platform::Cp437ToUnicode(Glyph(row, col)), colour ? ColourAttr(part) : MonoAttr(part)};
    }
  }
  return picture;
}

}  // namespace

// Both grids are function-local statics, built together on the first call whichever version is
// asked for.
const LogoPicture& OpeningLogo(bool colour) {
  static const LogoPicture colourPicture = MakePicture(true);
  static const LogoPicture monoPicture = MakePicture(false);
  return colour ? colourPicture : monoPicture;
}

}  // namespace flow
