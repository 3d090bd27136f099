// Turns the bytes a terminal sends into key codes and mouse events. A pure function: it
// never reads the clock or the terminal; the key loop owns the Esc timer and says through
// `expired` that no more bytes came in time, so whatever prefix is buffered is final.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

// Keys of the PC's enhanced keyboard that the terminal can send but the key list of
// keys.h does not name.
namespace key {
constexpr KeyCode kF11 = 0x8500;
constexpr KeyCode kF12 = 0x8600;
constexpr KeyCode kAltEnter = 0x1C00;
constexpr KeyCode kAltBackspace = 0x0E00;
}  // namespace key

struct DecoderOptions {
  bool utf8 = true;         // typed bytes >= 0x80 are UTF-8 (else ISO 8859-1)
  uint8_t eraseChar = 0x7F;  // the terminal's erase character, also Backspace
};

struct DecodedInput {
  enum class Kind : uint8_t {
    Key,      // key holds the code
    Mouse,    // mouse holds the event; a release whose button the terminal did not say
              // (X10 encoding) has MouseButton::None
    Partial,  // the bytes start a sequence that is not complete yet; used is 0
    Unknown,  // used bytes are not a key: skip them
  };
  Kind kind = Kind::Unknown;
  KeyCode key = 0;
  char32_t character = 0;  // the character of a key::kUnicode key
  MouseEvent mouse;
  size_t used = 0;
};

// Decodes the first event at the start of bytes.
DecodedInput DecodeInput(std::string_view bytes, bool expired, const DecoderOptions& options = {});

}  // namespace platform
