// What the terminal key loop needs from the terminal: the input to read, a wake-up
// descriptor for resizes, a repaint, mouse reporting and the decoding options. The
// terminal session provides it; tests provide pipes.
#pragma once
#include "platform/key_decoder.h"
#include "platform/tty_log.h"

namespace platform {

class TerminalPort {
 public:
  virtual ~TerminalPort() = default;

  virtual int InputFd() const = 0;
  // Readable after a resize or a continue from a stop.
  virtual int WakeFd() const = 0;
  // Drains the wake-up descriptor; true when it held anything.
  virtual bool TakeWake() = 0;
  // Repaints the whole screen (after a resize or a continue).
  virtual void Repaint() = 0;

  // The terminal's size now; 0 when unknown (the keyboard then keeps the size it has).
  virtual int Rows() const { return 0; }
  virtual int Columns() const { return 0; }

  virtual bool MouseCapable() const = 0;
  virtual void SetMouseReporting(bool on) = 0;
  virtual DecoderOptions KeyOptions() const = 0;
  virtual TtyLog* Log() const { return nullptr; }
  // Grows each time the terminal is taken back (after a child program or a stop): what
  // the mouse buttons did meanwhile was never reported.
  virtual unsigned TakenBackCount() const { return 0; }
};

}  // namespace platform
