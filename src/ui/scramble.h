// The byte scrambling the program's stored help texts use: each byte is combined by
// exclusive-or with a key byte that starts from the text's index and then steps like an
// 8-bit shift register. Scrambling twice with the same index gives the text back.
// Constant-evaluable, so a table can be stored already scrambled from readable source.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace ui {

namespace scramble_detail {
inline constexpr uint8_t kFeedbackMask = 0xB4;
inline constexpr uint8_t kKeyBase = 0xA5;
inline constexpr uint8_t kKeyStep = 0x3D;
}  // namespace scramble_detail

// Scrambles (or unscrambles) size bytes at data in place.
template <typename Byte>
constexpr void ScrambleBytes(Byte* data, size_t size, int index) {
  using namespace scramble_detail;
  auto key = static_cast<uint8_t>(kKeyBase + kKeyStep * index);
  if (key == 0) key = 1;  // a zero register would never change
  for (size_t i = 0; i < size; ++i) {
    data[i] = static_cast<Byte>(static_cast<uint8_t>(data[i]) ^ key);
    const bool carry = (key & 1) != 0;
    key = static_cast<uint8_t>(key >> 1);
    if (carry) key ^= kFeedbackMask;
  }
}

inline std::string ScrambleText(const std::string& text, int index) {
  std::string out = text;
  ScrambleBytes(out.data(), out.size(), index);
  return out;
}

}  // namespace ui
