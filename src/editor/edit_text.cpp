/*
 * Trims and pads runs of U+0020 blanks (no other character counts as blank). It also converts
 * between file bytes and text, decoding and encoding either UTF-8 or CP437.
 */
#include "editor/edit_text.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace editor {

EditText TrimRight(const EditText& text) {
  const size_t end = text.find_last_not_of(U' ');
  // Empty and all-blank text both give empty text; U"ab  " gives end 1 and so U"ab".
  return end == EditText::npos ? EditText() : text.substr(0, end + 1);
}

EditText Trim(const EditText& text) {
  const size_t start = text.find_first_not_of(U' ');
  return start == EditText::npos ? EditText() : TrimRight(text.substr(start));
}

EditText PadRight(const EditText& text, size_t width) {
  EditText padded = text;
  // Longer text is returned whole and is never cut to width.
  if (padded.size() < width) padded.resize(width, U' ');
  return padded;
}

size_t CountLeadingBlanks(const EditText& text) {
  const size_t start = text.find_first_not_of(U' ');
  // An all-blank line counts all its characters: U"   " gives 3, and empty text gives 0.
  return start == EditText::npos ? text.size() : start;
}

EditText TextFromBytes(std::string_view bytes, bool utf8) {
  EditText text;
  // Every character takes at least one byte, so the byte count bounds the character count.
  text.reserve(bytes.size());
  if (!utf8) {
    for (char ch : bytes) text.push_back(platform::Cp437ToUnicode(static_cast<uint8_t>(ch)));
    return text;
  }
  while (!bytes.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(bytes);
    text.push_back(step.kind == platform::Utf8Step::Kind::kCharacter ? step.ch : U'\uFFFD');
    // Each step drops its own length, so a bad sequence yields one U+FFFD per step.
    bytes.remove_prefix(step.length);
  }
  return text;
}

std::string BytesFromText(const EditText& text, bool utf8) {
  if (utf8) return Utf8Of(text);
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t ch : text) {
    const int byte = platform::Cp437FromGlyph(ch);
    // A negative glyph result means CP437 has no byte for the character.
    bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return bytes;
}

std::string Utf8Of(const EditText& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t ch : text) platform::AppendUtf8(bytes, ch);
  return bytes;
}

}  // namespace editor
