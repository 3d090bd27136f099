// Key input for every window: WaitKey returns the next key, keeps the status line's
// memory and clock text fresh while it waits, turns mouse buttons into keys and handles
// the keys that work everywhere (help, look under, the blank window, the about window
// and the global keys that later parts register).
#pragma once
#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "platform/keys.h"

namespace ui {

class Window;

// The keyboard the program reads; bound once at start (tests bind a ScriptedKeyboard).
void BindKeyboard(platform::Keyboard* keyboard);
platform::Keyboard& TheKeyboard();
bool KeyboardBound();

// Flag value for WaitKey: show the mouse pointer while waiting.
constexpr int kShowMouse = 1;

// Waits for the next key of window (may be null) with the given help context (0: none).
// Characters come back as themselves (Tab as kWaitKeyTab), extended keys as scan code x
// 256, mouse buttons as kMouseLeft (a left click that hit nothing on the window),
// right as Esc, middle as F1. Global keys are handled here and not returned. Without a
// bound keyboard every wait answers Esc, so dialogs close instead of blocking.
platform::KeyCode WaitKey(Window* window, int flags, int helpContext);

// Set once the user confirms a quick exit; from then on WaitKey answers Esc at once.
extern bool QuickExitRequested;
// True when WaitKey can only answer Esc (quick exit confirmed, or no keyboard bound), so a
// dialog without an Esc answer must end another way.
bool OnlyEscCanArrive();

// True while a file viewer is open, so that another is not opened on top.
extern bool FileViewerOpen;

// Global keys whose commands live in later parts of the program (F3-F9, Alt-C, Alt-P,
// Alt-F2, Alt-S, Alt-V, Alt-X). The handler runs with the cursor saved and restored and
// returns true when it consumed the key; false makes WaitKey return the key (a function
// key without a command, a confirmed quick exit). While a key's handler runs, that key
// is not handled again. An empty handler removes the registration.
using GlobalKeyHandler = std::function<bool(platform::KeyCode key)>;
void RegisterGlobalKey(platform::KeyCode key, GlobalKeyHandler handler);
// Runs the handler registered for key as if the key had been pressed (a menu item that
// stands for a global key); false when no handler consumed it.
bool RunGlobalKeyCommand(platform::KeyCode key);
void ClearGlobalKeys();

// A window shown together with the window passed to WaitKey (the message window's
// header), hidden with it by Ctrl-Home. Cleared after every key.
void SetCompanionWindow(Window* window);

// Writes the current message to a file, marking it as saved when asked; registered by a
// message window while it waits for a key and cleared after every key. Returns success.
using MessageExportHook = std::function<bool(const std::string& fileName, bool markSaved)>;
void SetMessageExportHook(MessageExportHook hook);
const MessageExportHook& CurrentMessageExportHook();

// Screen cell of the last mouse button press that WaitKey read.
void LastClickPosition(int& screenRow, int& screenCol);
// Reads input until no mouse button is held.
void WaitForMouseRelease();

// Forgets the bound keyboard, the registrations and the mouse state (between tests).
void ResetKeyInput();

}  // namespace ui
