#include "ui/wait_key.h"

#include <map>
#include <utility>

#include "ui/global_windows.h"
#include "ui/help_window.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace ui {

bool QuickExitRequested = false;
bool FileViewerOpen = false;

namespace key = platform::key;
using platform::KeyCode;

namespace {

constexpr int kClockRefreshMs = 1000;
constexpr int kAutoRepeatMs = 50;
constexpr KeyCode kAltH = 0x2300;

struct GlobalKey {
  GlobalKeyHandler handler;
  bool running = false;
};

struct KeyInputState {
  platform::Keyboard* keyboard = nullptr;
  std::map<KeyCode, GlobalKey> globalKeys;
  Window* companion = nullptr;
  MessageExportHook exportHook;
  bool lastWasMouse = false;
  KeyCode repeatKey = 0;  // a scroll-bar arrow repeating while the button stays down
  int clickRow = 0;       // screen cell of the last press
  int clickCol = 0;
  platform::InputEvent keptKey;  // a key that ended a wait for a button's release
};

KeyInputState state;

bool AnyButtonDown() {
  platform::MouseStatus mouse = TheKeyboard().Mouse();
  return mouse.left || mouse.right || mouse.middle;
}


KeyCode ButtonCode(platform::MouseButton button) {
  switch (button) {
    case platform::MouseButton::Left: return TheSettings.LEFTYMOUSE ? key::kMouseRight : key::kMouseLeft;
    case platform::MouseButton::Right: return TheSettings.LEFTYMOUSE ? key::kMouseLeft : key::kMouseRight;
    case platform::MouseButton::Middle: return key::kMouseMiddle;
    default: return 0;
  }
}

void FollowResize() {
  if (TakeScreenSize()) RedrawStatusLine();
}

// A key, or a mouse button translated on the window; 0 for events that are not one.
KeyCode KeyFromEvent(const platform::InputEvent& event, Window* window) {
  if (event.kind == platform::InputEvent::Kind::Key) return event.key == key::kTab ? key::kWaitKeyTab : event.key;
  if (event.kind == platform::InputEvent::Kind::Resize) {
    FollowResize();
    return 0;
  }
  if (event.kind != platform::InputEvent::Kind::Mouse ||
      event.mouse.kind != platform::MouseEvent::Kind::Press) {
    return 0;
  }
  KeyCode button = ButtonCode(event.mouse.button);
  if (button == 0) return 0;
  state.lastWasMouse = true;
  state.clickRow = event.mouse.row;
  state.clickCol = event.mouse.col;
  if (button == key::kMouseMiddle) return button;  // help, handled with F1
  ClickResult click = TranslateClick(dynamic_cast<PanelWindow*>(window), button, event.mouse.row,
                                     event.mouse.col);
  if (click.hold == ClickHold::kAutoRepeat) state.repeatKey = click.key;
  return click.key;
}

// The auto-repeat of a scroll-bar arrow: the key again after 50 ms while the button is
// held; otherwise the event that came instead (or 0).
KeyCode RepeatOrNext(Window* window) {
  KeyCode repeat = state.repeatKey;
  state.repeatKey = 0;
  if (!AnyButtonDown()) return 0;
  FlushScreen();
  platform::InputEvent event = TheKeyboard().Read(kAutoRepeatMs);
  if (event.kind == platform::InputEvent::Kind::None && AnyButtonDown()) {
    state.repeatKey = repeat;
    return repeat;
  }
  return KeyFromEvent(event, window);
}

KeyCode ReadKey(Window* window) {
  if (state.repeatKey != 0) {
    if (KeyCode repeated = RepeatOrNext(window)) return repeated;
  } else if (state.lastWasMouse) {
    WaitForMouseRelease();
  }
  state.lastWasMouse = false;
  if (state.keptKey.kind == platform::InputEvent::Kind::Key) {
    platform::InputEvent kept = std::exchange(state.keptKey, {});
    return KeyFromEvent(kept, window);
  }
  for (;;) {
    if (ScreenResized()) FollowResize();  // its event went to a raw key read
    RefreshStatusClock(false);
    FlushScreen();
    platform::InputEvent event = TheKeyboard().Read(kClockRefreshMs);
    // Keys typed while the terminal is too small to show the windows are not acted on.
    if (KeyCode code = KeyFromEvent(event, window); code != 0 && !ScreenTooSmall()) return code;
  }
}

// Runs a registered handler; true when it consumed the key.
bool RunGlobalKey(KeyCode code) {
  auto found = state.globalKeys.find(code);
  if (found == state.globalKeys.end() || found->second.running || !found->second.handler) return false;
  GlobalKeyHandler handler = found->second.handler;  // the registry may change meanwhile
  found->second.running = true;
  PushCursor();
  bool consumed = handler(code);
  PopCursor();
  auto again = state.globalKeys.find(code);
  if (again != state.globalKeys.end()) again->second.running = false;
  return consumed;
}

// Handles the keys that work everywhere. Returns the key to hand to the caller, or 0
// when the key was consumed.
KeyCode HandleGlobalKey(KeyCode code, Window* window, int helpContext) {
  switch (code) {
    case key::kF1:
    case kAltH:
    case key::kMouseMiddle: {
      if (helpContext == 0) return code == kAltH ? code : (code == key::kMouseMiddle ? code : key::kF1);
      PushCursor();
      KeyCode result = ShowHelp(helpContext);
      PopCursor();
      return result;
    }
    case 0x1100:  // Alt-W
      ShowAboutWindow();
      return 0;
    case key::kCtrlHome:
      LookUnder(window, state.companion);
      return code;
    case key::kCtrlEnd:
      ShowBlankWindow();
      return 0;
    default:
      return RunGlobalKey(code) ? 0 : code;
  }
}

bool IsCharacter(KeyCode code) { return (code & 0xFF) != 0; }

}  // namespace

void BindKeyboard(platform::Keyboard* keyboard) { state.keyboard = keyboard; }

platform::Keyboard& TheKeyboard() { return *state.keyboard; }

bool KeyboardBound() { return state.keyboard != nullptr; }

bool OnlyEscCanArrive() { return QuickExitRequested || !KeyboardBound(); }

KeyCode WaitKey(Window* window, int /*flags*/, int helpContext) {
  if (OnlyEscCanArrive()) return key::kEsc;
  KeyCode result = 0;
  while (result == 0) {
    KeyCode code = ReadKey(window);
    result = IsCharacter(code) ? code : HandleGlobalKey(code, window, helpContext);
    if (QuickExitRequested && result == 0) result = key::kEsc;
  }
  state.companion = nullptr;
  state.exportHook = nullptr;
  return result;
}

void RegisterGlobalKey(KeyCode code, GlobalKeyHandler handler) {
  if (handler) {
    state.globalKeys[code].handler = std::move(handler);
  } else {
    state.globalKeys.erase(code);
  }
}

bool RunGlobalKeyCommand(KeyCode code) { return RunGlobalKey(code); }

void ClearGlobalKeys() { state.globalKeys.clear(); }

void SetCompanionWindow(Window* window) { state.companion = window; }

void SetMessageExportHook(MessageExportHook hook) { state.exportHook = std::move(hook); }

const MessageExportHook& CurrentMessageExportHook() { return state.exportHook; }

void LastClickPosition(int& screenRow, int& screenCol) {
  screenRow = state.clickRow;
  screenCol = state.clickCol;
}

void WaitForMouseRelease() {
  if (!KeyboardBound() || !AnyButtonDown()) return;
  FlushScreen();  // the user sees what the click did while holding the button
  while (AnyButtonDown()) {
    platform::InputEvent event = TheKeyboard().Read(-1);
    if (event.kind == platform::InputEvent::Kind::Key) {
      state.keptKey = event;  // a release the terminal never reported: the key counts
      return;
    }
    if (event.kind == platform::InputEvent::Kind::Resize) KeyFromEvent(event, nullptr);
  }
}

void ResetKeyInput() {
  state = KeyInputState{};
  QuickExitRequested = false;
  FileViewerOpen = false;
}

}  // namespace ui
