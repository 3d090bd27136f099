// Key codes of the editor's Alt-letter and Alt-digit commands.
#pragma once
#include "platform/keys.h"

namespace editor::keys {

using platform::KeyCode;

// Each of these values is above 255, so none can be taken for a typed character, which the editing
// keys accept only from 32 to 255.
constexpr KeyCode kAltA = 0x1E00;
constexpr KeyCode kAltB = 0x3000;
constexpr KeyCode kAltC = 0x2E00;
constexpr KeyCode kAltD = 0x2000;
constexpr KeyCode kAltF = 0x2100;
constexpr KeyCode kAltG = 0x2200;
constexpr KeyCode kAltH = 0x2300;
constexpr KeyCode kAltL = 0x2600;
constexpr KeyCode kAltM = 0x3200;
constexpr KeyCode kAltN = 0x3100;
constexpr KeyCode kAltR = 0x1300;
constexpr KeyCode kAltS = 0x1F00;
constexpr KeyCode kAltU = 0x1600;
constexpr KeyCode kAltW = 0x1100;
constexpr KeyCode kAltX = 0x2D00;
// The Alt-digit and Alt-F9 codes come from the platform helpers rather than fixed values.
constexpr KeyCode kAlt1 = platform::key::AltDigit(1);
constexpr KeyCode kAlt2 = platform::key::AltDigit(2);
constexpr KeyCode kAltF9 = platform::key::AltF(9);

}  // namespace editor::keys
