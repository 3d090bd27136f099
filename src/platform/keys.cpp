#include "platform/keys.h"

namespace platform::key {

KeyCode AltLetter(char letter) {
  // PC scan codes of the letter keys, A to Z.
  static constexpr uint8_t kScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                        0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                        0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return kNone;
  return static_cast<KeyCode>(kScan[letter - 'A'] << 8);
}

}  // namespace platform::key
