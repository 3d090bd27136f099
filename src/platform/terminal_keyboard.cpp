#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/mouse_tracking.h"
#include "platform/stop_signals.h"
#include "platform/terminal_session.h"

namespace platform {
namespace {

constexpr int kDefaultEscDelayMs = 25;

int MillisecondsUntil(std::chrono::steady_clock::time_point when) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

}  // namespace

int EscDelayFromEnvironment() {
  const char* text = std::getenv("ORVO_ESCDELAY");
  if (text == nullptr || *text == '\0') return kDefaultEscDelayMs;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0 || value > 2000) return kDefaultEscDelayMs;
  return static_cast<int>(value);
}

TerminalKeyboard::TerminalKeyboard(TerminalPort& port, int rows, int columns, int escDelayMs)
    : port_(port), rows_(rows), columns_(columns), options_(port.KeyOptions()), escDelayMs_(escDelayMs),
      takenBack_(port.TakenBackCount()) {}

TerminalKeyboard::~TerminalKeyboard() { port_.SetMouseReporting(false); }

void TerminalKeyboard::PlaceMouse(int row, int col) {
  mouse_.row = row;
  mouse_.col = col;
}

MouseStatus TerminalKeyboard::Mouse() const {
  MouseStatus status = mouse_;
  if (port_.TakenBackCount() != takenBack_) status.left = status.right = status.middle = false;
  return status;
}

void TerminalKeyboard::ForgetButtonsIfTakenBack() {
  if (port_.TakenBackCount() == takenBack_) return;
  mouse_ = Mouse();
  takenBack_ = port_.TakenBackCount();
  lastPressed_ = MouseButton::None;
}

void TerminalKeyboard::Track(MouseEvent& mouse) {
  if (mouse.kind == MouseEvent::Kind::Release && mouse.button == MouseButton::None) {
    mouse.button = lastPressed_;  // X10 releases do not say which button
  }
  if (mouse.kind == MouseEvent::Kind::Press) lastPressed_ = mouse.button;
  TrackMouse(mouse, mouse_);
}

// Keeps a decoded key or mouse event; false for bytes to skip.
bool TerminalKeyboard::Accept(const DecodedInput& decoded, InputEvent& event) {
  if (decoded.kind == DecodedInput::Kind::Key) {
    event = {};
    event.kind = InputEvent::Kind::Key;
    event.key = decoded.key;
    event.character = decoded.character;
    return true;
  }
  if (decoded.kind != DecodedInput::Kind::Mouse) return false;
  MouseEvent mouse = decoded.mouse;
  bool inside = mouse.row < rows_ && mouse.col < columns_;
  // Presses beyond the screen are dropped; releases and drags are kept (clamped) so a
  // held button is never left down.
  if (!inside && mouse.kind == MouseEvent::Kind::Press) return false;
  mouse.row = std::min(mouse.row, rows_ - 1);
  mouse.col = std::min(mouse.col, columns_ - 1);
  Track(mouse);
  event = {};
  event.kind = InputEvent::Kind::Mouse;
  event.mouse = mouse;
  return true;
}

bool TerminalKeyboard::TakeBuffered(bool expired, InputEvent& event) {
  while (!buffer_.empty()) {
    DecodedInput decoded = DecodeInput(buffer_, expired, options_);
    if (decoded.kind == DecodedInput::Kind::Partial) {
      if (!partial_) partialSince_ = Clock::now();
      partial_ = true;
      return false;
    }
    partial_ = false;
    buffer_.erase(0, decoded.used);
    if (Accept(decoded, event)) {
      if (port_.Log() != nullptr) port_.Log()->Event(event);
      return true;
    }
  }
  partial_ = false;
  return false;
}

bool TerminalKeyboard::TakeWake(InputEvent& event) {
  if (!port_.TakeWake()) return false;
  port_.Repaint();
  // Presses are reported on the whole screen in use, which follows the terminal's size.
  if (port_.Rows() > 0 && port_.Columns() > 0) {
    rows_ = std::min(port_.Rows(), kMaxScreenRows);
    columns_ = std::min(port_.Columns(), kMaxScreenColumns);
  }
  event = {};
  event.kind = InputEvent::Kind::Resize;
  if (port_.Log() != nullptr) port_.Log()->Event(event);
  return true;
}

void TerminalKeyboard::WaitAndRead(int timeoutMs) {
  pollfd fds[2] = {{port_.InputFd(), POLLIN, 0}, {port_.WakeFd(), POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) <= 0) return;  // time-out, or a signal: the caller loops
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char chunk[4096];
    ssize_t n = ::read(port_.InputFd(), chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
      // A slow link may deliver a sequence in pieces: the Esc delay counts from the last.
      partialSince_ = Clock::now();
      if (port_.Log() != nullptr) port_.Log()->Input({chunk, static_cast<size_t>(n)});
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: end as a hang-up does, with the terminal state restored.
      raise(SIGHUP);
      if (PendingStopSignal() != 0) return;  // the key loop saves the work, then ends
      std::exit(1);  // reached only when hang-ups are ignored
    }
  }
}

InputEvent TerminalKeyboard::Read(int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  bool polled = false;
  InputEvent event;
  ForgetButtonsIfTakenBack();
  for (;;) {
    if (TakeWake(event) || TakeBuffered(false, event)) return event;
    int escLeft = -1;
    if (partial_) {
      auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - partialSince_);
      escLeft = std::max(escDelayMs_ - static_cast<int>(waited.count()), 0);
      if (escLeft == 0) {
        // No more bytes came in time: the buffered prefix is all there is.
        if (TakeBuffered(true, event)) return event;
        continue;
      }
    }
    int wait = timeoutMs < 0 ? -1 : MillisecondsUntil(deadline);
    if (wait == 0 && polled) return {};
    if (escLeft > 0) wait = wait < 0 ? escLeft : std::min(wait, escLeft);
    WaitAndRead(wait);
    polled = true;
  }
}

bool TerminalKeyboard::Pending() {
  pollfd fds[2] = {{port_.InputFd(), POLLIN, 0}, {port_.WakeFd(), POLLIN, 0}};
  if (poll(fds, 2, 0) > 0) WaitAndRead(0);
  if (fds[1].revents & POLLIN) return true;
  // Skip bytes that are no event, so Pending does not promise a key that never comes.
  while (!buffer_.empty()) {
    DecodedInput decoded = DecodeInput(buffer_, false, options_);
    if (decoded.kind != DecodedInput::Kind::Unknown) return true;
    buffer_.erase(0, decoded.used);
  }
  return false;
}

std::unique_ptr<Keyboard> OpenTerminalKeyboard() {
  TerminalSession* session = TerminalSession::Current();
  if (session == nullptr) return nullptr;
  return std::make_unique<TerminalKeyboard>(*session, std::min(session->Rows(), kMaxScreenRows),
                                            std::min(session->Columns(), kMaxScreenColumns),
                                            EscDelayFromEnvironment());
}

}  // namespace platform
