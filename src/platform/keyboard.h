// Key and mouse input. Keys are the 16-bit codes of keys.h; mouse events carry the
// screen cell (0-based) and the button.
#pragma once
#include <cstdint>

#include "platform/keys.h"

namespace platform {

enum class MouseButton : uint8_t { None, Left, Right, Middle };

struct MouseEvent {
  enum class Kind : uint8_t { Press, Release, Motion } kind = Kind::Press;
  MouseButton button = MouseButton::Left;
  int row = 0;
  int col = 0;
};

struct InputEvent {
  enum class Kind : uint8_t { None, Key, Mouse, Resize } kind = Kind::None;
  KeyCode key = 0;
  char32_t character = 0;  // the character of a key::kUnicode key
  MouseEvent mouse;
};

// What the mouse driver would report: the buttons held now and the pointer cell.
struct MouseStatus {
  bool left = false;
  bool right = false;
  bool middle = false;
  int row = 0;
  int col = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Waits at most timeoutMs (-1: for ever) for the next event; Kind::None on time-out.
  virtual InputEvent Read(int timeoutMs) = 0;
  // True when an event is waiting, without consuming it.
  virtual bool Pending() = 0;

  virtual bool MousePresent() const = 0;
  virtual void EnableMouse(bool on) = 0;
  virtual MouseStatus Mouse() const = 0;
  // A terminal cannot move the pointer; this only records the position.
  virtual void PlaceMouse(int row, int col) = 0;
};

}  // namespace platform
