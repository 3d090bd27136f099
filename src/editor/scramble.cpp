/*
 * Applies the keyed, byte-by-byte exclusive-or that both scrambles and restores the stored help
 * texts.
 */
#include "editor/scramble.h"

#include <cstdint>

namespace editor {

namespace {
constexpr uint8_t kFeedbackMask = 0xB4;
constexpr uint8_t kKeyBase = 0xA5;
constexpr uint8_t kKeyStep = 0x3D;
}  // namespace

std::string ScrambleText(const std::string& text, int index) {
  // Worked: index 1 gives 0xA5 + 0x3D = 0xE2; its low bit is 0, so the next byte's key is 0xE2 >>
  // 1 = 0x71.
  uint8_t key = static_cast<uint8_t>(kKeyBase + kKeyStep * index);
  if (key == 0) key = 1;  // a zero register would never change
  std::string out = text;
  for (char& ch : out) {
    ch = static_cast<char>(static_cast<uint8_t>(ch) ^ key);
    const bool carry = key & 1;
    key >>= 1;
    if (carry) key ^= kFeedbackMask;
  }
  return out;
}

}  // namespace editor
