// Small string helpers shared by the whole program. Texts are CP437 bytes; case rules
// touch a-z / A-Z only, as on DOS.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Removes leading and trailing spaces and tabs.
std::string Trim(std::string_view text);
std::string_view TrimmedView(std::string_view text);

// The value of a hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(char ch);
// Removes trailing spaces.
std::string TrimRight(std::string_view text);
std::string_view TrimmedRightView(std::string_view text);  // trailing blanks removed
// Appends spaces up to width; a longer text is kept whole.
std::string PadRight(std::string_view text, size_t width);
// Puts fill characters before the text up to width; a longer text is kept whole.
std::string PadLeft(std::string text, int width, char fill = ' ');
// Upper-cases a-z only.
std::string UpperCase(std::string_view text);
// Inline: the message scan and the sorts call it for every character of every name.
inline char UpperChar(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

// 1-based position of the first ch, 0 when absent.
size_t PosChar(char ch, std::string_view text);
// Number of leading characters equal to ch.
size_t CountLeading(std::string_view text, char ch);
// The n-th (1-based) word, words separated by spaces and tabs; empty when there are fewer.
std::string WordAt(std::string_view text, size_t n);
// Replaces every case-insensitive occurrence of oldText by newText; the scan resumes after
// each inserted text, so a replacement that contains oldText does not loop.
std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText);
// Case-insensitive comparison: -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b);
// True when text starts with start, letter case aside.
bool StartsWithText(std::string_view text, std::string_view start);
// The first n bytes of both are equal (false when either is shorter).
bool BytesEqual(std::string_view a, std::string_view b, size_t n);

std::string IfText(bool flag, std::string_view a, std::string_view b);
// "Yes" or "No " (always three characters).
std::string YesNoText(bool flag);
char YesNoLetter(bool flag);

// Decimal, right-justified in width (width 1 or less: no filling).
std::string IntToStr(int64_t value, int width = 1);
// Decimal, padded on the left with zeros to width.
std::string IntToStrZero(int64_t value, int width);
// Upper-case hexadecimal with at least digits digits.
std::string HexStr(uint32_t value, int digits);

// Parses an optionally signed decimal 32-bit number (leading and trailing blanks allowed).
// False, with value 0, when the text is not such a number.
bool StrToLong(std::string_view text, int32_t& value);
bool IsNumber(std::string_view text);
// The value of a number text, 0 when it is not one.
int32_t StrToInt(std::string_view text);

// The characters up to the first 0 byte (all of them when there is none).
std::string FromZeroTerminated(std::string_view buffer);
std::string FromZeroTerminated(const char* buffer, size_t size);

// "^" + ch becomes ch AND 0x1F ("^L" is form feed, "^[" Esc); "^^" is one caret; a caret
// in the last position stays.
std::string CaretToControl(std::string_view text);
// Removes every character not allowed in a DOS file name: space " * + , . / ; < = > ? [ \ ] |
std::string StripFileNameChars(std::string_view text);
// Copies text into a fixed-size character field, cut or padded with spaces.
void ToFixedField(std::string_view text, char* field, size_t size);
// The text padded to width, or cut to it with "..." at its end so that it does not look
// whole (width 3 or more).
std::string FittedText(std::string_view text, size_t width);
// The text cut to at most width characters by putting "..." in its middle; a path keeps
// its last component whole when that leaves room ("/home/ann/.../MYBBS.QWK"). A path
// is cut as shown (platform::ShownFileName), one character a cell.
std::string ShortenMiddle(std::string_view text, size_t width);
// Appends the path separator "/" unless the path is empty or already ends with one.
std::string AddBackslash(std::string_view path);

}  // namespace ui
