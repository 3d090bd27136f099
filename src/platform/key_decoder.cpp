/*
 * Decodes the front of a buffer of terminal input into one PC key code, one mouse event, a run of
 * bytes to drop (Unknown), or a request for more bytes (Partial), each result carrying how many
 * bytes it used. DecodeInput picks by the first byte: ESC goes to DecodeEscape, which passes CSI
 * and SS3 sequences to their parsers and reads Esc before any other key as Alt with it; bytes from
 * 0x80 go to DecodeText; other bytes are one-byte keys. Cursor and function keys with modifiers
 * are looked up in kVariants, built at compile time. An unfinished sequence stays Partial until
 * `expired` is set, and is then dropped or read as a lone Esc.
 */
#include "platform/key_decoder.h"

#include <array>

#include "platform/char_width.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {
namespace {

using Kind = DecodedInput::Kind;

constexpr char kEscByte = 0x1B;
// A sequence longer than this without its final byte is garbage, not a slow key.
constexpr size_t kMaxSequence = 32;

// Keys that terminals send with modifiers, and their PC codes per modifier.
enum Base { kUp, kDown, kRight, kLeft, kHome, kEnd, kIns, kDel, kPgUp, kPgDn, kFn1 };
// The four PC codes of one key; in every entry Shift leaves the cursor and editing keys as their
// plain code.
struct Variants {
  KeyCode plain, shift, ctrl, alt;
};
// Ten cursor and editing keys, then F1 to F12 from kFn1 (10), so 22 entries indexed by Base.
constexpr int kBaseCount = kFn1 + 12;

constexpr std::array<Variants, kBaseCount> MakeVariants() {
  std::array<Variants, kBaseCount> v{};
  v[kUp] = {key::kUp, key::kUp, 0x8D00, 0x9800};
  v[kDown] = {key::kDown, key::kDown, 0x9100, 0xA000};
  v[kRight] = {key::kRight, key::kRight, key::kCtrlRight, 0x9D00};
  v[kLeft] = {key::kLeft, key::kLeft, key::kCtrlLeft, 0x9B00};
  v[kHome] = {key::kHome, key::kHome, key::kCtrlHome, 0x9700};
  v[kEnd] = {key::kEnd, key::kEnd, key::kCtrlEnd, 0x9F00};
  v[kIns] = {key::kIns, key::kIns, 0x9200, 0xA200};
  v[kDel] = {key::kDel, key::kDel, 0x9300, 0xA300};
  v[kPgUp] = {key::kPgUp, key::kPgUp, key::kCtrlPgUp, 0x9900};
  v[kPgDn] = {key::kPgDn, key::kPgDn, key::kCtrlPgDn, 0xA100};
  // F1 to F10 go to slots kFn1 to kFn1 + 9; F11 and F12 are filled below, outside the key::F
  // helpers.
  for (int n = 1; n <= 10; ++n) {
    v[kFn1 + n - 1] = {key::F(n), key::ShiftF(n), key::CtrlF(n), key::AltF(n)};
  }
  v[kFn1 + 10] = {key::kF11, 0x8700, 0x8900, 0x8B00};
  v[kFn1 + 11] = {key::kF12, 0x8800, 0x8A00, 0x8C00};
  return v;
}
constexpr std::array<Variants, kBaseCount> kVariants = MakeVariants();

// Modifier bits as xterm counts them (parameter value - 1); meta counts as Alt.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// Ctrl wins over Alt or Meta, which win over Shift: xterm bits 5 (Shift and Ctrl) give the Ctrl
// form; a 0 slot falls back to the plain code.
KeyCode WithModifiers(int base, int mods) {
  const Variants& v = kVariants[base];
  KeyCode code = v.plain;
  if (mods & kCtrl) code = v.ctrl;
  else if (mods & (kAlt | kMeta)) code = v.alt;
  else if (mods & kShift) code = v.shift;
  return code != 0 ? code : v.plain;
}

// The Alt form of a decoded key, 0 when the PC has none.
KeyCode AltOf(KeyCode code) {
  // Upper- and lower-case letters give the same Alt key; the table loop covers cursor, editing and
  // function keys, so F1 gives AltF(1).
  if (code >= 'a' && code <= 'z') return key::AltLetter(static_cast<char>(code));
  if (code >= 'A' && code <= 'Z') return key::AltLetter(static_cast<char>(code));
  if (code >= '0' && code <= '9') return key::AltDigit(code - '0');
  if (code == key::kEnter) return key::kAltEnter;
  if (code == key::kBackspace) return key::kAltBackspace;
  for (const Variants& v : kVariants) {
    if (code == v.plain) return v.alt;
  }
  return 0;
}

DecodedInput KeyResult(KeyCode code, size_t used) {
  DecodedInput r;
  r.kind = Kind::Key;
  r.key = code;
  r.used = used;
  return r;
}

// Unknown tells the caller to drop `used` bytes without producing a key.
DecodedInput Skip(size_t used) {
  DecodedInput r;
  r.kind = Kind::Unknown;
  r.used = used;
  return r;
}

DecodedInput Partial() {
  DecodedInput r;
  r.kind = Kind::Partial;
  return r;
}

// An incomplete sequence: wait for more unless the wait is over, then drop it.
DecodedInput Incomplete(size_t have, bool expired) { return expired ? Skip(have) : Partial(); }

// NUL is Ctrl+2, DEL and BS both Backspace, and the terminal's erase character also Backspace when
// it is a control code; any other byte is its own key code, so Ctrl+A gives 1.
KeyCode PlainByte(uint8_t b, const DecoderOptions& options) {
  if (b == 0) return key::kCtrl2;
  if (b == 0x7F || b == 0x08) return key::kBackspace;
  bool eraseIsControl = options.eraseChar != 0 && (options.eraseChar < 0x20 || options.eraseChar == 0x7F);
  if (eraseIsControl && b == options.eraseChar) return key::kBackspace;
  return b;
}

// --- mouse ---------------------------------------------------------------------------

DecodedInput MouseResult(int buttonCode, bool sgrRelease, int x, int y, size_t used) {
  // Coordinates arrive 1-based and leave 0-based; bit 64 marks the wheel (low bits 0 up, 1 down,
  // others dropped), bit 32 motion, and low bits 3 no button, which without motion is a release.
  if (x < 1 || y < 1) return Skip(used);
  if (buttonCode & 64) {  // wheel: scrolls like the arrow keys
    int wheel = buttonCode & 3;
    if (wheel == 0) return KeyResult(key::kUp, used);
    if (wheel == 1) return KeyResult(key::kDown, used);
    return Skip(used);
  }
  static constexpr MouseButton kButtons[4] = {MouseButton::Left, MouseButton::Middle,
                                              MouseButton::Right, MouseButton::None};
  MouseButton button = kButtons[buttonCode & 3];
  bool motion = (buttonCode & 32) != 0;
  DecodedInput r;
  r.kind = Kind::Mouse;
  r.used = used;
  r.mouse.button = button;
  r.mouse.row = y - 1;
  r.mouse.col = x - 1;
  if (sgrRelease || (button == MouseButton::None && !motion)) {
    r.mouse.kind = MouseEvent::Kind::Release;
  } else if (button == MouseButton::None) {
    return Skip(used);  // motion with no button held
  } else {
    r.mouse.kind = motion ? MouseEvent::Kind::Motion : MouseEvent::Kind::Press;
  }
  return r;
}

// ESC [ M b x y, each value + 32.
DecodedInput DecodeX10Mouse(std::string_view s, bool expired) {
  // Bytes 3 to 5 each minus 32: a column byte of 33 gives x = 1, column 0; a byte below 33 gives x
  // below 1 and is dropped by MouseResult.
  if (s.size() < 6) return Incomplete(s.size(), expired);
  auto value = [&](size_t i) { return static_cast<uint8_t>(s[i]) - 32; };
  return MouseResult(value(3), false, value(4), value(5), 6);
}

// ESC [ < b ; x ; y M (press, motion) or m (release).
DecodedInput DecodeSgrMouse(std::string_view s, bool expired) {
  // Numbers stop growing past 100000 so they cannot overflow; a fourth field is dropped up to its
  // ';', a final byte is taken only after exactly three fields, and any other byte ends the skip
  // just before itself so it is decoded anew.
  int values[3] = {0, 0, 0};
  int index = 0;
  for (size_t i = 3; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      if (values[index] < 100000) values[index] = values[index] * 10 + (c - '0');
    } else if (c == ';') {
      if (++index > 2) return Skip(i + 1);
    } else if ((c == 'M' || c == 'm') && index == 2) {
      return MouseResult(values[0], c == 'm', values[1], values[2], i + 1);
    } else {
      return Skip(i);
    }
    if (i >= kMaxSequence) return Skip(i + 1);
  }
  return Incomplete(s.size(), expired);
}

// --- CSI and SS3 keys ----------------------------------------------------------------

struct Params {
  // At most four numeric fields; privateMarker is set when the first byte lies outside '0'..';'
  // (such as '<', '=', '>' or '?').
  int value[4] = {0, 0, 0, 0};
  int count = 0;
  bool privateMarker = false;
};

Params ParseParams(std::string_view text) {
  Params p;
  // Empty text gives count 0; a missing field reads 0, and a fifth field on is ignored.
  if (!text.empty() && (text[0] < '0' || text[0] > ';')) p.privateMarker = true;
  if (text.empty()) return p;
  p.count = 1;
  for (char c : text) {
    if (c == ';') {
      if (p.count == 4) break;
      ++p.count;
    } else if (c >= '0' && c <= '9') {
      int& v = p.value[p.count - 1];
      if (v < 100000) v = v * 10 + (c - '0');
    }
  }
  return p;
}

// xterm sends 1 plus the modifier bits, and 1 or nothing means none: 5 gives 4 (Ctrl), 6 gives 5
// (Shift and Ctrl).
int ModifierBits(int parameter) { return parameter > 1 ? parameter - 1 : 0; }

// A character key with modifiers (CSI c;m u and xterm's CSI 27;m;c ~).
KeyCode ModifiedCharacter(int ch, int mods) {
  // Only ASCII is taken; Alt wins and gives 0 for a character with no Alt form, which the caller
  // drops; Ctrl with 'c' or 'C' gives 3.
  if (ch <= 0 || ch > 0x7F) return 0;
  KeyCode plain = static_cast<KeyCode>(ch == 0x7F ? key::kBackspace : ch);
  if (mods & (kAlt | kMeta)) return AltOf(plain);
  if ((mods & kCtrl) && ch >= 'a' && ch <= 'z') return static_cast<KeyCode>(ch - 'a' + 1);
  if ((mods & kCtrl) && ch >= 'A' && ch <= 'Z') return static_cast<KeyCode>(ch - 'A' + 1);
  if ((mods & kShift) && ch == '\t') return key::kShiftTab;
  return plain;
}

// Keys of the form CSI n ~ (and rxvt's CSI n ^, CSI n $, CSI n @).
int TildeBase(int n, int& extraMods) {
  // Numbers 1 to 34 with gaps (such as 16, 22, 27, 30) map to keys, others give -1: 15 is kFn1 + 4
  // (F5), 17 is F6, 25 is F3 with Shift added to extraMods.
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kIns;
    case 3: return kDel;
    case 4: case 8: return kEnd;
    case 5: return kPgUp;
    case 6: return kPgDn;
    case 11: case 12: case 13: case 14: case 15: return kFn1 + n - 11;
    case 17: case 18: case 19: case 20: case 21: return kFn1 + n - 12;
    case 23: case 24: return kFn1 + n - 13;
    // F13-F20 of rxvt and the Linux console are Shift-F3 to Shift-F10.
    case 25: case 26: extraMods = kShift; return kFn1 + n - 23;
    case 28: case 29: extraMods = kShift; return kFn1 + n - 24;
    case 31: case 32: case 33: case 34: extraMods = kShift; return kFn1 + n - 25;
    default: return -1;
  }
}

// Final bytes that name a cursor or function key directly (CSI and SS3).
int LetterBase(char final) {
  // P to S are F1 to F4, as SS3 sends them.
  switch (final) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': case 'Q': case 'R': case 'S': return kFn1 + (final - 'P');
    default: return -1;
  }
}

// The modifier is the second parameter: ESC [ 1 ; 5 C gives mods 4 and Ctrl+Right. Lower-case a to
// d are Shift with an arrow and ignore mods; ^, $ and @ add Ctrl, Shift or both. A 0 result makes
// the caller drop the sequence.
KeyCode CsiKey(const Params& p, char final) {
  if (p.privateMarker) return 0;
  int mods = ModifierBits(p.count >= 2 ? p.value[1] : 1);
  if (final == 'Z') return key::kShiftTab;
  if (final >= 'a' && final <= 'd') return WithModifiers(LetterBase(final - 'a' + 'A'), kShift);
  if (final == 'u') return ModifiedCharacter(p.value[0], mods);
  int base = LetterBase(final);
  if (base >= 0) return WithModifiers(base, mods);
  if (final == '~' && p.value[0] == 27 && p.count >= 3) return ModifiedCharacter(p.value[2], mods);
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    int extra = 0;
    base = TildeBase(p.value[0], extra);
    if (base < 0) return 0;
    if (final == '^') extra |= kCtrl;
    if (final == '$') extra |= kShift;
    if (final == '@') extra |= kCtrl | kShift;
    return WithModifiers(base, mods | extra);
  }
  return 0;
}

// The parameter, intermediate and final byte ranges of an ECMA-48 control sequence.
bool IsParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// ESC [ with nothing more, once expired, gives Esc using one byte, so the '[' is decoded next on
// its own. A byte outside the sequence's ranges ends a skip before itself; a run longer than
// kMaxSequence without a final byte is dropped whole.
DecodedInput DecodeCsi(std::string_view s, bool expired) {
  if (s.size() < 3) return expired ? KeyResult(key::kEsc, 1) : Partial();
  if (s[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. E
    if (s.size() < 4) return Incomplete(s.size(), expired);
    if (s[3] >= 'A' && s[3] <= 'E') return KeyResult(key::F(s[3] - 'A' + 1), 4);
    return Skip(IsFinalByte(s[3]) ? 4 : 3);
  }
  if (s[2] == 'M') return DecodeX10Mouse(s, expired);
  if (s[2] == '<') return DecodeSgrMouse(s, expired);
  size_t i = 2;
  while (i < s.size() && IsParameterByte(s[i])) ++i;
  std::string_view params = s.substr(2, i - 2);
  // rxvt marks Shift with a '$' after the number: a final byte for our purpose.
  bool rxvtShift = i < s.size() && s[i] == '$' && AllDigits(params);
  if (!rxvtShift) {
    while (i < s.size() && IsIntermediateByte(s[i])) ++i;
    if (i >= s.size()) return s.size() > kMaxSequence ? Skip(s.size()) : Incomplete(s.size(), expired);
    if (!IsFinalByte(s[i])) return Skip(i);
  }
  KeyCode code = CsiKey(ParseParams(params), s[i]);
  return code != 0 ? KeyResult(code, i + 1) : Skip(i + 1);
}

// SS3 keys: ESC O x, with an optional modifier digit (ESC O 5 A) or "1;5" before x.
KeyCode Ss3Key(int mods, char final) {
  // Lower-case a to d are Ctrl with an arrow; 'j' to 'y' are keypad characters from the string, so
  // 'j' gives '*' and 'p' gives '0'.
  if (final >= 'a' && final <= 'd') return WithModifiers(LetterBase(final - 'a' + 'A'), kCtrl);
  int base = LetterBase(final);
  if (base >= 0) return WithModifiers(base, mods);
  if (final == 'M') return key::kEnter;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') return static_cast<KeyCode>("*+,-./0123456789"[final - 'j']);
  return 0;
}

// A lone ESC O, once expired, is Alt+O using both bytes. The modifier is the second value of "1;5"
// or the single digit: ESC O 5 A gives value[0] = 5, mods 4, Ctrl+Up.
DecodedInput DecodeSs3(std::string_view s, bool expired) {
  if (s.size() < 3) return expired ? KeyResult(key::AltLetter('O'), 2) : Partial();
  size_t i = 2;
  while (i < s.size() && (IsParameterByte(s[i]))) ++i;
  if (i >= s.size()) return Incomplete(s.size(), expired);
  if (!IsFinalByte(s[i])) return Skip(i);
  Params p = ParseParams(s.substr(2, i - 2));
  int modifier = p.count >= 2 ? p.value[1] : p.value[0];
  KeyCode code = Ss3Key(ModifierBits(modifier), s[i]);
  return code != 0 ? KeyResult(code, i + 1) : Skip(i + 1);
}

// Without UTF-8 the byte is looked up as the code point of the same value (0xE9 as U+00E9); with
// UTF-8, a character with a CP437 byte gives that byte, a printable one without gives kUnicode,
// and a zero-width or invalid one is dropped.
DecodedInput DecodeText(std::string_view s, bool expired, const DecoderOptions& options) {
  auto lead = static_cast<uint8_t>(s[0]);
  auto mapped = [](char32_t ch, size_t used) {
    int byte = UnicodeToCp437(ch);
    return byte >= 0 ? KeyResult(static_cast<KeyCode>(byte), used) : Skip(used);
  };
  if (!options.utf8) return mapped(lead, 1);
  // A printable character CP437 lacks comes as kUnicode with the character.
  auto unicode = [&mapped](char32_t ch, size_t used) {
    if (UnicodeToCp437(ch) >= 0 || CharColumns(ch) <= 0) return mapped(ch, used);
    DecodedInput input = KeyResult(key::kUnicode, used);
    input.character = ch;
    return input;
  };
  const Utf8Step step = DecodeUtf8(s);
  switch (step.kind) {
    case Utf8Step::Kind::kCharacter: return unicode(step.ch, step.length);
    case Utf8Step::Kind::kIncomplete: return Incomplete(s.size(), expired);
    case Utf8Step::Kind::kInvalid: break;
  }
  return Skip(step.length);
}

// Of three Esc bytes the first is returned alone so the last two can pair; an inner Unknown is
// dropped with its Esc. A mouse event or a key without an Alt form makes this Esc alone, leaving
// the rest for the next call: ESC a gives AltLetter('a') using 2 bytes.
DecodedInput DecodeEscape(std::string_view s, bool expired, const DecoderOptions& options) {
  if (s.size() == 1) return expired ? KeyResult(key::kEsc, 1) : Partial();
  char next = s[1];
  if (next == '[') return DecodeCsi(s, expired);
  if (next == 'O') return DecodeSs3(s, expired);
  // Esc before another key is Alt with that key (Esc Esc [ A is Alt+Up); of a run of
  // Esc bytes only the last two can pair.
  if (next == kEscByte && s.size() > 2 && s[2] == kEscByte) return KeyResult(key::kEsc, 1);
  DecodedInput inner = DecodeInput(s.substr(1), expired, options);
  if (inner.kind == Kind::Partial) return inner;
  if (inner.kind == Kind::Unknown) return Skip(1 + inner.used);
  KeyCode alt = inner.kind == Kind::Key ? AltOf(inner.key) : 0;
  if (alt != 0) return KeyResult(alt, 1 + inner.used);
  return KeyResult(key::kEsc, 1);
}

}  // namespace

DecodedInput DecodeInput(std::string_view bytes, bool expired, const DecoderOptions& options) {
  // Empty input always waits, even when expired.
  if (bytes.empty()) return Partial();
  if (bytes[0] == kEscByte) return DecodeEscape(bytes, expired, options);
  auto b = static_cast<uint8_t>(bytes[0]);
  if (b >= 0x80) return DecodeText(bytes, expired, options);
  return KeyResult(PlainByte(b, options), 1);
}

}  // namespace platform
