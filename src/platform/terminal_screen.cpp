#include "platform/terminal_screen.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

namespace platform {

TerminalScreen::TerminalScreen(TerminalSession& session)
    : session_(session),
      // The size is fixed at start; a later resize repaints it.
      rows_(std::min(session.Rows(), kMaxScreenRows)),
      columns_(std::min(session.Columns(), kMaxScreenColumns)),
      cells_(static_cast<size_t>(rows_) * columns_),
      writer_(rows_, columns_, session.Traits()) {
  session_.SetRepaint([this] {
    writer_.Invalidate();
    Flush();
  });
}

TerminalScreen::~TerminalScreen() {
  session_.SetRepaint(nullptr);
  session_.Leave();
}

bool TerminalScreen::IsColour() const { return session_.Traits().depth != ColourDepth::Mono; }

void TerminalScreen::Put(int row, int col, Cell cell) {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return;
  cells_[static_cast<size_t>(row) * columns_ + col] = cell;
}

Cell TerminalScreen::Get(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return Cell{};
  return cells_[static_cast<size_t>(row) * columns_ + col];
}

void TerminalScreen::SetCursor(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

void TerminalScreen::Flush() {
  if (!session_.Active()) return;
  std::string bytes = writer_.Render(cells_, cursor_);
  if (!bytes.empty()) session_.Write(bytes);
}

void TerminalScreen::Delay(int milliseconds) {
  Flush();
  if (milliseconds <= 0) return;
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// A terminal has one sound: the bell rings once for a whole sequence of tones.
void TerminalScreen::Sound(int) {
  if (sounding_) return;
  sounding_ = true;
  if (session_.Active()) session_.Write("\a");
}

void TerminalScreen::Suspend() { session_.Leave(); }

void TerminalScreen::Resume() {
  session_.Enter();
  writer_.Invalidate();
  Flush();
}

std::unique_ptr<Screen> OpenTerminalScreen() {
  TerminalSession* session = TerminalSession::Open();
  if (session == nullptr) return nullptr;
  session->Enter();
  return std::make_unique<TerminalScreen>(*session);
}

}  // namespace platform
