/*
 * Checks the code page 437 conversions that the screen relies on: bytes to Unicode code points and
 * UTF-8 glyphs, glyphs back to bytes, whole text lines, a fallback character with a line-drawing
 * flag, and telling UTF-8 locales from others. Each test calls the free functions directly with
 * literal inputs and shares no state.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include "platform/char_width.h"
#include "platform/terminal_session.h"

namespace platform {
namespace {

// Bytes 0x00 and 0xFF both become a blank space, while other control codes such as 0x01 and 0x1E
// get visible glyphs.
TEST(Cp437, GlyphsOfControlCodesAndBlanks) {
  EXPECT_EQ(Cp437ToUtf8(0x00), " ");
  EXPECT_EQ(Cp437ToUtf8(0x01), "☺");
  EXPECT_EQ(Cp437ToUtf8(0x1E), "▲");
  EXPECT_EQ(Cp437ToUtf8(0x7F), "⌂");
  EXPECT_EQ(Cp437ToUtf8(0xB1), "▒");
  EXPECT_EQ(Cp437ToUtf8(0xC9), "╔");
  EXPECT_EQ(Cp437ToUtf8(0xFE), "■");
  EXPECT_EQ(Cp437ToUtf8(0xFF), " ");
}

TEST(Cp437, EveryPrintableCharacterRoundTrips) {
  for (int b = 0x20; b < 0x100; ++b) {
    // 0x7F is skipped because UnicodeToCp437 refuses its glyph ⌂, as checked below, so that byte
    // cannot round trip.
    if (b == 0x7F) continue;
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << std::hex << b;
  }
  // Typed glyphs of control codes never turn into control keys; characters outside the
  // code page are dropped.
  EXPECT_EQ(UnicodeToCp437(U'☺'), -1);
  EXPECT_EQ(UnicodeToCp437(U'⌂'), -1);
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
}

// The screen converts CP437 text one byte to one cell, and reads cells back as CP437.
TEST(Cp437, EveryGlyphIsOneColumnAndLeadsBackToItsByte) {
  // The loop starts at 1 because byte 0 shows as a space, and a space leads back to 0x20, not 0.
  for (int b = 1; b < 0x100; ++b) {
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(b));
    EXPECT_EQ(CharColumns(glyph), 1) << std::hex << b;
    // Cp437FromGlyph, unlike UnicodeToCp437, accepts the glyphs of control codes, so each byte
    // from 1 to 0xFF comes back.
    EXPECT_EQ(Cp437FromGlyph(glyph), b) << std::hex << b;
  }
  EXPECT_EQ(Cp437FromGlyph(U' '), 0x20);
  EXPECT_EQ(Cp437FromGlyph(U'日'), -1);
  EXPECT_EQ(Cp437FromGlyph(U'€'), -1);
}

TEST(Cp437, TextLinesBecomeUtf8KeepingAsciiAndLineEnds) {
  // Only the non-ASCII bytes change; the CR LF passes through as the same two bytes.
  EXPECT_EQ(Cp437TextToUtf8("\x8Erger \xCD\xCD\r\n"), "Ärger ══\r\n");
}

TEST(Cp437, FallbackUsesLineDrawingForBoxes) {
  struct Case {
    uint8_t byte;
    char ch;
    bool lineDrawing;
  };
  // The true cases return letters such as 'l' and 'q' that are flagged for a line-drawing set; the
  // false cases return plain characters, and 'A' stays 'A'.
  for (const Case& c : {Case{0xC9, 'l', true}, Case{0xBC, 'j', true}, Case{0xCD, 'q', true},
                        Case{0xBA, 'x', true}, Case{0xB1, 'a', true}, Case{0xC5, 'n', true},
                        Case{0x82, 'e', false}, Case{0xDB, '#', false}, Case{'A', 'A', false}}) {
    FallbackGlyph g = Cp437Fallback(c.byte);
    EXPECT_EQ(g.ch, c.ch) << std::hex << int(c.byte);
    EXPECT_EQ(g.lineDrawing, c.lineDrawing) << std::hex << int(c.byte);
  }
}

TEST(Cp437, Utf8LocaleNames) {
  // Both the "UTF-8" and "utf8" spellings are accepted.
  EXPECT_TRUE(LocaleIsUtf8("C.UTF-8"));
  EXPECT_TRUE(LocaleIsUtf8("en_US.utf8"));
  EXPECT_FALSE(LocaleIsUtf8("C"));
  EXPECT_FALSE(LocaleIsUtf8("de_DE.ISO-8859-1"));
}

}  // namespace
}  // namespace platform
