/*
 * Keeps the manager's state in one function-local static: the screen, its capped size, the
 * composed cell buffer, the top of the stack, a saved-cursor stack and a run counter. Compose
 * walks windows from a start window up through next_, drawing each one's cells and frame into the
 * composed buffer clipped to a region, so upper windows overwrite lower ones. It then copies that
 * region to the screen unless the too-small note is showing. Start must come first: it copies the
 * terminal's contents into the screen window at the bottom of the stack. Stop unlinks every
 * window, and TakeScreenSize lays the windows out again after a resize.
 */
#include "ui/window_stack.h"

#include <algorithm>

#include "platform/cp437.h"
#include "ui/long_lines.h"

namespace ui {

int ExplodeDelay = 0;
Attr ScrollBarAttr = 0;

namespace {

// A space in attribute 0x07; fresh buffers and the too-small note start from it.
constexpr platform::Cell kBlank{' ', 0x07};

struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
// Index 0 is single, 1 double; DrawFrame takes 1 only for kDoubleFrame, so any other framed style
// draws single lines.
constexpr FrameChars kFrames[] = {
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},  // single
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},  // double
};

struct CursorState {
  int row;
  int col;
  uint16_t shape;
};

// rows and columns are the managed size, capped at the maximum; takenRows and takenColumns are the
// raw terminal size, which ScreenResized compares against.
struct ManagerState {
  platform::Screen* screen = nullptr;
  platform::Keyboard* keyboard = nullptr;
  int rows = 0;
  int columns = 0;
  unsigned generation = 0;
  Window* top = nullptr;
  std::vector<platform::Cell> composed;  // rows x columns
  std::vector<CursorState> cursors;
  uint16_t normalCursor = platform::kCursorNormal;
  bool tooSmall = false;  // the screen shows the note instead of the windows
  int takenRows = 0;      // the screen's size when it was last taken (even too small)
  int takenColumns = 0;
};

// A function-local static is built on first use, so calls made during other static initialisation
// still find it.
ManagerState& State() {
  static ManagerState state;
  return state;
}

Window& TheScreenWindow() {
  static Window window;
  return window;
}

// Row-major with no bounds check, so callers pass cells inside the screen; with 80 columns, row 2
// col 5 is index 165.
platform::Cell& ComposedAt(int row, int col) {
  return State().composed[static_cast<size_t>(row) * State().columns + col];
}

bool Contains(const ScreenRect& rect, int row, int col) {
  return row >= rect.row && row < rect.row + rect.height && col >= rect.col &&
         col < rect.col + rect.width;
}

// An empty overlap gets zero height or width rather than a negative one, so loops over it do
// nothing; {0,0,25,80} with {-1,-1,10,10} gives {0,0,9,9}.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  int top = std::max(a.row, b.row);
  int left = std::max(a.col, b.col);
  int bottom = std::min(a.row + a.height, b.row + b.height);
  int right = std::min(a.col + a.width, b.col + b.width);
  return {top, left, std::max(bottom - top, 0), std::max(right - left, 0)};
}

// Only cells inside clip (the region being composed, already cut to the screen) are
// touched: the rest of the buffer is brought up to date when its region is composed.
void ComposeCell(const ScreenRect& clip, int row, int col, uint8_t ch, Attr attr) {
  if (Contains(clip, row, col)) ComposedAt(row, col) = {platform::Cp437ToUnicode(ch), attr};
}

// Rows and columns a window occupies on the screen, frame included.
ScreenRect OuterRect(const Window& w) {
  // A framed interior at row 5, col 10, 3x20 occupies {4, 9, 5, 22}.
  int border = w.Frame() != kNoFrame ? 1 : 0;
  return {w.Row() - border, w.Col() - border, w.Height() + 2 * border, w.Width() + 2 * border};
}

// The title overwrites the top line from the first interior column in titleAttr and is cut at the
// interior width; ComposeCell skips every cell outside clip.
void DrawFrame(const Window& w, const ScreenRect& clip) {
  const FrameChars& f = kFrames[w.Frame() == kDoubleFrame ? 1 : 0];
  int top = w.Row() - 1;
  int bottom = w.Row() + w.Height();
  int left = w.Col() - 1;
  int right = w.Col() + w.Width();
  const std::string& title = w.Title();
  ComposeCell(clip, top, left, f.topLeft, w.FrameAttr());
  for (int i = 0; i < w.Width(); ++i) {
    if (i < static_cast<int>(title.size())) {
      ComposeCell(clip, top, w.Col() + i, static_cast<uint8_t>(title[i]), w.TitleAttr());
    } else {
      ComposeCell(clip, top, w.Col() + i, f.horizontal, w.FrameAttr());
    }
  }
  ComposeCell(clip, top, right, f.topRight, w.FrameAttr());
  for (int r = w.Row(); r < bottom; ++r) {
    ComposeCell(clip, r, left, f.vertical, w.FrameAttr());
    ComposeCell(clip, r, right, f.vertical, w.FrameAttr());
  }
  ComposeCell(clip, bottom, left, f.bottomLeft, w.FrameAttr());
  for (int i = 0; i < w.Width(); ++i) ComposeCell(clip, bottom, w.Col() + i, f.horizontal, w.FrameAttr());
  ComposeCell(clip, bottom, right, f.bottomRight, w.FrameAttr());
}

// A window without cells leaves the composed cells under its interior as the windows below drew
// them, but its frame is still drawn.
void DrawInto(const Window& w, const ScreenRect& clip) {
  if (w.HasCells()) {
    ScreenRect inside = Intersect(clip, {w.Row(), w.Col(), w.Height(), w.Width()});
    for (int r = inside.row; r < inside.row + inside.height; ++r) {
      for (int c = inside.col; c < inside.col + inside.width; ++c) {
        ComposedAt(r, c) = w.CellAt(r - w.Row(), c - w.Col());
      }
    }
  }
  if (w.Frame() != kNoFrame) DrawFrame(w, clip);
}

std::string SizeText(int columns, int rows) { return std::to_string(columns) + "x" + std::to_string(rows); }

// The whole of a too small screen: the note, broken at words where it is narrower.
void ShowTooSmallNote(platform::Screen& screen) {
  // Every cell is blanked first, then the wrapped pieces go one per row from column 0; the width
  // passed is at least 1, so the wrapper never gets 0.
  const std::string note = "needs at least " + SizeText(platform::kMinScreenColumns, platform::kMinScreenRows) +
                           "; this terminal is " + SizeText(screen.Columns(), screen.Rows());
  for (int r = 0; r < screen.Rows(); ++r) {
    for (int c = 0; c < screen.Columns(); ++c) screen.Put(r, c, kBlank);
  }
  int row = 0;
  for (const LinePiece& piece : WordWrapPieces(note, static_cast<size_t>(std::max(screen.Columns(), 1)))) {
    for (size_t i = 0; i < piece.length; ++i) {
      screen.Put(row, static_cast<int>(i), {static_cast<uint8_t>(note[piece.start + i]), 0x07});
    }
    ++row;
  }
  // The cursor goes below the note, kept on the last screen row.
  screen.SetCursor(std::min(row, screen.Rows() - 1), 0);
  screen.Invalidate();
}

}  // namespace

// True from a successful Start until the next Stop.
bool WindowStack::Running() { return State().screen != nullptr; }
unsigned WindowStack::Generation() { return State().generation; }
platform::Screen& WindowStack::Screen() { return *State().screen; }
int WindowStack::Rows() { return State().rows; }
int WindowStack::Columns() { return State().columns; }
Window*& WindowStack::Top() { return State().top; }
platform::Keyboard* WindowStack::Keyboard() { return State().keyboard; }

// An unframed window must lie inside the screen; a framed one must also leave a cell on each side
// for its frame. On 80x25, a framed window at row 1, col 1 fits with height 23 and width 78 (1+23
// <= 24, 1+78 <= 79), but not with height 24. Zero height or width passes.
bool WindowStack::GeometryFits(int row, int col, int height, int width, int frameStyle) {
  int rows = Rows();
  int columns = Columns();
  if (row < 0 || col < 0 || height < 0 || width < 0) return false;
  if (frameStyle == kNoFrame) {
    return row <= rows - 1 && row + height <= rows && col <= columns - 1 && col + width <= columns;
  }
  return row >= 1 && row <= rows - 2 && row + height <= rows - 1 && col >= 1 &&
         col <= columns - 2 && col + width <= columns - 1;
}

// withFrame widens the region by one cell on each side to take in the frame. While the note is
// showing, the composed buffer is still kept up to date, but the screen is not touched.
void WindowStack::Compose(const Window* start, ScreenRect region, bool withFrame) {
  if (!Running()) return;
  if (withFrame) region = {region.row - 1, region.col - 1, region.height + 2, region.width + 2};
  const ScreenRect clip = Intersect(region, {0, 0, Rows(), Columns()});
  for (const Window* w = start; w != nullptr; w = w->next_) DrawInto(*w, clip);
  if (TooSmall()) return;
  for (int r = clip.row; r < clip.row + clip.height; ++r) {
    for (int c = clip.col; c < clip.col + clip.width; ++c) Screen().Put(r, c, ComposedAt(r, c));
  }
}

// Recomposes the window's area, frame included when it has one, drawing from start upward.
void WindowStack::ComposeWindow(const Window* start, const Window& window) {
  Compose(start, {window.row_, window.col_, window.height_, window.width_},
          window.frameStyle_ != kNoFrame);
}

// Frames of the windows above count as covering.
bool WindowStack::Covered(const Window& w, int row, int col) {
  for (const Window* above = w.next_; above != nullptr; above = above->next_) {
    if (Contains(OuterRect(*above), row, col)) return true;
  }
  return false;
}

// Entry c+1 stands for column c, so columns -1 and Columns(), where a frame of w may lie, also
// have a slot. A window above whose outer rect spans this row at col 10, width 22, clears entries
// 11 to 32.
void WindowStack::VisibleColumns(const Window& w, int row, std::vector<bool>& visible) {
  visible.assign(static_cast<size_t>(Columns()) + 2, true);
  for (const Window* above = w.next_; above != nullptr; above = above->next_) {
    ScreenRect outer = OuterRect(*above);
    if (row < outer.row || row >= outer.row + outer.height) continue;
    int first = std::max(outer.col, -1);
    int last = std::min(outer.col + outer.width, Columns() + 1);
    for (int c = first; c < last; ++c) visible[c + 1] = false;
  }
}

bool WindowStack::TooSmall() { return State().tooSmall; }

// The raw size is recorded first, even when it is too small, so ScreenResized stops reporting this
// resize. A layout happens only when the capped size changed, but the redraw always runs and
// paints over any earlier note.
bool WindowStack::TakeScreenSize() {
  if (!Running()) return true;
  ManagerState& state = State();
  platform::Screen& screen = Screen();
  state.takenRows = screen.Rows();
  state.takenColumns = screen.Columns();
  state.tooSmall = screen.Columns() < platform::kMinScreenColumns || screen.Rows() < platform::kMinScreenRows;
  if (state.tooSmall) {
    ShowTooSmallNote(screen);
    return false;
  }
  const int rows = std::min(screen.Rows(), platform::kMaxScreenRows);
  const int columns = std::min(screen.Columns(), platform::kMaxScreenColumns);
  if (rows != state.rows || columns != state.columns) LayOutAgain(rows, columns);
  RedrawScreen();
  return true;
}

// Every window is placed before any is refilled, so a refill sees the new layout whole.
// A refill draws into windows that are open; it neither opens nor closes one.
void WindowStack::LayOutAgain(int rows, int columns) {
  // ResizedCells keeps the screen window's contents across the resize, while the composed buffer
  // starts blank and is rebuilt by the redraw that follows. The screen window's cursor is clamped
  // into the new size.
  ManagerState& state = State();
  Window& sw = TheScreenWindow();
  sw.cells_ = platform::ResizedCells(sw.cells_, sw.height_, sw.width_, rows, columns);
  state.rows = sw.height_ = rows;
  state.columns = sw.width_ = columns;
  state.composed.assign(static_cast<size_t>(rows) * columns, kBlank);
  sw.cursorRow_ = std::min(sw.cursorRow_, rows - 1);
  sw.cursorCol_ = std::min(sw.cursorCol_, columns - 1);
  for (Window* w = sw.next_; w != nullptr; w = w->next_) FitScreen(*w);
  if (sw.refill_) sw.refill_();
  for (Window* w = sw.next_; w != nullptr; w = w->next_) {
    if (w->refill_) w->refill_();
  }
}

// A place the rule gives that the screen refuses is treated as no place: the window is
// never left reaching past the screen.
bool WindowStack::FitScreen(Window& w) {
  // Returns whether the window was moved. When the placement rule gives the current geometry,
  // MoveResize is skipped. A refused placement falls through to the fit check.
  if (w.place_) {
    const Placement at = w.place_();
    const bool there = at.row == w.row_ && at.col == w.col_ && at.height == w.height_ && at.width == w.width_;
    if (!there && w.MoveResize(at.row, at.col, at.height, at.width)) return true;
  }
  if (GeometryFits(w.row_, w.col_, w.height_, w.width_, w.frameStyle_)) return false;
  KeepOnScreen(w);
  return true;
}

// Moves the window (cut where it is still too big) so that it is whole on the screen.
void WindowStack::KeepOnScreen(Window& w) {
  // A framed 30x100 window on 80x25 becomes 23x78 (25-2 and 80-2), placed at row clamp(row, 1, 1)
  // = 1 and col clamp(col, 1, 1) = 1.
  const int border = w.frameStyle_ != kNoFrame ? 1 : 0;
  const int height = std::min(w.height_, Rows() - 2 * border);
  const int width = std::min(w.width_, Columns() - 2 * border);
  w.MoveResize(std::clamp(w.row_, border, Rows() - border - height), std::clamp(w.col_, border, Columns() - border - width),
               height, width);
}

bool WindowStack::Start(platform::Screen& screen, std::string& message,
                        platform::Keyboard* keyboard) {
  // Stopping first detaches any windows left from an earlier run before the new one starts.
  Stop();
  if (screen.Columns() < platform::kMinScreenColumns || screen.Rows() < platform::kMinScreenRows) {
    message = "needs a terminal of at least " + SizeText(platform::kMinScreenColumns, platform::kMinScreenRows) +
              "; this one is " + SizeText(screen.Columns(), screen.Rows());
    return false;
  }
  ManagerState& state = State();
  state.screen = &screen;
  state.keyboard = keyboard;
  state.rows = std::min(screen.Rows(), platform::kMaxScreenRows);
  state.columns = std::min(screen.Columns(), platform::kMaxScreenColumns);
  state.composed.assign(static_cast<size_t>(state.rows) * state.columns, kBlank);
  // Each run gets a new number; the screen window records it below, and the header ties a window's
  // open state to the run it was opened in.
  ++state.generation;
  state.cursors.clear();
  state.tooSmall = false;
  state.takenRows = screen.Rows();
  state.takenColumns = screen.Columns();
  // The normal shape is set, then read back, so NormalCursorShape answers what the screen actually
  // uses.
  screen.SetCursorShape(platform::kCursorNormal);
  state.normalCursor = screen.CursorShape();

  Window& sw = TheScreenWindow();
  sw.row_ = 0;
  sw.col_ = 0;
  sw.height_ = state.rows;
  sw.width_ = state.columns;
  sw.frameStyle_ = kNoFrame;
  sw.frameAttr_ = 0x07;
  sw.titleAttr_ = 0x07;
  sw.title_.clear();
  sw.cursorRow_ = 0;
  sw.cursorCol_ = 0;
  // The screen window starts as a copy of what the terminal showed (up to the capped size), so
  // windows open over existing output and closing them shows it again.
  sw.cells_.assign(static_cast<size_t>(state.rows) * state.columns, kBlank);
  for (int r = 0; r < state.rows; ++r) {
    for (int c = 0; c < state.columns; ++c) {
      sw.cells_[static_cast<size_t>(r) * state.columns + c] = screen.Get(r, c);
    }
  }
  sw.next_ = nullptr;
  sw.prev_ = nullptr;
  sw.open_ = true;
  sw.linked_ = true;
  sw.generation_ = state.generation;
  // The screen window is alone on the stack, both bottom and top.
  state.top = &sw;
  RedrawScreen();
  return true;
}

// Unlinks every window so that windows outliving this run never reach the stack again.
void WindowStack::Stop() {
  ManagerState& state = State();
  Window* w = &TheScreenWindow();
  // Walks up from the screen window, clearing every link. The run counter is not reset, so the
  // next Start still gets a new number.
  while (w != nullptr) {
    Window* above = w->next_;
    w->next_ = nullptr;
    w->prev_ = nullptr;
    w->linked_ = false;
    w = above;
  }
  TheScreenWindow().open_ = false;
  TheScreenWindow().cells_.clear();
  TheScreenWindow().place_ = nullptr;
  TheScreenWindow().refill_ = nullptr;
  state.screen = nullptr;
  state.keyboard = nullptr;
  state.top = nullptr;
  state.rows = 0;
  state.columns = 0;
  state.cursors.clear();
}

// ---- Public manager functions -------------------------------------------------------

bool StartWindowManager(platform::Screen& screen, std::string& message,
                        platform::Keyboard* keyboard) {
  return WindowStack::Start(screen, message, keyboard);
}

void StopWindowManager() { WindowStack::Stop(); }
bool WindowManagerRunning() { return WindowStack::Running(); }
Window& ScreenWindow() { return TheScreenWindow(); }
Window* TopWindow() { return State().top; }
int ScreenRows() { return State().rows; }
int ScreenColumns() { return State().columns; }
platform::Screen& ManagedScreen() { return *State().screen; }

void WindowStack::ComposeAll() {
  Compose(&TheScreenWindow(), {0, 0, Rows(), Columns()}, false);
}

bool TakeScreenSize() { return WindowStack::TakeScreenSize(); }
bool ScreenTooSmall() { return WindowStack::Running() && WindowStack::TooSmall(); }

bool ScreenResized() {
  if (!WindowStack::Running()) return false;
  const ManagerState& state = State();
  // Raw sizes are compared, so a change is reported even past the maximum, where TakeScreenSize
  // then only redraws.
  return state.screen->Rows() != state.takenRows || state.screen->Columns() != state.takenColumns;
}

// Also makes the display repaint everything: callers redraw when it may be garbled.
void RedrawScreen() {
  if (!WindowStack::Running()) return;
  WindowStack::ComposeAll();
  State().screen->Invalidate();
}

void FlushScreen() {
  if (WindowStack::Running()) State().screen->Flush();
}

void Delay(int milliseconds) {
  if (!WindowStack::Running()) return;
  FlushScreen();
  State().screen->Delay(milliseconds);
}

void PushCursor() {
  if (!WindowStack::Running()) return;
  platform::Screen& screen = *State().screen;
  State().cursors.push_back({screen.CursorRow(), screen.CursorCol(), screen.CursorShape()});
}

// Restores the position before the shape; without a running manager the saved entries stay.
void PopCursor() {
  ManagerState& state = State();
  if (!WindowStack::Running() || state.cursors.empty()) return;
  CursorState saved = state.cursors.back();
  state.cursors.pop_back();
  state.screen->SetCursor(saved.row, saved.col);
  state.screen->SetCursorShape(saved.shape);
}

uint16_t NormalCursorShape() { return State().normalCursor; }

}  // namespace ui
