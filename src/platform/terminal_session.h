// The controlling terminal as the program holds it: raw mode, the alternate screen and
// mouse reporting while the program runs, and the user's normal terminal back on every
// way out (return from main, std::exit, fatal signals, suspend from outside). There is
// one terminal per process, so this is a process-wide object.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/frame_writer.h"
#include "platform/terminal_port.h"
#include "platform/tty_log.h"

namespace platform {

class TerminalSession : public TerminalPort {
 public:
  // Opens /dev/tty and takes it over (raw mode, alternate screen). Later calls return the
  // same session; nullptr when there is no controlling terminal.
  static TerminalSession* Open();
  // The session opened earlier, or nullptr.
  static TerminalSession* Current();

  // Raw mode and the program's screen; Leave gives the terminal back in its normal mode.
  void Enter();
  void Leave();
  bool Active() const;

  // Writes all of bytes, through EINTR and partial writes. False when the terminal is gone.
  bool Write(std::string_view bytes);

  int InputFd() const override { return fd_; }
  int WakeFd() const override;
  bool TakeWake() override;

  // Terminal size now (columns and rows as the terminal reports them).
  int Columns() const override;
  int Rows() const override;

  void SetMouseReporting(bool on) override;
  const TerminalTraits& Traits() const { return traits_; }
  bool MouseCapable() const override { return mouseCapable_; }
  DecoderOptions KeyOptions() const override;
  TtyLog* Log() const override { return log_; }
  unsigned TakenBackCount() const override;

  // What Repaint runs: the open screen's full repaint.
  void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }
  void Repaint() override {
    if (repaint_) repaint_();
  }

 private:
  TerminalSession(int fd, TerminalTraits traits, bool mouseCapable);

  int fd_;
  TerminalTraits traits_;
  bool mouseCapable_;
  uint8_t eraseChar_ = 0x7F;
  TtyLog* log_;
  std::function<void()> repaint_;
};

// Wakes the key loop as a resize does; safe in a signal handler.
void WakeKeyLoop();
// The terminal in the modes it had before the program took it, and the normal screen,
// also when the program had handed it to a child that may have left it otherwise.
void GiveTerminalBack();

// Whether a locale string (the first set of LC_ALL, LC_CTYPE, LANG) asks for UTF-8.
bool LocaleIsUtf8(std::string_view locale);
// Whether the locale the program runs in asks for UTF-8.
bool LocaleIsUtf8();

}  // namespace platform
