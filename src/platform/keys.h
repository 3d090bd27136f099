// 16-bit key codes as the rest of the program sees them: a character key is its
// character, an extended key is its PC scan code times 256.
#pragma once
#include <cstdint>

namespace platform {

using KeyCode = uint16_t;

namespace key {
constexpr KeyCode kNone = 0;
constexpr KeyCode kBackspace = 8;
constexpr KeyCode kTab = 9;
constexpr KeyCode kEnter = 13;
constexpr KeyCode kEsc = 27;
constexpr KeyCode kCtrl2 = 0x0300;
constexpr KeyCode kWaitKeyTab = 0x0100;  // Tab as WaitKey delivers it
constexpr KeyCode kShiftTab = 0x0F00;

constexpr KeyCode F(int n) { return static_cast<KeyCode>((0x3A + n) << 8); }          // F1..F10
constexpr KeyCode ShiftF(int n) { return static_cast<KeyCode>((0x53 + n) << 8); }     // Shift-F1..F10
constexpr KeyCode CtrlF(int n) { return static_cast<KeyCode>((0x5D + n) << 8); }      // Ctrl-F1..F10
constexpr KeyCode AltF(int n) { return static_cast<KeyCode>((0x67 + n) << 8); }       // Alt-F1..F10
constexpr KeyCode Ctrl(char letter) { return static_cast<KeyCode>(letter - 'A' + 1); }  // 'A'..'Z'
// Alt-1..Alt-9 are 0x7800..0x8000, Alt-0 is 0x8100.
constexpr KeyCode AltDigit(int d) { return static_cast<KeyCode>((d == 0 ? 0x81 : 0x77 + d) << 8); }
KeyCode AltLetter(char letter);  // 'A'..'Z' (either case); 0 for anything else

constexpr KeyCode kF1 = F(1);
constexpr KeyCode kF10 = F(10);
constexpr KeyCode kHome = 0x4700;
constexpr KeyCode kUp = 0x4800;
constexpr KeyCode kPgUp = 0x4900;
constexpr KeyCode kLeft = 0x4B00;
constexpr KeyCode kRight = 0x4D00;
constexpr KeyCode kEnd = 0x4F00;
constexpr KeyCode kDown = 0x5000;
constexpr KeyCode kPgDn = 0x5100;
constexpr KeyCode kIns = 0x5200;
constexpr KeyCode kDel = 0x5300;
constexpr KeyCode kCtrlLeft = 0x7300;
constexpr KeyCode kCtrlRight = 0x7400;
constexpr KeyCode kCtrlEnd = 0x7500;
constexpr KeyCode kCtrlPgDn = 0x7600;
constexpr KeyCode kCtrlHome = 0x7700;
constexpr KeyCode kCtrlPgUp = 0x8400;

// A typed character that code page 437 lacks (on a UTF-8 terminal); the input event
// carries the character.
constexpr KeyCode kUnicode = 0xFD00;

// Mouse buttons as WaitKey delivers them.
constexpr KeyCode kMouseLeft = 0xEF00;
constexpr KeyCode kMouseRight = 0xEE00;
constexpr KeyCode kMouseMiddle = 0xEC00;
}  // namespace key

}  // namespace platform
