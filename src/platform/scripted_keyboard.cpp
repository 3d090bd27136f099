/*
 * Chained calls build a queue of steps that Read plays back one per call: an event, an idle read,
 * or an action. Actions at the front run before Read or Pending look at the queue, so a Then
 * placed before a key runs just before that key is delivered. Mouse events update the tracked
 * mouse status as they are handed out, and PlaceMouse sets the position directly. On an empty
 * queue, Read calls the exhaustion handler and returns Esc, or aborts when no handler is set.
 */
#include "platform/scripted_keyboard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/mouse_tracking.h"
#include "platform/utf8.h"

namespace platform {

namespace {
InputEvent KeyEvent(KeyCode key) {
  InputEvent event;
  event.kind = InputEvent::Kind::Key;
  event.key = key;
  return event;
}

InputEvent MouseEventOf(MouseEvent::Kind kind, MouseButton button, int row, int col) {
  InputEvent event;
  event.kind = InputEvent::Kind::Mouse;
  event.mouse = {kind, button, row, col};
  return event;
}
}  // namespace

ScriptedKeyboard& ScriptedKeyboard::Key(KeyCode key) {
  steps_.push_back({KeyEvent(key), false, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Keys(std::initializer_list<KeyCode> keys) {
  for (KeyCode key : keys) Key(key);
  return *this;
}

// Each byte becomes its own key, so a multi-byte UTF-8 character turns into several keys; TypeUtf8
// sends it as one.
ScriptedKeyboard& ScriptedKeyboard::Type(const std::string& text) {
  for (unsigned char c : text) Key(c);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::TypeUtf8(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const Utf8Step step = DecodeUtf8(rest);
    rest.remove_prefix(step.length);
    // Bytes that do not decode to a character are skipped.
    if (step.kind != Utf8Step::Kind::kCharacter) continue;
    const int byte = UnicodeToCp437(step.ch);
    // A character with a CP437 byte is sent as that key, and ASCII without one as its own code.
    // Anything else becomes a key::kUnicode event carrying the character.
    if (byte >= 0 || step.ch < 0x80) {
      Key(static_cast<KeyCode>(byte >= 0 ? byte : static_cast<int>(step.ch)));
      continue;
    }
    InputEvent event = KeyEvent(key::kUnicode);
    event.character = step.ch;
    steps_.push_back({event, false, nullptr});
  }
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(MouseButton button, int row, int col) {
  steps_.push_back({MouseEventOf(MouseEvent::Kind::Press, button, row, col), false, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Release(MouseButton button, int row, int col) {
  steps_.push_back({MouseEventOf(MouseEvent::Kind::Release, button, row, col), false, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Motion(MouseButton button, int row, int col) {
  steps_.push_back({MouseEventOf(MouseEvent::Kind::Motion, button, row, col), false, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Click(MouseButton button, int row, int col) {
  return Press(button, row, col).Release(button, row, col);
}

ScriptedKeyboard& ScriptedKeyboard::Resize() {
  InputEvent event;
  event.kind = InputEvent::Kind::Resize;
  steps_.push_back({event, false, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Idle() {
  // An idle step ignores the timeout and returns an empty event at once.
  steps_.push_back({InputEvent{}, true, nullptr});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Then(std::function<void()> action) {
  steps_.push_back({InputEvent{}, false, std::move(action)});
  return *this;
}

void ScriptedKeyboard::RunActions() {
  while (!steps_.empty() && steps_.front().action) {
    // The action is moved out and popped before it runs, so it may append steps to the queue.
    auto action = std::move(steps_.front().action);
    steps_.pop_front();
    action();
  }
}

void ScriptedKeyboard::Track(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Mouse) TrackMouse(event.mouse, mouse_);
}

InputEvent ScriptedKeyboard::Read(int timeoutMs) {
  RunActions();
  if (steps_.empty()) {
    if (onExhausted_) {
      onExhausted_();
      // Esc is returned so that this Read still yields an event after the handler returns.
      return KeyEvent(key::kEsc);
    }
    std::fprintf(stderr, "ScriptedKeyboard: the program read past the end of its key script\n");
    std::abort();
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  if (step.idle) {
    (void)timeoutMs;
    return InputEvent{};
  }
  Track(step.event);
  return step.event;
}

bool ScriptedKeyboard::Pending() {
  RunActions();
  // An idle step at the front counts as nothing pending.
  return !steps_.empty() && !steps_.front().idle;
}

void ScriptedKeyboard::PlaceMouse(int row, int col) {
  mouse_.row = row;
  mouse_.col = col;
}

}  // namespace platform
