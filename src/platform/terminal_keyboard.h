// platform::Keyboard on the controlling terminal: reads bytes, runs the Esc timer and
// turns them into events with the key decoder; a resize (or a continue after a stop)
// repaints the screen and arrives as a Resize event.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/terminal_port.h"

namespace platform {

class TerminalKeyboard : public Keyboard {
 public:
  // rows x columns: the screen in use; presses outside it are not reported.
  // escDelayMs: how long a lone Esc (or any started sequence) waits for more bytes.
  TerminalKeyboard(TerminalPort& port, int rows, int columns, int escDelayMs);
  ~TerminalKeyboard() override;

  InputEvent Read(int timeoutMs) override;
  bool Pending() override;
  bool MousePresent() const override { return port_.MouseCapable(); }
  void EnableMouse(bool on) override { port_.SetMouseReporting(on); }
  // No button counts as held once the terminal has been taken back.
  MouseStatus Mouse() const override;
  void PlaceMouse(int row, int col) override;

 private:
  using Clock = std::chrono::steady_clock;

  // Decodes buffered bytes; true with event set when one is complete.
  bool TakeBuffered(bool expired, InputEvent& event);
  bool Accept(const DecodedInput& decoded, InputEvent& event);
  // Waits up to timeoutMs for input or a wake-up and reads what came.
  void WaitAndRead(int timeoutMs);
  bool TakeWake(InputEvent& event);
  void Track(MouseEvent& mouse);
  void ForgetButtonsIfTakenBack();

  TerminalPort& port_;
  int rows_;
  int columns_;
  DecoderOptions options_;
  int escDelayMs_;
  std::string buffer_;
  bool partial_ = false;
  Clock::time_point partialSince_;
  MouseStatus mouse_;
  MouseButton lastPressed_ = MouseButton::None;
  unsigned takenBack_ = 0;  // the port's count when the buttons were last known
};

// The keyboard of the terminal that OpenTerminalScreen opened (call that first); nullptr
// when no terminal screen is open.
std::unique_ptr<Keyboard> OpenTerminalKeyboard();

// The Esc timeout in milliseconds: $ORVO_ESCDELAY when it is a number 0-2000, else 25.
int EscDelayFromEnvironment();

}  // namespace platform
