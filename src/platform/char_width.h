// How many terminal columns a character takes: East Asian wide and fullwidth characters
// two, combining marks and zero-width characters none, everything else one. The table is
// our own and fixed, so that layout does not depend on the locale the program runs in.
#pragma once
#include <cstddef>
#include <string_view>

namespace platform {

// 0, 1 or 2. Control characters count 1 (they are shown as a glyph or a blank).
int CharColumns(char32_t ch);

// The columns UTF-8 text takes; a byte that is no character counts one column.
size_t Utf8Columns(std::string_view text);

// The columns text takes: UTF-8 text by its characters, other text one byte a column.
size_t TextColumns(std::string_view text, bool utf8);

// How many bytes of UTF-8 text fit in the given columns without splitting a character
// (combining marks stay with the character before them).
size_t Utf8BytesInColumns(std::string_view text, size_t columns);

}  // namespace platform
