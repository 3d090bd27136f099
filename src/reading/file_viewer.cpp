/*
 * Shows a file read-only in a full-screen viewer. FileViewer reads at most kMaxViewedBytes, sizes
 * the line index from free memory, builds the index of screen-line starts behind a scanning box
 * and hands text and index to Viewer. Viewer draws one indexed line per row from top_, highlights
 * the last found line, and wraps plain text again when the screen width changes, keeping the top
 * line by its byte position. ui::FileViewerOpen is set while the viewer runs and restored
 * afterwards.
 */
#include "reading/file_viewer.h"

#include <algorithm>
#include <vector>

#include "platform/environment.h"
#include "platform/file_handle.h"
#include "platform/file_name_text.h"
#include "reading/colour_line.h"
#include "reading/line_index.h"
#include "reading/viewer_output.h"
#include "reading/viewer_search.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpViewer = 9;
constexpr uint8_t kTitleRule = 0xCD;
constexpr size_t kShownNameMax = 50;

int ReadViewedFile(const std::string& fileName, bool noFollow, std::string& contents) {
  platform::File file;
  // A nonzero open error is returned unchanged, and nothing is shown.
  const int code = file.OpenRead(fileName, noFollow);
  if (code != 0) return code;
  char buffer[65536];
  size_t got = 0;
  // Reading stops at the byte limit, at a read error or at end of file; what was read before a
  // read error is kept and 0 is still returned.
  while (static_cast<long>(contents.size()) < kMaxViewedBytes &&
         file.Read(buffer, sizeof buffer, got) == 0 && got > 0) {
    contents.append(buffer, got);
  }
  // The last chunk of up to 64 KiB can overshoot the limit, so the contents are cut back to
  // exactly kMaxViewedBytes.
  if (static_cast<long>(contents.size()) > kMaxViewedBytes) contents.resize(kMaxViewedBytes);
  file.Close();
  return 0;
}

long FreeMemoryBytes() {
  const long kb = platform::FreeMemoryKb();
  // Unknown free memory does not stop the viewer.
  return kb > 0 ? kb * 1024 : kViewerReserveBytes + kMaxViewerLines * kLineIndexEntryBytes;
}

std::vector<LineStart> IndexWithScanningBox(const ViewText& text, const std::string& name,
                                            int capacity) {
  const ui::Attr attr = ui::TheSettings.colours.MESSAGE;
  const int length = static_cast<int>(name.size());
  ui::Window box;
  // The box is 27 columns wider than the name, for the wait text and the frame, and moves left by
  // half the name's length but never past column 1; if it cannot open, indexing goes on without
  // it.
  const bool boxOpen = box.Open(12, std::max(1, 26 - length / 2), 3, length + 27, attr,
                                ui::kDoubleFrame, attr, "", attr, ui::ExplodeDelay);
  if (boxOpen) box.WriteText(1, 1, "Please wait, scanning " + name + "...", attr);
  // Flushed so that the box is on screen before indexing, which can take a while.
  ui::FlushScreen();
  std::vector<LineStart> index =
      BuildLineIndex(text, ui::TheSettings.colours.WINDOW, capacity);
  if (boxOpen) box.Close();
  return index;
}

class Viewer {
 public:
  Viewer(ViewText text, std::vector<LineStart> index, int capacity, bool savingAllowed)
      : text_(std::move(text)), index_(std::move(index)), capacity_(capacity), savingAllowed_(savingAllowed) {}

  // Redraws after every key until HandleKey returns false, then closes both windows.
  void Run(const std::string& name) {
    OpenWindows(name);
    Draw();
    for (;;) {
      const platform::KeyCode code = ui::WaitKey(&page_, ui::kShowMouse, kHelpViewer);
      if (!HandleKey(code)) break;
      Draw();
    }
    page_.Close();
    title_.Close();
  }

 private:
  int Lines() const { return static_cast<int>(index_.size()); }
  int Height() const { return page_.Height(); }

  static ui::Placement TitlePlace() { return {0, 0, 1, ui::ScreenColumns()}; }
  static ui::Placement PagePlace() { return {1, 0, ui::ScreenRows() - 2, ui::ScreenColumns()}; }

  void OpenWindows(const std::string& name) {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    const ui::Placement title = TitlePlace();
    const ui::Placement page = PagePlace();
    // Both windows are frameless: the title takes screen row 0 and the page the ScreenRows() - 2
    // rows below it.
    if (!title_.Open(title.row, title.col, title.height, title.width, colours.BORDER, ui::kNoFrame, colours.BORDER,
                     "", colours.BORDER) ||
        !page_.Open(page.row, page.col, page.height, page.width, colours.WINDOW, ui::kNoFrame, colours.WINDOW, "",
                    colours.WINDOW, 0, 0, 0)) {
      ui::FatalError(ui::kNoWindowMemory);
      return;
    }
    DrawTitle(name);
    // The lambda holds its own copy of name, captured by value, for redrawing the title after a
    // resize.
    title_.FollowScreenSize(TitlePlace, [this, name] { DrawTitle(name); });
    page_.FollowScreenSize(PagePlace, [this] {
      WrapAgain();
      Draw();
    });
  }

  void DrawTitle(const std::string& name) {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    const int width = title_.Width();
    title_.WriteText(0, 0, std::string(static_cast<size_t>(width), static_cast<char>(kTitleRule)), colours.BORDER);
    title_.WriteText(0, 1, " View File ", colours.HEADER);
    const std::string label = " " + name + " ";
    // max(12, ...) keeps a long name from starting inside " View File ", which spans columns 1 to
    // 11.
    title_.WriteText(0, std::max(12, width - static_cast<int>(label.size())), label, colours.HEADER);
  }

  // Plain text is wrapped at the width again, the top row still showing the text it
  // showed; screens drawn for 80 columns stay as they are.
  void WrapAgain() {
    if (text_.Columns() == ui::ScreenColumns() || HasColourCodes(text_.Contents())) return;
    // The byte position of the old top line; when top_ is past the end, position 0 is used.
    const uint32_t topPosition = top_ < Lines() ? index_[static_cast<size_t>(top_)].position : 0;
    text_ = ViewText(text_.Contents(), ui::ScreenColumns());
    index_ = BuildLineIndex(text_, ui::TheSettings.colours.WINDOW, capacity_);
    // partition_point finds the first line starting after topPosition; the one before it holds
    // that byte. E.g. starts 0, 80, 160 and topPosition 100 give the line at 160, so top_ becomes
    // 1.
    const auto after = std::partition_point(index_.begin(), index_.end(),
                                            [topPosition](const LineStart& line) { return line.position <= topPosition; });
    top_ = std::max(0, static_cast<int>(after - index_.begin()) - 1);
    // Line numbers of the old index no longer hold, so the found highlight is dropped.
    found_ = -1;
  }

  void Draw() {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    for (int row = 0; row < Height(); ++row) {
      const int line = top_ + row;
      if (line >= Lines()) {
        page_.FillChars(row, 0, ' ', colours.WINDOW, page_.Width());
        continue;
      }
      // Each line is rendered from its byte start with the colour in effect there, stored in the
      // index, so colours set on earlier lines carry over.
      const RenderedRow rendered =
          RenderColourLine(text_.LineFrom(index_[line].position), index_[line].attr, text_.Columns());
      std::string cells;
      // The cells go out as character and attribute byte pairs, two per column.
      cells.reserve(2 * static_cast<size_t>(text_.Columns()));
      for (int col = 0; col < text_.Columns(); ++col) {
        const platform::Cell& cell = rendered.cells[static_cast<size_t>(col)];
        cells.push_back(static_cast<char>(cell.ch));
        // The found line is drawn wholly in HIGHLIGHT.
        cells.push_back(static_cast<char>(line == found_ ? colours.HIGHLIGHT : cell.attr));
      }
      page_.WriteCells(row, 0, cells);
      // When the page is wider than the text, such as an 80-column screen on a wider display, the
      // rest of the row is blanked.
      const int rest = page_.Width() - text_.Columns();
      if (rest > 0) page_.FillChars(row, text_.Columns(), ' ', colours.WINDOW, rest);
    }
  }

  // Pages overlap by one line: with 24 rows, top_ 50 goes to 27.
  void PageUp() { top_ = top_ > Height() - 1 ? top_ - (Height() - 1) : 0; }
  // False when there is no line a page further down.
  bool PageDown() {
    // A one-row page would step by 0, so it counts as having no page further down.
    if (top_ + Height() - 1 >= Lines() || Height() < 2) return false;
    top_ += Height() - 1;
    return true;
  }

  void ShowFound(int line) {
    found_ = line;
    // The found line is placed near the middle of the page.
    if (line >= 0) top_ = std::max(0, line - Height() / 2);
  }

  void Search(int start, int step) {
    if (findText_.empty()) return;
    // Any result but kSearchStopped is shown; a negative one only clears the highlight, since
    // ShowFound moves top_ just for line >= 0.
    const int found = SearchScreenLines(text_, index_, findText_, start, step);
    if (found != kSearchStopped) ShowFound(found);
  }

  // Handles one key; false when the viewer closes.
  bool HandleKey(platform::KeyCode code) {
    switch (code) {
      case key::kUp: if (top_ > 0) --top_; return true;
      // Down stops once the last line is on the bottom row.
      case key::kDown: if (top_ + Height() < Lines()) ++top_; return true;
      case key::kPgUp: PageUp(); return true;
      case key::kPgDn: PageDown(); return true;
      case key::kHome: top_ = 0; return true;
      case key::kEnd: top_ = std::max(0, Lines() - Height()); return true;
      // Space pages down and closes the viewer when no page follows, so repeated spaces read to
      // the end and leave.
      case ' ': return PageDown();
      case key::kEnter:
      case key::kEsc:
      case '+':
      case '=': return false;
      case key::kMouseLeft: return HandleClick();
      default: break;
    }
    // Letters are matched case-insensitively; extended keys map to 0 and do nothing.
    switch (code < 0x100 ? ui::UpperChar(static_cast<char>(code)) : 0) {
      case 'F':
      case '/':
        if (AskFindText(findText_)) Search(0, 1);
        break;
      // N searches on from the line after the last found one, else from the top; L searches
      // backwards from the line before it, else from the last line.
      case 'N': Search(found_ >= 0 ? found_ + 1 : 0, 1); break;
      case 'L': Search(found_ >= 0 ? found_ - 1 : Lines() - 1, -1); break;
      case 'S':
      case 'P':
        // S and P both pass the whole text on, P with the flag set, and only when saving is
        // allowed.
        if (savingAllowed_) SaveViewedText(text_.Contents(), ui::UpperChar(static_cast<char>(code)) == 'P');
        break;
      default: break;
    }
    return true;
  }

  bool HandleClick() {
    int row = 0;
    int col = 0;
    ui::LastClickPosition(row, col);
    // A click in the upper half of the screen pages up; one in the lower half pages down and
    // closes the viewer when no page follows.
    if (row < ui::ScreenRows() / 2) {
      PageUp();
      return true;
    }
    return PageDown();
  }

  ViewText text_;
  std::vector<LineStart> index_;
  // Kept so that WrapAgain can build an index of the same capacity.
  int capacity_;
  bool savingAllowed_;
  ui::Window title_;
  ui::PanelWindow page_;
  // top_ is the index line shown on row 0; found_ is the found line, -1 for none.
  int top_ = 0;
  int found_ = -1;
  std::string findText_;
};

}  // namespace

int FileViewer(const std::string& fileName, bool savingAllowed) {
  std::string contents;
  const int code = ReadViewedFile(fileName, savingAllowed, contents);
  if (code != 0) return code;
  const int capacity = LineIndexCapacity(FreeMemoryBytes());
  // With no room for even one index entry the viewer says so and returns 0, the same as after
  // viewing.
  if (capacity <= 0) {
    ui::ShowMessage("Insufficient memory to view file", "");
    return 0;
  }
  // The old value is saved and put back, so a viewer opened from within another leaves the flag as
  // it found it.
  const bool wasOpen = ui::FileViewerOpen;
  ui::FileViewerOpen = true;
  // Files with colour codes are screens drawn for 80 columns; plain text takes the width.
  const int columns = HasColourCodes(contents) ? kViewerColumns : ui::ScreenColumns();
  ViewText text(std::move(contents), columns);
  // A long path is shortened so that the scanning box and the title fit the screen.
  const std::string shown = ui::ShortenMiddle(platform::ShownFileName(fileName), kShownNameMax);
  std::vector<LineStart> index = IndexWithScanningBox(text, shown, capacity);
  Viewer viewer(std::move(text), std::move(index), capacity, savingAllowed);
  viewer.Run(shown);
  ui::FileViewerOpen = wasOpen;
  return 0;
}

}  // namespace reading
