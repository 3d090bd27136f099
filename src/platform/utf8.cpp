/*
 * Decodes and encodes UTF-8 one character at a time. SequenceLength and SecondByteFits hold the
 * byte ranges that DecodeUtf8 checks, and WithoutCutUtf8 uses DecodeUtf8 on the last sequence to
 * tell a cut character from invalid bytes.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace platform {
namespace {

// The bytes a sequence takes by its lead byte, 0 for a byte that cannot start one.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads from 0xF5 up would go past U+10FFFF,
  // so all of them give 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte is narrowed for some leads, which keeps out overlong forms, surrogates
// and characters past U+10FFFF.
bool SecondByteFits(uint8_t lead, uint8_t second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return (second & 0xC0) == 0x80;
  }
}

}  // namespace

Utf8Step DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  const size_t length = SequenceLength(lead);
  if (length == 0) return {Utf8Step::Kind::kInvalid, 0, 1};
  // The payload mask is 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4: C3 A9 gives (0x03<<6)|0x29 =
  // U+00E9.
  char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // Running out of bytes inside a sequence gives kIncomplete with every byte taken.
    if (i >= bytes.size()) return {Utf8Step::Kind::kIncomplete, 0, bytes.size()};
    const auto b = static_cast<uint8_t>(bytes[i]);
    const bool fits = i == 1 ? SecondByteFits(lead, b) : (b & 0xC0) == 0x80;
    // Length i covers the lead and the bytes that fitted before the byte that did not, so it is at
    // least 1.
    if (!fits) return {Utf8Step::Kind::kInvalid, 0, i};
    ch = (ch << 6) | (b & 0x3F);
  }
  return {Utf8Step::Kind::kCharacter, ch, length};
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string_view WithoutCutUtf8(std::string_view text) {
  size_t start = text.size();
  while (start > 0 && text.size() - start < 4 && (static_cast<uint8_t>(text[start - 1]) & 0xC0) == 0x80) --start;
  // Text that is empty or made only of continuation bytes is returned unchanged.
  if (start == 0) return text;
  --start;  // the byte that may lead the last sequence
  if (static_cast<uint8_t>(text[start]) < 0x80) return text;
  const Utf8Step step = DecodeUtf8(text.substr(start));
  // "ab\xE2\x82" is incomplete and gives "ab"; a complete or invalid last sequence leaves the text
  // whole.
  return step.kind == Utf8Step::Kind::kIncomplete ? text.substr(0, start) : text;
}

}  // namespace platform
