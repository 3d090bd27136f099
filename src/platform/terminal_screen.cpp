/*
 * Implements the program's Screen on the process's one TerminalSession. Drawing goes into a
 * row-major cell array, and each Flush hands that array and the cursor to a FrameWriter built for
 * the same size; its bytes reach the terminal only while the session is active. The constructor
 * registers a repaint callback on the session that re-reads the size and flushes, and the
 * destructor removes it before leaving, so the session never calls into a destroyed screen.
 * Suspend leaves the session; Resume enters it again, takes the size and flushes.
 */
#include "platform/terminal_screen.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

namespace platform {

TerminalScreen::TerminalScreen(TerminalSession& session)
    : session_(session),
      rows_(std::min(session.Rows(), kMaxScreenRows)),
      columns_(std::min(session.Columns(), kMaxScreenColumns)),
      cells_(static_cast<size_t>(rows_) * columns_),
      writer_(rows_, columns_, session.Traits()) {
  session_.SetRepaint([this] {
    TakeTerminalSize();
    Flush();
  });
}

// After a resize (or a stop, or a child program, which may hide one) the cells take the
// terminal's size and the next flush repaints everything.
void TerminalScreen::TakeTerminalSize() {
  const int rows = std::min(session_.Rows(), kMaxScreenRows);
  const int columns = std::min(session_.Columns(), kMaxScreenColumns);
  if (rows != rows_ || columns != columns_) {
    // The FrameWriter below is rebuilt because it was made for the old size.
    cells_ = ResizedCells(cells_, rows_, columns_, rows, columns);
    rows_ = rows;
    columns_ = columns;
    writer_ = FrameWriter(rows_, columns_, session_.Traits());
  }
  // This runs even when the size is unchanged, since after a stop or a child program the
  // terminal's contents are unknown.
  writer_.Invalidate();
}

TerminalScreen::~TerminalScreen() {
  session_.SetRepaint(nullptr);
  session_.Leave();
}

bool TerminalScreen::IsColour() const { return session_.Traits().depth != ColourDepth::Mono; }

void TerminalScreen::Put(int row, int col, Cell cell) {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return;
  // Row-major: row 2, column 5 on an 80-column screen is cell 2*80+5 = 165.
  cells_[static_cast<size_t>(row) * columns_ + col] = cell;
}

Cell TerminalScreen::Get(int row, int col) const {
  // Reads outside the screen give a default Cell, just as writes outside it are dropped.
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return Cell{};
  return cells_[static_cast<size_t>(row) * columns_ + col];
}

void TerminalScreen::SetCursor(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

void TerminalScreen::Flush() {
  // While the terminal is given back, nothing is written, but the cells keep changing; Resume
  // invalidates, so the next flush sends all of them.
  if (!session_.Active()) return;
  std::string bytes = writer_.Render(cells_, cursor_);
  if (!bytes.empty()) session_.Write(bytes);
}

void TerminalScreen::Delay(int milliseconds) {
  Flush();
  if (milliseconds <= 0) return;
  // 1500 ms becomes {1 s, 500000000 ns}.
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // nanosleep stores the time still left in left, so a signal such as a resize does not shorten
  // the delay.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// A terminal has one sound: the bell rings once for a whole sequence of tones.
void TerminalScreen::Sound(int) {
  // Only NoSound clears sounding_, so repeated calls ring once between two NoSound calls.
  if (sounding_) return;
  sounding_ = true;
  if (session_.Active()) session_.Write("\a");
}

void TerminalScreen::Suspend() { session_.Leave(); }

void TerminalScreen::Resume() {
  session_.Enter();
  TakeTerminalSize();
  Flush();
}

std::unique_ptr<Screen> OpenTerminalScreen() {
  TerminalSession* session = TerminalSession::Open();
  if (session == nullptr) return nullptr;
  // Open returns an existing session without entering it, and a destroyed screen has left it, so a
  // second screen needs this Enter; Enter does nothing when already active.
  session->Enter();
  return std::make_unique<TerminalScreen>(*session);
}

std::string FullScreenRefusal(std::string_view term, const std::string& program) {
  // Only the exact value "dumb" is refused; an empty TERM gets "".
  if (term != "dumb") return "";
  return program + " needs a terminal that can move the cursor; TERM=dumb cannot.\n"
                   "Start it in a terminal such as xterm, or set TERM to the terminal's type.";
}

}  // namespace platform
