/*
 * Describes the two colour-page samples as lists of text runs, each tagged with the ColourSet
 * position it is painted in, and draws them into a window. Each list is built once on first use.
 * Runs are drawn in list order, so later runs cover earlier ones, and both repainting and hit
 * testing rely on that order. The header sample is hit-tested by a fixed table of thirds rather
 * than by its runs.
 */
#include "config/colour_samples.h"

#include <string>
#include <vector>

#include "config/config_items.h"
#include "ui/window.h"

namespace config {

namespace {

// ColourSet positions.
enum Colour : int {
  // The enumerators are passed straight to ColourSet::At and compared with colour indexes, so
  // their order must match the ColourSet positions.
  kText, kQuote, kMHeader, kWindow, kBorder, kHeader, kScroll, kButton, kHighlight, kField, kEdit,
  kMessage, kHelp, kStatus, kHDate, kHFrom, kHTo, kHSubj, kHNumber, kHRefer, kHRead, kHPvt, kHConf,
  kHFlag, kHQxn
};

// A run of cells of the sample in one colour; later parts lie on top of earlier ones.
struct SamplePart {
  int row;
  int col;
  std::string text;  // CP437
  // A ColourSet position, not an attribute. The attribute is looked up at draw time, so an edited
  // colour shows at once.
  int colour;
  bool inverse = false;  // foreground and background exchanged
};

constexpr int kMiniCol = 44;  // the miniature screen of page 7: columns 44-69
constexpr int kMiniWidth = 26;
constexpr int kHeaderRows = 4;  // the sample header of page 8: rows 0-3
constexpr int kHeaderThird = 26;

std::string Run(char ch, int count) { return std::string(static_cast<size_t>(count), ch); }

std::string Padded(const std::string& text, int width) {
  // Appends width minus length blanks. For example, "Window text" (11 characters) padded to 22
  // gets 11 blanks.
  return text + Run(' ', width - static_cast<int>(text.size()));
}

std::vector<SamplePart> MiniatureScreen() {
  std::vector<SamplePart> parts = {
      {0, kMiniCol, "Message header background,", kMHeader},
      {1, kMiniCol, "See next page for details ", kMHeader},
      {2, kMiniCol, Run('\xC4', kMiniWidth), kMHeader},
      {3, kMiniCol, Padded(">Quoted text", kMiniWidth), kQuote},
  };
  // Rows 4-14 are first filled with blank message-text cells, so the windows drawn after them sit
  // on a text-coloured background.
  for (int row = 4; row <= 14; ++row) parts.push_back({row, kMiniCol, Run(' ', kMiniWidth), kText});
  const std::vector<SamplePart> windows = {
      {4, kMiniCol + 1, "Message text", kText},
      // A small window with a title, a highlighted line, fields, a button and a scroll bar.
      {5, 45, "\xC9\xCD\xCD", kBorder},
      {5, 48, " Window header ", kHeader},
      {5, 63, Run('\xCD', 5) + "\xBB", kBorder},
      {6, 45, "\xBA", kBorder}, {7, 45, "\xBA", kBorder}, {8, 45, "\xBA", kBorder}, {9, 45, "\xBA", kBorder},
      {6, 46, Padded("Window text", 22), kWindow},
      {7, 46, Padded(" Highlighted text", 22), kHighlight},
      {8, 46, Run(' ', 22), kWindow},
      {8, 47, " Field ", kField},
      {8, 55, " Edit field ", kEdit},
      {9, 46, Run(' ', 22), kWindow},
      {9, 53, " Button ", kButton},
      {6, 68, "\x18", kScroll, true},
      {7, 68, "\xDB", kScroll},
      {8, 68, "\xB0", kScroll},
      {9, 68, "\x19", kScroll, true},
      {10, 45, "\xC8" + Run('\xCD', 22) + "\xBC", kBorder},
      // A message box, and a help window lying over its lower edge.
      {11, 44, "\xC9" + Run('\xCD', 16) + "\xBB", kMessage},
      {12, 44, "\xBA Message window \xBA", kMessage},
      {13, 46, "\xDA" + Run('\xC4', 22) + "\xBF", kHelp},
      {14, 46, "\xB3     Help window      \xB3", kHelp},
      {15, kMiniCol, Padded(" Status line", kMiniWidth), kStatus},
  };
  // The windows are appended after the background rows so that drawing in order lays them on top.
  parts.insert(parts.end(), windows.begin(), windows.end());
  return parts;
}

std::vector<SamplePart> SampleHeader() {
  std::vector<SamplePart> parts;
  // Blank header-coloured rows go under the labels and values. The separator on row 4 comes from
  // the list that follows.
  for (int row = 0; row < kHeaderRows; ++row) parts.push_back({row, 0, Run(' ', 70), kMHeader});
  const std::vector<SamplePart> fields = {
      {0, 1, "Date:", kMHeader}, {1, 1, "From:", kMHeader}, {2, 3, "To:", kMHeader},
      {3, 1, "Subj:", kMHeader}, {0, 28, "Number:", kMHeader}, {1, 28, "Refer#:", kMHeader},
      {2, 29, "Recvd:", kMHeader}, {3, 30, "Conf:", kMHeader}, {0, 53, "Msg", kMHeader},
      {0, 62, "of", kMHeader}, {4, 0, Run('\xC4', 70), kMHeader},
      {0, 7, "05-15-91 (02:00)", kHDate}, {1, 7, "HARRIET WAINWRIGHT", kHFrom}, {2, 7, "ALL", kHTo},
      {3, 7, "Release of ORVO 2.0 ", kHSubj}, {0, 36, "1", kHNumber}, {1, 36, "NONE", kHRefer},
      {2, 36, "YES", kHRead}, {2, 40, "(PVT)", kHPvt}, {3, 36, "(0) Main Board", kHConf},
      {1, 52, "Read", kHFlag}, {1, 61, "Marked", kHFlag}, {0, 57, "   1", kHQxn}, {0, 65, "   5", kHQxn},
  };
  parts.insert(parts.end(), fields.begin(), fields.end());
  return parts;
}

const std::vector<SamplePart>& PartsOf(int page) {
  // Function-local statics: each sample is built once, on the first call, and the returned
  // references stay valid for the rest of the program.
  static const std::vector<SamplePart> miniature = MiniatureScreen();
  static const std::vector<SamplePart> header = SampleHeader();
  static const std::vector<SamplePart> none;
  if (page == kColourPage) return miniature;
  // Any page other than 7 or 8 gets the empty list, so drawing, repainting and hit testing do
  // nothing there.
  return page == kHeaderColourPage ? header : none;
}

ui::Attr Inverse(ui::Attr attr) {
  // Swaps the three low bits of foreground and background and drops the intensity and blink bits.
  // For example, 0x1E becomes 0x61.
  return static_cast<ui::Attr>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

void DrawPart(ui::Window& window, const SamplePart& part, const ui::ColourSet& colours) {
  const ui::Attr attr = colours.At(part.colour);
  window.WriteText(part.row, part.col, part.text, part.inverse ? Inverse(attr) : attr);
}

bool Covers(const SamplePart& part, int row, int col) {
  // True only when the cell is on the run's single row and within its text length.
  return part.row == row && col >= part.col && col < part.col + static_cast<int>(part.text.size());
}

// The header is clicked by thirds of 26 cells: the field that starts in that third.
int HeaderColourAt(int row, int col) {
  static constexpr int kThirds[kHeaderRows][3] = {
      {kHDate, kHNumber, kHQxn}, {kHFrom, kHRefer, kHFlag}, {kHTo, kHRead, kHRead}, {kHSubj, kHConf, kHConf}};
  // Checked before the thirds because columns 40-44 of row 2 fall in the middle third, which would
  // otherwise give the received colour.
  if (row == 2 && col >= 40 && col < 45) return kHPvt;
  if (row < 0 || row >= kHeaderRows || col < 0 || col >= 3 * kHeaderThird) return -1;
  // For example, row 1, column 60 gives 60 / 26 = 2, which is the flag colour. Columns 78 and
  // beyond, or rows past 3, have already returned -1.
  return kThirds[row][col / kHeaderThird];
}

}  // namespace

void DrawColourSample(ui::Window& window, int page, const ui::ColourSet& colours) {
  for (const SamplePart& part : PartsOf(page)) DrawPart(window, part, colours);
}

void RepaintColourSample(ui::Window& window, int page, const ui::ColourSet& colours, int colourIndex) {
  // Parts lying over a repainted one are drawn again, so the stacking stays right.
  bool repainted = false;
  for (const SamplePart& part : PartsOf(page)) {
    // Once the first run in the chosen colour is met, that run and every later one is redrawn,
    // because any later run may lie on top of it. Earlier runs are left alone.
    if (part.colour == colourIndex) repainted = true;
    if (repainted) DrawPart(window, part, colours);
  }
}

int SampleColourAt(int page, int row, int col) {
  if (page == kHeaderColourPage) return HeaderColourAt(row, col);
  int colour = -1;
  for (const SamplePart& part : PartsOf(page)) {
    // The last covering run wins, matching the run drawn on top. For example, row 7, column 50 is
    // covered by the blank message-text row and by the highlighted line, giving kHighlight.
    if (Covers(part, row, col)) colour = part.colour;
  }
  return colour;
}

}  // namespace config
