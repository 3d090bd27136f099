// Code page 437 and Unicode: CP437 text becomes Unicode glyphs when it is written to the
// screen, typed Unicode characters are mapped back to CP437 bytes, and a terminal that
// cannot take UTF-8 gets ASCII and line-drawing stand-ins.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown for a CP437 byte (0x00 is a blank, 0x01-0x1F and 0x7F are
// their PC glyphs).
char32_t Cp437ToUnicode(uint8_t byte);

// The CP437 byte whose glyph is ch (the inverse of Cp437ToUnicode, control glyphs
// included; a blank is 0x20), or -1 when no byte shows as ch.
int Cp437FromGlyph(char32_t ch);

// The UTF-8 bytes of the glyph for a CP437 byte.
std::string_view Cp437ToUtf8(uint8_t byte);

// CP437 text as UTF-8, for lines written outside the screen (stderr): bytes from 0x80 up
// become their glyphs, the rest stays as it is.
std::string Cp437TextToUtf8(std::string_view text);

// The CP437 byte for a typed character, or -1 when the code page has no such character.
// Only printable characters map: a typed character never becomes a control code.
int UnicodeToCp437(char32_t ch);

// How a byte is shown when the terminal cannot take UTF-8: an ASCII character, or a
// character of the VT100 line-drawing set (selected with ESC ( 0) when lineDrawing is set.
struct FallbackGlyph {
  char ch;
  bool lineDrawing;
};
FallbackGlyph Cp437Fallback(uint8_t byte);

}  // namespace platform
