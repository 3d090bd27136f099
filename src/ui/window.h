// The window manager: a stack of overlapping rectangular windows over the text screen.
//
// Every window keeps its own copy of its cells, so it can be written while partly
// covered, and closing, hiding or moving a window rebuilds the screen from the buffers.
// Writes go to the window's buffer and, for the cells no window above covers, straight
// to the platform screen. The screen is flushed only by FlushScreen (key waits, delays,
// animations), never per cell.
//
// Coordinates are 0-based interior coordinates of the window unless a comment says
// "screen". Texts are CP437 bytes unless a call says otherwise. Attributes are PC text attributes (fg bits 0-3,
// bg bits 4-6, blink bit 7).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "ui/cell_row.h"

namespace ui {

using Attr = uint8_t;

enum FrameStyle : int { kNoFrame = 0, kSingleFrame = 1, kDoubleFrame = 2 };

// A window's interior on the screen, as Open and MoveResize take it.
struct Placement {
  int row = 0;
  int col = 0;
  int height = 0;
  int width = 0;
};

class Window {
 public:
  Window() = default;
  // An object that is still open is closed (so the stack never points at freed memory).
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Checks the geometry (a framed window must keep its frame on the screen), allocates
  // the cells (spaces in fillAttr), links the window on top and shows it; with
  // explodeDelay > 0 it first grows from the middle with rising tones. False when the
  // geometry is refused; nothing is then allocated or linked. Calling Open on a window
  // that is already open is refused too.
  bool Open(int row, int col, int height, int width, Attr fillAttr, int frameStyle,
            Attr frameAttr, const std::string& title, Attr titleAttr, int explodeDelay = 0);

  // New geometry (checked like Open with the current frame style); the contents stay
  // anchored at the top-left, new cells are light grey spaces. False when refused.
  virtual bool MoveResize(int row, int col, int height, int width);
  virtual void BringToFront();
  // Takes the window off the stack, keeping it intact; Show puts it back on top.
  virtual void Hide();
  virtual void Show();
  // Unlinks the window, frees its buffers and repaints what it covered.
  virtual void Close();

  // How the window follows a resize of the screen: the manager moves it to place() (when
  // given; the same rule that placed it at open) and then runs refill (when given), which
  // draws what depends on its size again. A window without a place stays where it is,
  // moved onto a smaller screen as far as needed. A window hidden meanwhile follows when it
  // is shown again. Forgotten when the window closes.
  void FollowScreenSize(std::function<Placement()> place, std::function<void()> refill = {});

  // Replaces frame style, colours and title (geometry is not re-checked).
  void SetFrame(int frameStyle, Attr frameAttr, const std::string& title, Attr titleAttr);

  void Clear(uint8_t ch, Attr attr);
  // Writes text at (row, col), cut at the right edge, and answers the columns it took.
  // Nothing outside the interior. Text is CP437, or UTF-8 with TextEncoding::kUtf8: a
  // character takes its terminal columns (two for East Asian wide ones), combining marks
  // join the character before them, a character is never split at the edge (a wide one
  // that meets the last column leaves a blank there), and a byte that is no UTF-8 shows
  // as its CP437 glyph. Writing over half of a wide character blanks its other half.
  int WriteText(int row, int col, std::string_view text, Attr attr,
                TextEncoding encoding = TextEncoding::kCp437);
  // Like WriteText, but text holds CP437 character/attribute byte pairs.
  void WriteCells(int row, int col, const std::string& cells);
  // Like WriteText, for count cells that hold their characters already.
  void WriteCells(int row, int col, const platform::Cell* cells, int count);
  void PutCell(int row, int col, uint8_t ch, Attr attr);
  // count copies of ch, cut at the right edge.
  void FillChars(int row, int col, uint8_t ch, Attr attr, int count);
  // Scrolls the contents up, blank lines (spaces in attr) at the bottom.
  void ScrollUp(int lines, Attr attr);

  // Teletype output at the window cursor: 8 backspace, 10 line feed (scrolls at the
  // bottom), 13 carriage return, anything else is a cell. At the last column the cursor
  // wraps to a new line with wrap set, else it stays (later characters overwrite).
  void PutChar(uint8_t ch, Attr attr, bool wrap);
  // Writes text at the window cursor, then starts a new line.
  void WriteLine(std::string_view text, Attr attr, TextEncoding encoding = TextEncoding::kCp437);

  // Sets the window cursor and places the hardware cursor there: normal or big shape,
  // or hidden. Nothing happens for a cell outside the interior.
  void ShowCursorAt(int row, int col, bool big = false);
  void HideCursorAt(int row, int col);

  // State, for owners and tests.
  // Open in the running manager (a window left open across a restart of the manager
  // counts as closed and may be opened again).
  bool IsOpen() const;
  bool IsHidden() const { return IsOpen() && !linked_; }
  bool HasCells() const { return !cells_.empty(); }
  int Row() const { return row_; }  // screen position of the top-left interior cell
  int Col() const { return col_; }
  int Height() const { return height_; }
  int Width() const { return width_; }
  int Frame() const { return frameStyle_; }
  Attr FrameAttr() const { return frameAttr_; }
  Attr TitleAttr() const { return titleAttr_; }
  const std::string& Title() const { return title_; }
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  // The buffered cell; a blank light grey cell outside the interior.
  platform::Cell CellAt(int row, int col) const;
  Window* Next() const { return next_; }  // the window directly above
  Window* Prev() const { return prev_; }  // the window directly below

 protected:
  bool IsScreenWindow() const;

 private:
  friend class WindowStack;

  void LinkOnTop();
  void Unlink();
  void ComposeSelf();
  void Explode(int explodeDelay);
  void LineFeed(Attr attr);
  void PlaceHardwareCursor();
  // Stores the cells a writer changed in row to the screen where no window above covers
  // them.
  void StoreChanged(int row, const CellRowWriter& writer);
  platform::Cell* RowCells(int row) { return &cells_[static_cast<size_t>(row) * width_]; }
  bool InInterior(int row, int col) const;

  Window* next_ = nullptr;
  Window* prev_ = nullptr;
  int row_ = 0;
  int col_ = 0;
  int height_ = 0;
  int width_ = 0;
  int frameStyle_ = kNoFrame;
  Attr frameAttr_ = 0x07;
  Attr titleAttr_ = 0x07;
  int cursorCol_ = 0;
  int cursorRow_ = 0;
  std::string title_;
  std::vector<platform::Cell> cells_;
  bool open_ = false;
  bool linked_ = false;
  unsigned generation_ = 0;  // manager run the window was opened in
  std::function<Placement()> place_;
  std::function<void()> refill_;
};

// A short text on the top or bottom frame line of a panel.
struct FrameLabel {
  enum Position : uint8_t { kTopLeft, kTopCentre, kTopRight, kBottomLeft, kBottomCentre,
                            kBottomRight };
  Position position = kTopLeft;
  Window window;  // one row, unframed, holding the text
};

// A clickable text of a panel that stands for a key.
struct HotSpot {
  int row = 0;  // interior coordinates
  int col = 0;
  int length = 0;
  platform::KeyCode key = 0;
};

// A Window with optional scroll bars on its frame, frame labels and mouse hot spots.
class PanelWindow : public Window {
 public:
  PanelWindow() = default;
  ~PanelWindow() override;

  // As Window::Open (the animation never covers the bars), then creates the bars whose
  // attribute is not 0. False when the panel or a bar cannot be opened.
  bool Open(int row, int col, int height, int width, Attr fillAttr, int frameStyle,
            Attr frameAttr, const std::string& title, Attr titleAttr, int explodeDelay,
            Attr vBarAttr, Attr hBarAttr);
  using Window::Open;

  bool MoveResize(int row, int col, int height, int width) override;
  void BringToFront() override;
  void Hide() override;
  void Show() override;
  // Closes the bars and labels, forgets the hot spots, then closes the panel.
  void Close() override;

  // Draws the thumb of the vertical (horizontal) bar for position out of total.
  void SetVerticalThumb(long position, long total);
  void SetHorizontalThumb(long position, long total);

  // Adds a label on the frame (framed panels only); position is a FrameLabel::Position.
  void AddFrameLabel(const std::string& text, Attr attr, int position,
                     TextEncoding encoding = TextEncoding::kCp437);
  void RemoveFrameLabels();
  // Gives the label added index-th (from 0) a new text, where it stands in the stack.
  void SetFrameLabelText(size_t index, const std::string& text, Attr attr);

  // Writes text at (row, col) and registers it as clickable, producing key.
  void AddHotSpot(int row, int col, const std::string& text, Attr attr, platform::KeyCode key);
  // Moves the mouse pointer to that interior cell when a mouse is installed.
  void PlaceMouse(int row, int col);

  bool HasVBar() const { return vBar_ != nullptr; }
  bool HasHBar() const { return hBar_ != nullptr; }
  const Window* VBar() const { return vBar_.get(); }
  const Window* HBar() const { return hBar_.get(); }
  int VThumb() const { return vThumb_; }
  int HThumb() const { return hThumb_; }
  const std::vector<HotSpot>& HotSpots() const { return hotSpots_; }
  const std::vector<std::unique_ptr<FrameLabel>>& Labels() const { return labels_; }

 private:
  void CloseParts();
  // Runs a stacking operation on the bars and labels.
  void ForEachPart(void (Window::*operation)());
  // Screen place of a label of that length and position on this panel's frame.
  void LabelPlace(int position, int length, int& row, int& col) const;

  std::unique_ptr<Window> vBar_;
  std::unique_ptr<Window> hBar_;
  int vThumb_ = 0;
  int hThumb_ = 0;
  std::vector<std::unique_ptr<FrameLabel>> labels_;
  std::vector<HotSpot> hotSpots_;
};

// ---- The manager -------------------------------------------------------------------

constexpr int kStartFailureExitCode = 1;

// Program start: checks the screen size, takes the normal cursor shape, sets up
// ScreenWindow from the screen's contents and paints the whole screen. False when the
// screen is unusable: message then holds the text to print on standard output before
// ending with kStartFailureExitCode. keyboard (may be null) is used by PlaceMouse.
bool StartWindowManager(platform::Screen& screen, std::string& message,
                        platform::Keyboard* keyboard = nullptr);
// Forgets every window and the screen, so a test can start a fresh manager. Windows
// still open from the old run are left detached; closing them later is harmless.
void StopWindowManager();
bool WindowManagerRunning();

// The bottom of the stack (the whole screen) and the top window.
Window& ScreenWindow();
Window* TopWindow();
// The screen in use: rows x columns, the terminal's size (at least 80x25, at most 300x100).
// Windows that show lists or text size themselves by ScreenColumns() and follow a resize
// (Window::FollowScreenSize).
int ScreenRows();
int ScreenColumns();
platform::Screen& ManagedScreen();

// Recomposes and repaints the whole screen from ScreenWindow up.
void RedrawScreen();
// After a resize: takes the screen's new size, lays the windows out again (the screen
// window's refill first, then each window's from the bottom up) and redraws everything.
// A screen smaller than 80x25 shows only a note saying so, and the windows wait at their
// size until a resize makes it big enough: false while it is too small.
bool TakeScreenSize();
bool ScreenTooSmall();
// Whether the screen's size changed since the manager last took it (a resize whose event
// a raw key read passed over).
bool ScreenResized();
// Sends the composed screen to the display (before a key wait or a delay).
void FlushScreen();
// Flushes, then waits.
void Delay(int milliseconds);

// Saves / restores the hardware cursor position and shape (LIFO; Pop on empty does
// nothing).
void PushCursor();
void PopCursor();
uint16_t NormalCursorShape();

// Milliseconds per step of the opening animation (10 with STUPID on, else 0).
extern int ExplodeDelay;
// Attribute of list windows' scroll bars; 0 means no bars.
extern Attr ScrollBarAttr;

// ---- Mouse clicks on a panel --------------------------------------------------------

// Position of the last left click relative to the panel's interior (screen - panel).
extern int16_t ClickRow;
extern int16_t ClickCol;

// What the key reader does with the button after the click is translated.
enum class ClickHold : uint8_t {
  kNone,            // nothing to wait for
  kAutoRepeat,      // repeat the key every 50 ms while the button stays down
  kWaitForRelease,  // swallow everything until the button is released
};

struct ClickResult {
  platform::KeyCode key;
  ClickHold hold;
};

// Translates a mouse button pseudo-key (kMouseLeft, kMouseRight, kMouseMiddle) at a
// screen cell on panel (may be null) into the key it stands for: scroll bar arrows,
// tracks, hot spots; right button is Esc, middle is F1. A left click that hits nothing
// stays kMouseLeft. Sets ClickRow/ClickCol for a left click on a panel.
ClickResult TranslateClick(const PanelWindow* panel, platform::KeyCode button,
                           int screenRow, int screenCol);

}  // namespace ui
