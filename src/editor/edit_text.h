// The editor's text: lines of Unicode characters, one character a column. A CP437 file
// is read and written one byte a character; a UTF-8 file (a reply that may hold any
// character) in UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace editor {

using EditText = std::u32string;

EditText TrimRight(const EditText& text);
EditText Trim(const EditText& text);
// The text padded with blanks to at least width characters.
EditText PadRight(const EditText& text, size_t width);
size_t CountLeadingBlanks(const EditText& text);

// File bytes as text: UTF-8 (a byte that is no UTF-8 becomes U+FFFD) when utf8 is set,
// else CP437 (every byte its glyph).
EditText TextFromBytes(std::string_view bytes, bool utf8);
// Text as file bytes: UTF-8, or CP437 with "?" for a character it lacks.
std::string BytesFromText(const EditText& text, bool utf8);
// Text as UTF-8, for the screen.
std::string Utf8Of(const EditText& text);

}  // namespace editor
