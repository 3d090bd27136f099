/*
 * Unit tests for the free text helpers: caret escapes, middle shortening, trimming and padding,
 * words, case-insensitive replacement and comparison, number formatting and parsing, fixed-width
 * fields and file names. Most tests run a table of cases and tag each failure with its input.
 */
#include "ui/text_utilities.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(CaretToControl, TurnsCaretPairsIntoControlCharacters) {
  struct Case {
    const char* in;
    std::string out;
  };
  // A caret before a letter or "[" gives that character's control code, either case alike; a
  // doubled caret gives one caret, and a caret at the end is kept.
  const Case cases[] = {
      {"^[", "\x1b"},           // Esc
      {"^L", "\x0c"},           // form feed
      {"^l", "\x0c"},           // lower case gives the same control
      {"a^^b", "a^b"},          // doubled caret is one caret
      {"^^^L", "^\x0c"},
      {"ab^", "ab^"},           // caret at the end stays
      {"^[E^[(s10H", "\x1b" "E\x1b(s10H"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CaretToControl(c.in), c.out) << c.in;
}

TEST(TextUtilities, ShortenMiddleKeepsBothEndsAndTheFileName) {
  struct Case {
    std::string text;
    size_t width;
    std::string shown;
  } cases[] = {
      {"short", 10, "short"},
      {"abcdefghij", 9, "abc...hij"},
      {"/home/ann/mail/packets/MYBBS.QWK", 24, "/home/ann/.../MYBBS.QWK"},
      {"/x/" + std::string(30, 'n'), 12, "/x/...nnnnn"},  // a name too long to keep whole
      {"abc\x82\x82\x82\x82\x82xyz", 10, "abc...\x82xyz"},  // CP437 letters take a cell each
      {"abcdef", 2, ".."},
  };
  // "abcdefghij" at width 9 keeps 3 characters on each side of "..."; a path keeps its last part
  // whole when it fits; CP437 bytes count one cell each; below the width of "..." only dots
  // remain.
  for (const Case& c : cases) {
    std::string shown = ShortenMiddle(c.text, c.width);
    EXPECT_EQ(shown, c.shown) << c.text;
    // The result never exceeds the width, even at width 2.
    EXPECT_LE(shown.size(), c.width) << c.text;
  }
}

TEST(TextUtilities, TrimAndPad) {
  EXPECT_EQ(Trim(" \t ab c\t  "), "ab c");
  EXPECT_EQ(Trim(" \t "), "");
  // TrimRight drops trailing spaces only, so the tab before them stays, while Trim drops tabs as
  // well.
  EXPECT_EQ(TrimRight(" ab \t  "), " ab \t");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  // PadRight never cuts a longer text.
  EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
  EXPECT_EQ(UpperCase("abz{\x84"), "ABZ{\x84");  // CP437 letters are left alone
}

// Trimming passes over trailing spaces a word at a time: every mix of spaces, tabs,
// letters and bytes above 0x7F (whose high bit the word test must not confuse with a
// space's) up to 7 characters, and longer padded fields, must trim as one by one.
TEST(TextUtilities, TrimmedViewAgreesWithTrimmingOneByOne) {
  // The reference trims one character at a time from each end, spaces and tabs alike.
  const auto reference = [](std::string_view text) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    return text;
  };
  const char alphabet[] = {' ', '\t', 'a', '\xA0'};
  for (size_t length = 0; length <= 7; ++length) {
    // Each character takes two bits of code, so there are 4^length strings of each length, 21845
    // for lengths 0 to 7.
    size_t combinations = size_t{1} << (2 * length);
    for (size_t code = 0; code < combinations; ++code) {
      std::string text;
      for (size_t i = 0; i < length; ++i) text.push_back(alphabet[(code >> (2 * i)) & 3]);
      ASSERT_EQ(TrimmedView(text), reference(text)) << testing::PrintToString(text);
    }
  }
  for (const std::string& field : {std::string("JOHN DOE") + std::string(17, ' '), std::string(25, ' '),
                                   "A" + std::string(15, ' ') + "\t" + std::string(8, ' '),
                                   std::string(9, ' ') + "\xA0" + std::string(15, ' ')}) {
    const std::string_view trimmed = TrimmedView(field);
    EXPECT_EQ(trimmed, reference(field)) << testing::PrintToString(field);
    // The data pointers match too, so TrimmedView returns a view into the field itself.
    EXPECT_EQ(trimmed.data(), reference(field).data());
  }
}

TEST(TextUtilities, WordsAndPositions) {
  // WordAt counts words from 1 across spaces and tabs, and gives an empty string past the last
  // word; PosChar is 1-based and gives 0 when the character is missing.
  EXPECT_EQ(WordAt("  one\ttwo   three ", 2), "two");
  EXPECT_EQ(WordAt("one two", 3), "");
  EXPECT_EQ(PosChar('b', "abcb"), 2u);
  EXPECT_EQ(PosChar('x', "abc"), 0u);
  EXPECT_EQ(CountLeading(">>> quote", '>'), 3u);
}

TEST(TextUtilities, ReplaceAllIgnoresCaseAndDoesNotRescanInsertedText) {
  EXPECT_EQ(ReplaceAll("Hello @NAME@ and @name@", "@name@", "Bob"), "Hello Bob and Bob");
  // Replacing "a" with "aa" doubles each "a" once instead of looping; an empty pattern leaves the
  // text as it was.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(TextUtilities, CompareTextIsCaseInsensitive) {
  EXPECT_EQ(CompareText("abc", "ABC"), 0);
  // CompareText gives -1, 0 or 1, and a prefix sorts before the longer text.
  EXPECT_EQ(CompareText("abc", "abd"), -1);
  EXPECT_EQ(CompareText("abcd", "ABC"), 1);
  EXPECT_EQ(CompareText("", "a"), -1);
  EXPECT_TRUE(BytesEqual("abcx", "abcy", 3));
  // BytesEqual compares only the first n bytes; a string shorter than n does not equal one that is
  // not.
  EXPECT_FALSE(BytesEqual("ab", "abc", 3));
}

TEST(TextUtilities, NumberFormatting) {
  // IntToStr pads on the left to the width but never cuts; IntToStrZero puts the sign before the
  // zeros within the width, so -7 at 3 gives "-07".
  EXPECT_EQ(IntToStr(42, 5), "   42");
  EXPECT_EQ(IntToStr(123456, 3), "123456");
  EXPECT_EQ(IntToStr(-7, 1), "-7");
  EXPECT_EQ(IntToStrZero(7, 3), "007");
  EXPECT_EQ(IntToStrZero(-7, 3), "-07");
  // HexStr writes upper-case digits, at least the width.
  EXPECT_EQ(HexStr(0x1E, 4), "001E");
  EXPECT_EQ(HexStr(0xABCDE, 2), "ABCDE");
  EXPECT_EQ(YesNoText(false), "No ");
  EXPECT_EQ(YesNoLetter(true), 'Y');
}

TEST(TextUtilities, NumberParsing) {
  struct Case {
    const char* in;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},          {"99", true, 99},     {" 12 ", true, 12},
      {"-5", true, -5},        {"1x", false, 0},     {"", false, 0},
      {"-", false, 0},         {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN},
  };
  for (const Case& c : cases) {
    // value starts at 1234 so each case shows StrToLong writes it, 0 on failure; surrounding
    // spaces are allowed, other characters and values beyond the int32_t range fail, and IsNumber
    // agrees with StrToLong.
    int32_t value = 1234;
    EXPECT_EQ(StrToLong(c.in, value), c.ok) << c.in;
    EXPECT_EQ(value, c.value) << c.in;
    EXPECT_EQ(IsNumber(c.in), c.ok) << c.in;
  }
}

TEST(TextUtilities, FixedFieldsAndZeroTerminatedBuffers) {
  char field[5];
  // ToFixedField pads with spaces or cuts to exactly the field size, with no terminator.
  ToFixedField("ab", field, sizeof field);
  EXPECT_EQ(std::string(field, 5), "ab   ");
  ToFixedField("abcdefg", field, sizeof field);
  EXPECT_EQ(std::string(field, 5), "abcde");
  const char buffer[6] = {'a', 'b', 0, 'c', 'd', 'e'};
  // FromZeroTerminated stops at the first zero byte or at the end of the buffer.
  EXPECT_EQ(FromZeroTerminated(buffer, sizeof buffer), "ab");
  EXPECT_EQ(FromZeroTerminated(std::string_view("xyz")), "xyz");
}

TEST(TextUtilities, FileNameHelpers) {
  // StripFileNameChars removes the space and each listed punctuation character.
  EXPECT_EQ(StripFileNameChars("my bbs*+,./;<=>?[\\]|\"X"), "mybbsX");
  // AddBackslash appends "/" only when it is missing, and leaves an empty path empty.
  EXPECT_EQ(AddBackslash("dir"), "dir/");
  EXPECT_EQ(AddBackslash("dir/"), "dir/");
  EXPECT_EQ(AddBackslash(""), "");
}

}  // namespace
}  // namespace ui
