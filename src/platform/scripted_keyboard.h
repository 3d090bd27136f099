// Keyboard that plays a script of keys and mouse events, for tests. Reading past the end
// of the script calls the exhaustion handler, which by default reports the fault and
// aborts, so a test whose program waits for more input fails at once instead of hanging.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "platform/keyboard.h"

namespace platform {

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;

  ScriptedKeyboard& Key(KeyCode key);
  ScriptedKeyboard& Keys(std::initializer_list<KeyCode> keys);
  ScriptedKeyboard& Type(const std::string& text);  // each byte as a character key
  // Each character of UTF-8 text as a UTF-8 terminal sends it: its CP437 key, or
  // key::kUnicode with the character.
  ScriptedKeyboard& TypeUtf8(const std::string& text);
  ScriptedKeyboard& Press(MouseButton button, int row, int col);
  ScriptedKeyboard& Release(MouseButton button, int row, int col);
  ScriptedKeyboard& Motion(MouseButton button, int row, int col);
  ScriptedKeyboard& Click(MouseButton button, int row, int col);  // press and release
  ScriptedKeyboard& Resize();
  // One read that times out (as when the user waits).
  ScriptedKeyboard& Idle();
  // Runs when the script reaches this point, before the next event is read: lets a test
  // look at the screen while the program is still inside its key loop.
  ScriptedKeyboard& Then(std::function<void()> action);

  InputEvent Read(int timeoutMs) override;
  bool Pending() override;
  bool MousePresent() const override { return mousePresent_; }
  void EnableMouse(bool on) override { mouseEnabled_ = on; }
  MouseStatus Mouse() const override { return mouse_; }
  void PlaceMouse(int row, int col) override;

  void SetMousePresent(bool present) { mousePresent_ = present; }
  bool MouseEnabled() const { return mouseEnabled_; }
  bool Exhausted() const { return steps_.empty(); }
  size_t Remaining() const { return steps_.size(); }
  void SetExhaustionHandler(std::function<void()> handler) { onExhausted_ = std::move(handler); }

 private:
  struct Step {
    InputEvent event;
    bool idle = false;
    std::function<void()> action;
  };
  void RunActions();
  void Track(const InputEvent& event);

  std::deque<Step> steps_;
  MouseStatus mouse_;
  bool mousePresent_ = true;
  bool mouseEnabled_ = true;
  std::function<void()> onExhausted_;
};

}  // namespace platform
