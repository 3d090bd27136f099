/*
 * A panel is a window with optional scroll bars and frame labels, each held as a separate child
 * window placed just outside its interior, plus a list of clickable hot spots. Open creates the
 * panel first, then the vertical bar one column to its right and the horizontal bar one row below
 * it, and closes everything if a bar fails to open. MoveResize, BringToFront, Hide, Show and Close
 * pass the same operation on to each part, so the parts keep their places beside the panel.
 * vThumb_ and hThumb_ hold the thumb cells, with 0 meaning no thumb is drawn; each redraw of a
 * track resets them to 0.
 */
#include <algorithm>

#include "platform/char_width.h"
#include "ui/window.h"
#include "ui/window_stack.h"

namespace ui {

namespace {

constexpr uint8_t kTrack = 0xB1;
constexpr uint8_t kThumb = 0xDB;
constexpr uint8_t kUpArrow = 0x18, kDownArrow = 0x19, kUpDownArrow = 0x12;
constexpr uint8_t kLeftArrow = 0x1B, kRightArrow = 0x1A, kLeftRightArrow = 0x1D;

// Arrows show in the bar colour with foreground and background swapped.
Attr ArrowAttr(Attr bar) { return static_cast<Attr>(((bar & 7) << 4) | ((bar >> 4) & 7)); }

struct BarShape {
  bool vertical;
  uint8_t single, first, last;
};
constexpr BarShape kVerticalBar{true, kUpDownArrow, kUpArrow, kDownArrow};
constexpr BarShape kHorizontalBar{false, kLeftRightArrow, kLeftArrow, kRightArrow};

// Track with an arrow at each end; length is the bar's cells along its direction.
void DrawBarTrack(Window& bar, const BarShape& shape, int length) {
  Attr attr = bar.FrameAttr();
  bar.Clear(kTrack, attr);
  // A bar is one cell thick, so the offset along it is the row of a vertical bar and the column of
  // a horizontal one.
  auto put = [&](int at, uint8_t ch) {
    if (shape.vertical) {
      bar.PutCell(at, 0, ch, ArrowAttr(attr));
    } else {
      bar.PutCell(0, at, ch, ArrowAttr(attr));
    }
  };
  put(0, shape.first);
  put(length - 1, shape.last);
}

std::unique_ptr<Window> OpenBar(int row, int col, int height, int width, Attr attr,
                                const BarShape& shape) {
  auto bar = std::make_unique<Window>();
  if (!bar->Open(row, col, height, width, attr, kNoFrame, attr, "", attr)) return nullptr;
  // One side of a bar is always 1, so the larger side is its length; a 1-cell bar has room only
  // for the combined two-way arrow.
  int length = std::max(height, width);
  if (length < 2) {
    bar->PutCell(0, 0, shape.single, ArrowAttr(attr));
  } else {
    DrawBarTrack(*bar, shape, length);
  }
  return bar;
}

// First track cell (1..length-2) whose share of total reaches position.
int ThumbCell(long position, long total, int length) {
  // Stops at the first t whose threshold (t-1)*total/(length-2) is not below position, and never
  // goes past length-2. For example, with length 10, total 100 and position 50, the thresholds are
  // 0, 12, 25, 37 and 50, so t is 5.
  int t = 1;
  while (t < length - 2 &&
         position > static_cast<int32_t>(static_cast<int32_t>(t - 1) * total / (length - 2))) {
    ++t;
  }
  return t;
}

void MoveThumb(Window& bar, int& thumb, int t, bool vertical) {
  Attr attr = bar.FrameAttr();
  // The old thumb cell is first repainted as track; with thumb 0 there is nothing to erase,
  // because cell 0 is the arrow.
  if (thumb > 0) {
    if (vertical) bar.PutCell(thumb, 0, kTrack, attr); else bar.PutCell(0, thumb, kTrack, attr);
  }
  thumb = t;
  if (vertical) bar.PutCell(t, 0, kThumb, attr); else bar.PutCell(0, t, kThumb, attr);
}

}  // namespace

PanelWindow::~PanelWindow() {
  if (IsOpen()) PanelWindow::Close();
}

bool PanelWindow::Open(int row, int col, int height, int width, Attr fillAttr, int frameStyle,
                       Attr frameAttr, const std::string& title, Attr titleAttr,
                       int explodeDelay, Attr vBarAttr, Attr hBarAttr) {
  if (IsOpen()) return false;
  // Clears any bars, labels or hot spots left from an earlier open before the base window is
  // opened again.
  CloseParts();  // parts left over from an earlier run of the manager
  if (!Window::Open(row, col, height, width, fillAttr, frameStyle, frameAttr, title, titleAttr,
                    explodeDelay)) {
    return false;
  }
  vThumb_ = 0;
  hThumb_ = 0;
  bool barsOpen = true;
  // A zero bar attribute or a zero side means no bar, and the pointer keeps the null value that
  // CloseParts left.
  if (vBarAttr != 0 && height != 0) {
    vBar_ = OpenBar(row, col + width, height, 1, vBarAttr, kVerticalBar);
    barsOpen = vBar_ != nullptr;
  }
  // The horizontal bar is tried only if the vertical one opened, so one failure closes the whole
  // panel, bars and all.
  if (barsOpen && hBarAttr != 0 && width != 0) {
    hBar_ = OpenBar(row + height, col, 1, width, hBarAttr, kHorizontalBar);
    barsOpen = hBar_ != nullptr;
  }
  if (!barsOpen) Close();
  return barsOpen;
}

void PanelWindow::LabelPlace(int position, int length, int& row, int& col) const {
  // Label positions up to kTopRight sit on the row above the interior and the others on the row
  // below it; position % 3 then picks left-aligned, centred or right-aligned. For example, a
  // centred 6-column label on a 20-wide panel starts at Col() + 7.
  row = position <= FrameLabel::kTopRight ? Row() - 1 : Row() + Height();
  switch (position % 3) {
    case 0: col = Col(); break;
    case 1: col = Col() + (Width() - length) / 2; break;
    default: col = Col() + Width() - length; break;
  }
}

bool PanelWindow::MoveResize(int row, int col, int height, int width) {
  if (!Window::MoveResize(row, col, height, width)) return false;
  // Each redrawn track wipes its thumb, so both thumbs go back to 0 and the owner must set them
  // again. Labels keep their width and only move.
  if (vBar_ && vBar_->MoveResize(row, col + width, height, 1)) {
    DrawBarTrack(*vBar_, kVerticalBar, height);
  }
  if (hBar_ && hBar_->MoveResize(row + height, col, 1, width)) {
    DrawBarTrack(*hBar_, kHorizontalBar, width);
  }
  vThumb_ = 0;
  hThumb_ = 0;
  for (auto& label : labels_) {
    int labelRow = 0, labelCol = 0;
    LabelPlace(label->position, label->window.Width(), labelRow, labelCol);
    label->window.MoveResize(labelRow, labelCol, 1, label->window.Width());
  }
  return true;
}

void PanelWindow::ForEachPart(void (Window::*operation)()) {
  if (vBar_) ((*vBar_).*operation)();
  if (hBar_) ((*hBar_).*operation)();
  for (auto& label : labels_) (label->window.*operation)();
}

// Bars and labels follow the panel so they stay above it.
void PanelWindow::BringToFront() {
  // The panel is raised first and its parts after it, so the bars and labels end up above it.
  Window::BringToFront();
  ForEachPart(&Window::BringToFront);
}

void PanelWindow::Hide() {
  Window::Hide();
  ForEachPart(&Window::Hide);
}

void PanelWindow::Show() {
  Window::Show();
  ForEachPart(&Window::Show);
}

void PanelWindow::CloseParts() {
  vBar_.reset();  // a Window closes itself when destroyed
  hBar_.reset();
  labels_.clear();
  hotSpots_.clear();
  vThumb_ = 0;
  hThumb_ = 0;
}

void PanelWindow::Close() {
  CloseParts();
  Window::Close();
}

void PanelWindow::SetVerticalThumb(long position, long total) {
  // Below 3 cells there is no track cell between the two arrows.
  if (!vBar_ || Height() < 3) return;
  MoveThumb(*vBar_, vThumb_, ThumbCell(position, total, Height()), true);
}

void PanelWindow::SetHorizontalThumb(long position, long total) {
  if (!hBar_ || Width() < 3) return;
  MoveThumb(*hBar_, hThumb_, ThumbCell(position, total, Width()), false);
}

void PanelWindow::AddFrameLabel(const std::string& text, Attr attr, int position, TextEncoding encoding) {
  // Labels need a frame to sit on, and the position must be in 0..5, which LabelPlace relies on.
  if (Frame() == kNoFrame || !IsOpen() || position < 0 || position > 5) return;
  // Width is counted in screen columns, so multi-byte UTF-8 text gets a window as wide as it is
  // shown.
  const int length =
      static_cast<int>(platform::TextColumns(text, encoding == TextEncoding::kUtf8));
  int row = 0, col = 0;
  LabelPlace(position, length, row, col);
  auto label = std::make_unique<FrameLabel>();
  label->position = static_cast<FrameLabel::Position>(position);
  // If the label window cannot open, the label is dropped without any report.
  if (!label->window.Open(row, col, 1, length, attr, kNoFrame, attr, "", attr)) return;
  label->window.WriteText(0, 0, text, attr, encoding);
  labels_.push_back(std::move(label));
}

void PanelWindow::RemoveFrameLabels() { labels_.clear(); }

void PanelWindow::SetFrameLabelText(size_t index, const std::string& text, Attr attr) {
  // Here the new width is the byte count of text; empty text leaves the label as it was.
  if (index >= labels_.size() || text.empty()) return;
  Window& label = labels_[index]->window;
  int row = 0, col = 0;
  LabelPlace(labels_[index]->position, static_cast<int>(text.size()), row, col);
  if (!label.MoveResize(row, col, 1, static_cast<int>(text.size()))) return;
  label.WriteText(0, 0, text, attr);
}

void PanelWindow::AddHotSpot(int row, int col, const std::string& text, Attr attr,
                             platform::KeyCode key) {
  // The span stores the byte length of text, and TranslateClick matches clicks against it in
  // interior coordinates.
  hotSpots_.push_back({row, col, static_cast<int>(text.size()), key});
  WriteText(row, col, text, attr);
}

void PanelWindow::PlaceMouse(int row, int col) {
  // Interior coordinates become screen coordinates by adding the panel origin; nothing happens
  // when the manager is not running or there is no mouse.
  platform::Keyboard* keyboard = WindowStack::Running() ? WindowStack::Keyboard() : nullptr;
  if (keyboard != nullptr && keyboard->MousePresent()) keyboard->PlaceMouse(Row() + row, Col() + col);
}

}  // namespace ui
