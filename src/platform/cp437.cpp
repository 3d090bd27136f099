#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "platform/utf8.h"

namespace platform {
namespace {

// Unicode of 0x00-0x1F (0x00 shown as a blank).
constexpr char32_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Unicode of 0x80-0xFF.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};  // F8

// Other spellings of the same characters that keyboards and input methods produce.
struct Alias {
  char32_t unicode;
  uint8_t byte;
};
constexpr Alias kAliases[] = {{0x03B2, 0xE1}, {0x03BC, 0xE6}, {0x2211, 0xE4}, {0x2126, 0xEA},
                              {0x2208, 0xEE}, {0x00D8, 0xED}, {0x00F8, 0xED}};

// ASCII stand-ins, used where no line-drawing character fits.
constexpr char kLowAscii[] = " ooo**** o o??**><!!PS_!^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>"  // 80-AF
    "###|++++++|++++++++-+++++--+-+++++++++++####"      // B0-DB
    "####aBGpSsmtFTOd8fen=+><()/~o..vn2# ";             // DC-FF

// VT100 line-drawing characters for 0xB0-0xDA: shades, single and double lines.
constexpr char kBoxLineDrawing[] = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";

const std::array<std::string, 256>& Utf8Table() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int i = 0; i < 256; ++i) {
      char32_t ch = Cp437ToUnicode(static_cast<uint8_t>(i));
      // A no-break space can render oddly; a plain blank looks the same.
      AppendUtf8(t[i], ch == 0x00A0 ? U' ' : ch);
    }
    return t;
  }();
  return table;
}

// Every glyph with its byte, ordered by glyph, for the way back.
struct GlyphByte {
  char32_t glyph;
  uint8_t byte;
};
const std::array<GlyphByte, 256>& GlyphsInOrder() {
  static const std::array<GlyphByte, 256> table = [] {
    std::array<GlyphByte, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = {Cp437ToUnicode(static_cast<uint8_t>(i)), static_cast<uint8_t>(i)};
    // Only the blank has two bytes (0x00, 0x20); ASCII never reaches the table.
    std::sort(t.begin(), t.end(),
                     [](const GlyphByte& a, const GlyphByte& b) { return a.glyph < b.glyph; });
    return t;
  }();
  return table;
}

}  // namespace

int Cp437FromGlyph(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
  const auto& table = GlyphsInOrder();
  auto it = std::upper_bound(table.begin(), table.end(), ch,
                             [](char32_t c, const GlyphByte& g) { return c < g.glyph; });
  if (it == table.begin() || std::prev(it)->glyph != ch) return -1;
  return std::prev(it)->byte;
}

char32_t Cp437ToUnicode(uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return 0x2302;
  if (byte < 0x80) return byte;
  return kHigh[byte - 0x80];
}

std::string_view Cp437ToUtf8(uint8_t byte) { return Utf8Table()[byte]; }

std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto byte = static_cast<uint8_t>(ch);
    if (byte < 0x80) {
      out += ch;
    } else {
      out += Cp437ToUtf8(byte);
    }
  }
  return out;
}

int UnicodeToCp437(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
  for (int i = 0; i < 128; ++i) {
    if (kHigh[i] == ch) return 0x80 + i;
  }
  for (const Alias& alias : kAliases) {
    if (alias.unicode == ch) return alias.byte;
  }
  return -1;
}

FallbackGlyph Cp437Fallback(uint8_t byte) {
  if (byte < 0x20) return {kLowAscii[byte], false};
  if (byte == 0x7F) return {'^', false};
  if (byte < 0x80) return {static_cast<char>(byte), false};
  if (byte >= 0xB0 && byte <= 0xDA) return {kBoxLineDrawing[byte - 0xB0], true};
  switch (byte) {
    case 0xE3: return {'{', true};  // pi
    case 0xF1: return {'g', true};  // plus-minus
    case 0xF2: return {'z', true};  // greater or equal
    case 0xF3: return {'y', true};  // less or equal
    case 0xF8: return {'f', true};  // degree
    case 0xFA: return {'~', true};  // middle dot
    default: return {kHighAscii[byte - 0x80], false};
  }
}

}  // namespace platform
