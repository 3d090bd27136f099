#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

using Kind = DecodedInput::Kind;

struct KeyCase {
  std::string bytes;
  KeyCode expected;
};

std::string Printable(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X ", b);
    if (b == 0x1B) out += "ESC ";
    else if (b < 0x20 || b >= 0x7F) out += hex;
    else out += c;
  }
  return out;
}

// Every case must decode as one key that uses all of its bytes.
void ExpectKeys(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    DecodedInput d = DecodeInput(c.bytes, false);
    EXPECT_EQ(d.kind, Kind::Key) << Printable(c.bytes);
    EXPECT_EQ(d.key, c.expected) << std::hex << Printable(c.bytes) << " gave 0x" << d.key;
    EXPECT_EQ(d.used, c.bytes.size()) << Printable(c.bytes);
  }
}

TEST(KeyDecoder, XtermAndVteKeys) {
  ExpectKeys({
      {"\x1b[A", key::kUp}, {"\x1b[B", key::kDown}, {"\x1b[C", key::kRight}, {"\x1b[D", key::kLeft},
      {"\x1b[H", key::kHome}, {"\x1b[F", key::kEnd}, {"\x1b[2~", key::kIns}, {"\x1b[3~", key::kDel},
      {"\x1b[5~", key::kPgUp}, {"\x1b[6~", key::kPgDn},
      {"\x1bOA", key::kUp}, {"\x1bOH", key::kHome}, {"\x1bOF", key::kEnd},
      {"\x1bOP", key::F(1)}, {"\x1bOS", key::F(4)}, {"\x1b[15~", key::F(5)},
      {"\x1b[17~", key::F(6)}, {"\x1b[21~", key::F(10)}, {"\x1b[24~", key::kF12},
      // Modifiers, decoded from the parameter: 2 Shift, 3 Alt, 5 Ctrl.
      {"\x1b[1;5D", key::kCtrlLeft}, {"\x1b[1;5C", key::kCtrlRight}, {"\x1b[1;5H", key::kCtrlHome},
      {"\x1b[1;5F", key::kCtrlEnd}, {"\x1b[5;5~", key::kCtrlPgUp}, {"\x1b[6;5~", key::kCtrlPgDn},
      {"\x1b[1;3A", 0x9800}, {"\x1b[1;2A", key::kUp}, {"\x1b[1;6D", key::kCtrlLeft},
      {"\x1b[1;2P", key::ShiftF(1)}, {"\x1b[1;5Q", key::CtrlF(2)}, {"\x1b[1;3R", key::AltF(3)},
      {"\x1b[15;2~", key::ShiftF(5)}, {"\x1b[21;5~", key::CtrlF(10)}, {"\x1b[17;3~", key::AltF(6)},
      {"\x1b[Z", key::kShiftTab},
      // konsole's older SS3 form with the modifier before the letter
      {"\x1bO2P", key::ShiftF(1)}, {"\x1bO5Q", key::CtrlF(2)},
  });
}

// tmux and screen send the xterm forms above (F1-F4 as SS3, Home/End as 1~/4~).
TEST(KeyDecoder, RxvtPuttyAndConsoleKeys) {
  ExpectKeys({
      // rxvt and PuTTY: F1-F5 as 11~-15~, Home/End as 7~/8~ or 1~/4~
      {"\x1b[11~", key::F(1)}, {"\x1b[14~", key::F(4)}, {"\x1b[7~", key::kHome}, {"\x1b[8~", key::kEnd},
      {"\x1b[1~", key::kHome}, {"\x1b[4~", key::kEnd},
      // rxvt modifiers as the final byte: ^ Ctrl, $ Shift
      {"\x1b[5^", key::kCtrlPgUp}, {"\x1b[11^", key::CtrlF(1)}, {"\x1b[2$", key::kIns},
      {"\x1b[25~", key::ShiftF(3)}, {"\x1b[34~", key::ShiftF(10)},
      {"\x1bOd", key::kCtrlLeft}, {"\x1bOc", key::kCtrlRight}, {"\x1b[a", key::kUp},
      // Linux console F1-F5
      {"\x1b[[A", key::F(1)}, {"\x1b[[E", key::F(5)},
  });
}

TEST(KeyDecoder, ControlBytesAndAlt) {
  ExpectKeys({
      {"a", 'a'}, {"\r", key::kEnter}, {"\t", key::kTab}, {"\x7f", key::kBackspace},
      {"\x08", key::kBackspace}, {std::string(1, '\0'), key::kCtrl2}, {"\x01", 1}, {"\x1a", 26},
      {"\x1bx", key::AltLetter('X')}, {"\x1bX", key::AltLetter('X')}, {"\x1b" "1", key::AltDigit(1)},
      {"\x1b" "0", key::AltDigit(0)}, {"\x1b\x1b[A", 0x9800}, {"\x1b\x1bOP", key::AltF(1)},
      {"\x1b\x1b[1~", 0x9700},
      // CSI u and xterm's modifyOtherKeys forms
      {"\x1b[120;3u", key::AltLetter('X')}, {"\x1b[27;5;97~", 1},
  });
}

TEST(KeyDecoder, EraseCharacterOfTheTerminalIsBackspace) {
  DecoderOptions options;
  options.eraseChar = 0x15;  // stty erase ^U
  EXPECT_EQ(DecodeInput("\x15", false, options).key, key::kBackspace);
  EXPECT_EQ(DecodeInput("\x15", false).key, 0x15);
}

TEST(KeyDecoder, SplitSequencesWaitThenComplete) {
  // Every proper prefix of a sequence is partial; the whole is the key.
  for (const KeyCase& c : std::vector<KeyCase>{{"\x1b[1;5D", key::kCtrlLeft},
                                               {"\x1b[[B", key::F(2)},
                                               {"\x1bOP", key::F(1)},
                                               {"\xe2\x96\x92", 0xB1}}) {
    for (size_t n = 1; n < c.bytes.size(); ++n) {
      EXPECT_EQ(DecodeInput(c.bytes.substr(0, n), false).kind, Kind::Partial)
          << Printable(c.bytes.substr(0, n));
    }
    EXPECT_EQ(DecodeInput(c.bytes, false).key, c.expected) << Printable(c.bytes);
  }
}

TEST(KeyDecoder, LoneEscBeforeAndAfterTheTimeout) {
  EXPECT_EQ(DecodeInput("\x1b", false).kind, Kind::Partial);
  DecodedInput esc = DecodeInput("\x1b", true);
  EXPECT_EQ(esc.kind, Kind::Key);
  EXPECT_EQ(esc.key, key::kEsc);
  // Two Esc presses after the timeout are two Esc keys, not Alt+Esc.
  DecodedInput first = DecodeInput("\x1b\x1b", true);
  EXPECT_EQ(first.key, key::kEsc);
  EXPECT_EQ(first.used, 1u);
  // An incomplete sequence whose time ran out is dropped, not typed.
  DecodedInput stale = DecodeInput("\x1b[1;5", true);
  EXPECT_EQ(stale.kind, Kind::Unknown);
  EXPECT_EQ(stale.used, 5u);
}

TEST(KeyDecoder, GarbageIsSkippedAndTheNextKeyStillDecodes) {
  struct Case {
    std::string bytes;
    size_t used;
  };
  for (const Case& c : std::vector<Case>{{"\x1b[99~", 5},       // unknown number
                                         {"\x1b[99$", 5},      // unknown number, rxvt Shift
                                         {"\x1b[?1;2c", 7},     // a terminal's reply
                                         {"\x1b[1\x01", 3},     // control byte inside a CSI
                                         {"\x1b[I", 3},         // focus in
                                         {"\xff", 1},           // not UTF-8
                                         {"\xe2\x28", 1},       // broken UTF-8
                                         {"\xcc\x81", 2}})      // a combining mark alone
  {
    std::string all = c.bytes + "\x1b[A";
    DecodedInput d = DecodeInput(all, false);
    EXPECT_EQ(d.kind, Kind::Unknown) << Printable(c.bytes);
    EXPECT_EQ(d.used, c.used) << Printable(c.bytes);
    KeyCode last = 0;
    for (std::string_view left = all; !left.empty();) {
      DecodedInput step = DecodeInput(left, false);
      ASSERT_GT(step.used, 0u);
      if (step.kind == Kind::Key) last = step.key;
      left.remove_prefix(step.used);
    }
    EXPECT_EQ(last, key::kUp) << Printable(c.bytes);
  }
  // A runaway sequence with no final byte is given up, not waited for.
  std::string endless = "\x1b[" + std::string(40, '1');
  EXPECT_EQ(DecodeInput(endless, false).kind, Kind::Unknown);
}

TEST(KeyDecoder, TypedUtf8BecomesCp437OrAUnicodeKey) {
  ExpectKeys({{"\xc3\xa9", 0x82}, {"\xc3\x87", 0x80}, {"\xe2\x94\x80", 0xC4}, {"\xc2\xa3", 0x9C},
              {"\xc3\x9f", 0xE1}, {"\xce\xb2", 0xE1}});
  DecoderOptions latin1;
  latin1.utf8 = false;
  EXPECT_EQ(DecodeInput("\xe9", false, latin1).key, 0x82);
  // A character CP437 lacks comes with the key that says so.
  for (const auto& [bytes, ch] : {std::pair{"\xe2\x82\xac", U'\u20AC'}, std::pair{"\xe6\x97\xa5", U'\u65E5'}}) {
    const DecodedInput d = DecodeInput(bytes, false);
    EXPECT_EQ(d.key, key::kUnicode);
    EXPECT_EQ(d.character, ch);
    EXPECT_EQ(d.used, 3u);
  }
}

struct MouseCase {
  std::string bytes;
  MouseEvent::Kind kind;
  MouseButton button;
  int row, col;
};

TEST(KeyDecoder, MouseReportsInSgrAndX10) {
  using MK = MouseEvent::Kind;
  for (const MouseCase& c : std::vector<MouseCase>{
           {"\x1b[<0;5;3M", MK::Press, MouseButton::Left, 2, 4},
           {"\x1b[<32;6;3M", MK::Motion, MouseButton::Left, 2, 5},
           {"\x1b[<0;6;3m", MK::Release, MouseButton::Left, 2, 5},
           {"\x1b[<2;80;25M", MK::Press, MouseButton::Right, 24, 79},
           {"\x1b[<1;1;1M", MK::Press, MouseButton::Middle, 0, 0},
           {"\x1b[M !#", MK::Press, MouseButton::Left, 2, 0},
           {"\x1b[M@\"#", MK::Motion, MouseButton::Left, 2, 1},
           {"\x1b[M#\"#", MK::Release, MouseButton::None, 2, 1},
       }) {
    DecodedInput d = DecodeInput(c.bytes, false);
    ASSERT_EQ(d.kind, Kind::Mouse) << Printable(c.bytes);
    EXPECT_EQ(d.mouse.kind, c.kind) << Printable(c.bytes);
    EXPECT_EQ(d.mouse.button, c.button) << Printable(c.bytes);
    EXPECT_EQ(d.mouse.row, c.row) << Printable(c.bytes);
    EXPECT_EQ(d.mouse.col, c.col) << Printable(c.bytes);
    EXPECT_EQ(d.used, c.bytes.size()) << Printable(c.bytes);
  }
  // The wheel scrolls like the arrow keys; a report split in two waits for its end.
  EXPECT_EQ(DecodeInput("\x1b[<64;1;1M", false).key, key::kUp);
  EXPECT_EQ(DecodeInput("\x1b[<65;1;1M", false).key, key::kDown);
  EXPECT_EQ(DecodeInput("\x1b[<0;12", false).kind, Kind::Partial);
  EXPECT_EQ(DecodeInput("\x1b[M !", false).kind, Kind::Partial);
}

// Any byte string decodes without a fault and always makes progress.
TEST(KeyDecoder, RandomBytesNeverStall) {
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<char>((state >> 16) & 0xFF);
  };
  const std::string alphabet = "\x1b[O;<M~^$0123456789ABCDZabcdmu\x7f\xc3\xe2";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    int length = 1 + (static_cast<unsigned char>(next()) % 24);
    for (int i = 0; i < length; ++i) {
      char c = next();
      bytes += (static_cast<unsigned char>(c) % 4 == 0) ? c : alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
      DecodedInput d = DecodeInput(rest, true);
      ASSERT_NE(d.kind, Kind::Partial) << Printable(bytes);
      ASSERT_GT(d.used, 0u) << Printable(bytes);
      ASSERT_LE(d.used, rest.size()) << Printable(bytes);
      rest.remove_prefix(d.used);
    }
  }
}

}  // namespace
}  // namespace platform
