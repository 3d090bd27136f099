/*
 * Windows over a shared screen: each keeps its own cell buffer and sits in a doubly linked stack
 * through prev_ and next_, whose top WindowStack holds. A window counts as open only while the
 * stack manager runs and its generation matches, so one from an earlier run never draws. Writes
 * change the buffer through a CellRowWriter, and StoreChanged then puts on screen only the changed
 * cells that no window above covers; opening, moving, hiding and closing recompose whole areas
 * through WindowStack instead.
 */
#include "ui/window.h"

#include <algorithm>

#include "platform/cp437.h"
#include "ui/window_stack.h"

namespace ui {

namespace {
// The grey-on-black blank returned for cells outside the buffer and used for cells that MoveResize
// adds.
constexpr platform::Cell kGreySpace{' ', 0x07};
constexpr int kBaseToneHertz = 440;

// Reused by every write, so drawing allocates nothing.
std::vector<bool>& VisibleScratch() {
  static std::vector<bool> visible;
  return visible;
}
}  // namespace

Window::~Window() {
  // The screen window is never closed, here or in Close.
  if (open_ && !IsScreenWindow()) Window::Close();
}

bool Window::IsScreenWindow() const { return this == &ScreenWindow(); }

// Screen output only for a window that is on the stack of the running manager.
static bool OnStack(const Window& w, bool linked) { return linked && w.IsOpen(); }

bool Window::IsOpen() const {
  // generation_ is taken when the window opens; a different WindowStack::Generation makes the
  // window count as closed even with open_ still set.
  return open_ && WindowStack::Running() && generation_ == WindowStack::Generation();
}

bool Window::Open(int row, int col, int height, int width, Attr fillAttr, int frameStyle,
                  Attr frameAttr, const std::string& title, Attr titleAttr, int explodeDelay) {
  if (IsOpen() || !WindowStack::Running()) return false;
  // An unknown frame style falls back to a single frame rather than failing.
  if (frameStyle < kNoFrame || frameStyle > kDoubleFrame) frameStyle = kSingleFrame;
  if (!WindowStack::GeometryFits(row, col, height, width, frameStyle)) return false;
  row_ = row;
  col_ = col;
  height_ = height;
  width_ = width;
  frameStyle_ = frameStyle;
  frameAttr_ = frameAttr;
  titleAttr_ = titleAttr;
  title_ = title;
  // One cell per interior position, row-major; CellAt and the writers index it as row * width +
  // col.
  cells_.assign(static_cast<size_t>(height) * width, platform::Cell{' ', fillAttr});
  cursorRow_ = 0;
  cursorCol_ = 0;
  open_ = true;
  generation_ = WindowStack::Generation();
  // Linked above the top window without becoming it, so the animation draws above it.
  Window* top = WindowStack::Top();
  prev_ = top;
  next_ = nullptr;
  top->next_ = this;
  linked_ = true;
  if (explodeDelay > 0) Explode(explodeDelay);
  WindowStack::Top() = this;
  ComposeSelf();
  return true;
}

// Grows the window from its middle in steps of two rows, one rising tone per step.
void Window::Explode(int explodeDelay) {
  const int realRow = row_, realCol = col_, realHeight = height_, realWidth = width_;
  platform::Screen& screen = WindowStack::Screen();
  int step = 1;
  // h keeps the parity of the full height and stops short of it; Open draws the full size
  // afterwards. A window 7 high and 20 wide shows 1x2, 3x8 and 5x14 at 440, 880 and 1320 Hz.
  for (int h = realHeight % 2; h < realHeight; h += 2, ++step) {
    height_ = h;
    width_ = h * realWidth / realHeight;
    row_ = realRow + (realHeight - h) / 2;
    col_ = realCol + (realWidth - width_) / 2;
    // The fresh buffer holds only fill cells, so the interim size reads a prefix of it.
    ComposeSelf();
    Delay(explodeDelay);
    screen.Sound(kBaseToneHertz * step);
  }
  screen.NoSound();
  row_ = realRow;
  col_ = realCol;
  height_ = realHeight;
  width_ = realWidth;
}

void Window::ComposeSelf() {
  if (OnStack(*this, linked_)) WindowStack::ComposeWindow(this, *this);
}

void Window::LinkOnTop() {
  Window*& top = WindowStack::Top();
  prev_ = top;
  next_ = nullptr;
  top->next_ = this;
  top = this;
  linked_ = true;
}

void Window::Unlink() {
  if (prev_ != nullptr) prev_->next_ = next_;
  if (next_ != nullptr) next_->prev_ = prev_;
  // Removing the top window makes the one below it the top.
  if (WindowStack::Top() == this) WindowStack::Top() = prev_;
  next_ = nullptr;
  prev_ = nullptr;
  linked_ = false;
}

void Window::Close() {
  if (!open_ || IsScreenWindow()) return;
  // Decided before Unlink clears linked_; a hidden window has nothing on screen to repaint.
  bool repaint = OnStack(*this, linked_);
  if (repaint) Unlink();
  next_ = nullptr;
  prev_ = nullptr;
  linked_ = false;
  open_ = false;
  cells_.clear();
  cells_.shrink_to_fit();
  place_ = nullptr;
  refill_ = nullptr;
  // Row, column and size are still set, so the recompose from the screen window covers the area
  // this window had.
  if (repaint) WindowStack::ComposeWindow(&ScreenWindow(), *this);
  title_.clear();
}

bool Window::MoveResize(int row, int col, int height, int width) {
  if (!IsOpen() || IsScreenWindow()) return false;
  if (!WindowStack::GeometryFits(row, col, height, width, frameStyle_)) return false;
  // ResizedCells keeps the content that still fits and fills added cells with grey spaces; the
  // cursor is then clamped into the new size.
  cells_ = platform::ResizedCells(cells_, height_, width_, height, width, kGreySpace);
  row_ = row;
  col_ = col;
  height_ = height;
  width_ = width;
  cursorRow_ = std::max(0, std::min(cursorRow_, height - 1));
  cursorCol_ = std::max(0, std::min(cursorCol_, width - 1));
  // ComposeAll rather than ComposeSelf, so the area the window left is repainted too.
  if (OnStack(*this, linked_)) WindowStack::ComposeAll();
  return true;
}

void Window::BringToFront() {
  if (!OnStack(*this, linked_) || IsScreenWindow()) return;
  if (WindowStack::Top() == this) return;
  Unlink();
  // Unlink followed by LinkOnTop moves it to the top without disturbing the windows in between.
  LinkOnTop();
  ComposeSelf();
}

void Window::Hide() {
  if (!OnStack(*this, linked_) || IsScreenWindow()) return;
  Unlink();
  WindowStack::ComposeWindow(&ScreenWindow(), *this);
}

void Window::Show() {
  // Only an open window taken off the stack by Hide is shown; a linked one already is.
  if (!IsOpen() || linked_) return;
  // The screen may have changed size while the window was hidden.
  if (WindowStack::FitScreen(*this) && refill_) refill_();
  LinkOnTop();
  ComposeSelf();
}

void Window::FollowScreenSize(std::function<Placement()> place, std::function<void()> refill) {
  place_ = std::move(place);
  refill_ = std::move(refill);
}

void Window::SetFrame(int frameStyle, Attr frameAttr, const std::string& title, Attr titleAttr) {
  if (!IsOpen() || IsScreenWindow()) return;
  // Only removing a frame needs the wider recompose; adding or changing one is drawn over by the
  // window itself.
  bool frameRemoved = frameStyle_ != kNoFrame && frameStyle == kNoFrame;
  frameStyle_ = frameStyle;
  frameAttr_ = frameAttr;
  titleAttr_ = titleAttr;
  title_ = title;
  if (!frameRemoved) {
    ComposeSelf();
  } else if (OnStack(*this, linked_)) {
    // The old frame's cells belong to the windows below now.
    WindowStack::Compose(&ScreenWindow(), {row_, col_, height_, width_}, true);
  }
}

platform::Cell Window::CellAt(int row, int col) const {
  if (cells_.empty() || row < 0 || col < 0 || row >= height_ || col >= width_) return kGreySpace;
  return cells_[static_cast<size_t>(row) * width_ + col];
}

void Window::Clear(uint8_t ch, Attr attr) {
  if (cells_.empty()) return;
  std::fill(cells_.begin(), cells_.end(), platform::Cell{platform::Cp437ToUnicode(ch), attr});
  ComposeSelf();
}

bool Window::InInterior(int row, int col) const {
  return !cells_.empty() && row >= 0 && col >= 0 && row < height_ && col < width_;
}

void Window::StoreChanged(int row, const CellRowWriter& writer) {
  const int first = writer.FirstChanged();
  const int end = writer.EndChanged();
  if (first == end || !OnStack(*this, linked_) || WindowStack::TooSmall()) return;
  platform::Screen& screen = WindowStack::Screen();
  const int screenRow = row_ + row;
  // A cell or two (a typed character) is cheaper to test alone than the whole row.
  if (end - first <= 2) {
    for (int c = first; c < end; ++c) {
      if (!WindowStack::Covered(*this, screenRow, col_ + c)) screen.Put(screenRow, col_ + c, CellAt(row, c));
    }
    return;
  }
  std::vector<bool>& visible = VisibleScratch();
  // VisibleColumns marks which screen columns of this row the window shows; the vector is indexed
  // at screen column + 1.
  WindowStack::VisibleColumns(*this, screenRow, visible);
  for (int c = first; c < end; ++c) {
    int screenCol = col_ + c;
    if (visible[screenCol + 1]) screen.Put(screenRow, screenCol, CellAt(row, c));
  }
}

int Window::WriteText(int row, int col, std::string_view text, Attr attr, TextEncoding encoding) {
  if (text.empty() || !InInterior(row, col)) return 0;
  CellRowWriter writer(RowCells(row), width_, col);
  while (!text.empty()) {
    const TextCharacter next = NextCharacter(text, encoding);
    text.remove_prefix(next.length);
    // A zero character consumes its bytes but writes nothing; the first character Put refuses ends
    // the write and the rest is dropped.
    if (next.ch != 0 && !writer.Put(next.ch, next.columns, attr)) break;
  }
  StoreChanged(row, writer);
  // The number of columns the writer advanced from col.
  return writer.Column() - col;
}

void Window::WriteCells(int row, int col, const std::string& cells) {
  if (cells.size() < 2 || !InInterior(row, col)) return;
  CellRowWriter writer(RowCells(row), width_, col);
  // The string holds character and attribute byte pairs; an odd last byte is ignored.
  for (size_t i = 0; i + 1 < cells.size(); i += 2) {
    const auto ch = static_cast<uint8_t>(cells[i]);
    if (!writer.Put(platform::Cp437ToUnicode(ch), 1, static_cast<Attr>(cells[i + 1]))) break;
  }
  StoreChanged(row, writer);
}

void Window::PutCell(int row, int col, uint8_t ch, Attr attr) {
  if (!InInterior(row, col)) return;
  CellRowWriter writer(RowCells(row), width_, col);
  writer.Put(platform::Cp437ToUnicode(ch), 1, attr);
  StoreChanged(row, writer);
}

void Window::FillChars(int row, int col, uint8_t ch, Attr attr, int count) {
  count = std::clamp(count, 0, width_);  // a screen may be 300 columns wide
  WriteText(row, col, std::string(static_cast<size_t>(count), static_cast<char>(ch)), attr);
}

void Window::ScrollUp(int lines, Attr attr) {
  if (lines <= 0 || cells_.empty()) return;
  const platform::Cell blank{' ', attr};
  // A scroll of height lines or more just blanks every cell.
  if (lines < height_) {
    auto firstKept = cells_.begin() + static_cast<ptrdiff_t>(lines) * width_;
    std::copy(firstKept, cells_.end(), cells_.begin());
    std::fill(cells_.end() - static_cast<ptrdiff_t>(lines) * width_, cells_.end(), blank);
  } else {
    std::fill(cells_.begin(), cells_.end(), blank);
  }
  ComposeSelf();
}

void Window::LineFeed(Attr attr) {
  // On the last row the buffer scrolls and the cursor stays on that row.
  if (cursorRow_ < height_ - 1) {
    ++cursorRow_;
  } else {
    ScrollUp(1, attr);
  }
}

void Window::PlaceHardwareCursor() {
  if (OnStack(*this, linked_)) {
    WindowStack::Screen().SetCursor(row_ + cursorRow_, col_ + cursorCol_);
  }
}

void Window::PutChar(uint8_t ch, Attr attr, bool wrap) {
  switch (ch) {
    case 8:
      if (cursorCol_ > 0) --cursorCol_;
      break;
    case 10:
      LineFeed(attr);
      break;
    case 13:
      cursorCol_ = 0;
      break;
    default:
      PutCell(cursorRow_, cursorCol_, ch, attr);
      // At the last column without wrap the cursor stays, so the next character overwrites this
      // one.
      if (cursorCol_ < width_ - 1) {
        ++cursorCol_;
      } else if (wrap) {
        cursorCol_ = 0;
        LineFeed(attr);
      }
      break;
  }
  PlaceHardwareCursor();
}

void Window::WriteLine(std::string_view text, Attr attr, TextEncoding encoding) {
  WriteText(cursorRow_, cursorCol_, text, attr, encoding);
  cursorCol_ = 0;
  LineFeed(attr);
  PlaceHardwareCursor();
}

void Window::ShowCursorAt(int row, int col, bool big) {
  // A position outside the window is ignored entirely, cursor row and column included.
  if (row < 0 || col < 0 || row >= height_ || col >= width_) return;
  cursorRow_ = row;
  cursorCol_ = col;
  if (!OnStack(*this, linked_)) return;
  uint16_t shape = NormalCursorShape();
  // Halves the high byte and keeps the low one: 0x0607 becomes 0x0307.
  if (big) shape = static_cast<uint16_t>((((shape >> 8) >> 1) << 8) | (shape & 0xFF));
  WindowStack::Screen().SetCursorShape(shape);
  PlaceHardwareCursor();
}

void Window::HideCursorAt(int row, int col) {
  if (row < 0 || col < 0 || row >= height_ || col >= width_) return;
  cursorRow_ = row;
  cursorCol_ = col;
  if (!OnStack(*this, linked_)) return;
  WindowStack::Screen().SetCursorShape(platform::kCursorHidden);
  PlaceHardwareCursor();
}

}  // namespace ui
