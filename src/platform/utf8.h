// UTF-8 as the system speaks it: terminal input and file names.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// One step through UTF-8 bytes: a character, a run of bytes that is no character (the
// longest start of a sequence that could still have been valid, at least one byte), or
// the start of a sequence the bytes end in.
struct Utf8Step {
  enum class Kind { kCharacter, kInvalid, kIncomplete };
  Kind kind = Kind::kInvalid;
  char32_t ch = 0;
  size_t length = 0;  // bytes taken
};

// Decodes the start of bytes (not empty). Overlong forms and surrogates are invalid.
Utf8Step DecodeUtf8(std::string_view bytes);

// Drops an incomplete sequence at the end of text (text cut by byte count).
std::string_view WithoutCutUtf8(std::string_view text);

// Appends the UTF-8 bytes of ch.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace platform
