/*
 * String helpers over byte texts: trimming, padding, case-insensitive matching, word picking,
 * decimal and hexadecimal conversion, caret notation and fixed fields. Most return a fresh
 * std::string; the *View functions return a view into their argument, which must outlive it.
 * TrimmedView is the shared trimmer, used by Trim and by StrToLong. Letter case is always folded
 * through UpperChar, so bytes outside a-z compare as they are.
 */
#include "ui/text_utilities.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace ui {

namespace {
bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The sizes must match first; ReplaceAll relies on this, since its probe near the end of the text
// is shorter than oldText and so never matches.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}
}  // namespace

// A width of zero or less, or a text already that long, leaves the text unchanged; "7" at width 3
// with fill '0' gives "007".
std::string PadLeft(std::string text, int width, char fill) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), fill);
  }
  return text;
}

namespace {

// The high bit of each byte of word that differs from the same byte of blanks.
uint64_t DifferentBytes(uint64_t word, uint64_t blanks) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = word ^ blanks;
  // In each byte, adding 0x7F to the low seven bits sets bit 7 exactly when any of them is 1, and
  // OR-ing x adds a differing bit 7; no byte sum passes 0xFE, so nothing carries into the next
  // byte.
  return (((x & kLow7) + kLow7) | x) & ~kLow7;
}

}  // namespace

// Fixed-width fields are mostly padding: trailing spaces are passed over up to eight at
// a time, tabs one by one.
std::string_view TrimmedView(std::string_view text) {
  constexpr uint64_t kEightSpaces = 0x2020202020202020ull;
  const char* first = text.data();
  const char* end = first + text.size();
  // Whole words of eight spaces are dropped from the end; the first word that is not all spaces
  // stops the scan, and the byte loops then remove trailing tabs with their spaces and all leading
  // blanks.
  while (end - first >= 8) {
    uint64_t word = 0;  // the last eight bytes, the last one highest
    std::memcpy(&word, end - 8, sizeof word);
    const uint64_t differ = DifferentBytes(word, kEightSpaces);
    if (differ == 0) {
      end -= 8;
      continue;
    }
    // With the last byte highest, leading zero bits over eight count trailing spaces: with three,
    // byte 4 differs, its bit 39 is the highest set, countl_zero gives 24 and end moves back 3.
    end -= std::countl_zero(differ) / 8;
    break;
  }
  while (end > first && IsBlank(end[-1])) --end;
  while (first < end && IsBlank(*first)) ++first;
  return std::string_view(first, static_cast<size_t>(end - first));
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedRightView(std::string_view text) {
  // Only the space character is removed; a trailing tab stays, unlike in TrimmedView.
  size_t last = text.size();
  while (last > 0 && text[last - 1] == ' ') --last;
  return text.substr(0, last);
}

std::string TrimRight(std::string_view text) { return std::string(TrimmedRightView(text)); }

std::string PadRight(std::string_view text, size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

std::string FittedText(std::string_view text, size_t width) {
  if (text.size() <= width) return PadRight(text, width);
  constexpr std::string_view kMore = "...";
  // A longer text keeps width - 3 characters before the dots: "ABCDEFGH" at width 6 gives
  // "ABC...".
  return std::string(text.substr(0, width - kMore.size())).append(kMore);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = UpperChar(ch);
  return result;
}

size_t PosChar(char ch, std::string_view text) {
  size_t at = text.find(ch);
  return at == std::string_view::npos ? 0 : at + 1;
}

size_t CountLeading(std::string_view text, char ch) {
  size_t count = 0;
  while (count < text.size() && text[count] == ch) ++count;
  return count;
}

std::string WordAt(std::string_view text, size_t n) {
  size_t i = 0;
  // Each pass skips blanks and takes one run of non-blanks; an empty run means the text is used
  // up, so n of 0 or past the last word gives empty.
  for (size_t word = 1; i < text.size(); ++word) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (start == i) break;
    if (word == n) return std::string(text.substr(start, i - start));
  }
  return {};
}

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return std::string(text);
  std::string result;
  size_t i = 0;
  while (i < text.size()) {
    // substr clips at the text's end, so a short tail just fails the size test and is copied byte
    // by byte; replacing "ab" by "X" in "cABab" gives "cXX".
    if (EqualIgnoringCase(text.substr(i, oldText.size()), oldText)) {
      result.append(newText);
      i += oldText.size();
    } else {
      result.push_back(text[i++]);
    }
  }
  return result;
}

int CompareText(std::string_view a, std::string_view b) {
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Bytes compare unsigned, so characters above 127 sort after all ASCII; when one text is a
    // prefix of the other, the shorter is less.
    auto ca = static_cast<unsigned char>(UpperChar(a[i]));
    auto cb = static_cast<unsigned char>(UpperChar(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithText(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && CompareText(text.substr(0, start.size()), start) == 0;
}

bool BytesEqual(std::string_view a, std::string_view b, size_t n) {
  return a.size() >= n && b.size() >= n && a.substr(0, n) == b.substr(0, n);
}

std::string IfText(bool flag, std::string_view a, std::string_view b) { return std::string(flag ? a : b); }
std::string YesNoText(bool flag) { return flag ? "Yes" : "No "; }
char YesNoLetter(bool flag) { return flag ? 'Y' : 'N'; }

std::string IntToStr(int64_t value, int width) { return PadLeft(std::to_string(value), width, ' '); }

std::string IntToStrZero(int64_t value, int width) {
  // The sign takes one of the width's places: -5 at width 4 gives "-005".
  if (value < 0) return "-" + PadLeft(std::to_string(-value), width - 1, '0');
  return PadLeft(std::to_string(value), width, '0');
}

std::string HexStr(uint32_t value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string result;
  // A do-while, so 0 yields "0"; PadLeft only adds zeros, so a wider value is never cut: 0xABC at
  // 2 digits stays "ABC".
  do {
    result.insert(result.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return PadLeft(result, digits, '0');
}

bool StrToLong(std::string_view text, int32_t& value) {
  // Set before any test, so every false return leaves value 0, which StrToInt relies on.
  value = 0;
  const std::string_view digits = TrimmedView(text);
  const char* first = digits.data();
  const char* end = first + digits.size();
  bool negative = false;
  if (first < end && (*first == '-' || *first == '+')) {
    negative = *first == '-';
    ++first;
  }
  if (first == end) return false;
  // Nine digits cannot overflow; only longer texts need the range check.
  constexpr ptrdiff_t kSafeDigits = 9;
  const bool checkRange = end - first > kSafeDigits;
  // Once checked, result never passes the limit by more than one step, so the int64 cannot
  // overflow; the negative limit is 2147483648, so "-2147483648" parses and "2147483648" fails.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : int64_t{std::numeric_limits<int32_t>::max()};
  int64_t result = 0;
  for (; first < end; ++first) {
    // Characters below '0' wrap to large unsigned values, so one test rejects all but 0-9, inner
    // blanks and a second sign included.
    const unsigned digit = static_cast<unsigned char>(*first) - unsigned{'0'};
    if (digit > 9) return false;
    result = result * 10 + digit;
    if (checkRange && result > limit) return false;
  }
  value = static_cast<int32_t>(negative ? -result : result);
  return true;
}

bool IsNumber(std::string_view text) {
  int32_t value;
  return StrToLong(text, value);
}

int32_t StrToInt(std::string_view text) {
  int32_t value;
  StrToLong(text, value);
  return value;
}

std::string FromZeroTerminated(std::string_view buffer) {
  return std::string(buffer.substr(0, buffer.find('\0')));
}

std::string FromZeroTerminated(const char* buffer, size_t size) {
  return FromZeroTerminated(std::string_view(buffer, size));
}

std::string CaretToControl(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '^' || i + 1 == text.size()) {
      result.push_back(text[i]);
      continue;
    }
    char next = text[++i];
    // The mask drops bit 5 as well, so "^m" and "^M" both give carriage return (13).
    result.push_back(next == '^' ? '^' : static_cast<char>(next & 0x1F));
  }
  return result;
}

std::string StripFileNameChars(std::string_view text) {
  static constexpr std::string_view kForbidden = " \"*+,./;<=>?[\\]|";
  std::string result;
  for (char ch : text) {
    if (kForbidden.find(ch) == std::string_view::npos) result.push_back(ch);
  }
  return result;
}

void ToFixedField(std::string_view text, char* field, size_t size) {
  // No terminating 0 byte is written; a longer text is cut, a shorter one followed by spaces.
  size_t copied = std::min(text.size(), size);
  std::copy_n(text.data(), copied, field);
  std::fill(field + copied, field + size, ' ');
}

std::string AddBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != '/') result.push_back('/');
  return result;
}

std::string ShortenMiddle(std::string_view text, size_t width) {
  constexpr std::string_view kGap = "...";
  if (text.size() <= width) return std::string(text);
  if (width <= kGap.size()) return std::string(kGap.substr(0, width));
  const size_t keep = width - kGap.size();
  size_t tail = keep - keep / 2;
  // A path shows its last component whole and ends the front part at a separator when
  // that costs at most half of it.
  const size_t slash = text.rfind('/');
  const size_t name = slash == std::string_view::npos ? 0 : text.size() - slash;
  // name counts the final slash. For "/home/ann/mail/MYBBS.QWK" (24) at width 20: keep 17, tail
  // 10, head 7 ("/home/a") backs up to its slash at 6, giving "/home/.../MYBBS.QWK", one shorter
  // than width.
  if (name > 0 && name < keep) tail = name;
  size_t head = keep - tail;
  const size_t headSlash = text.substr(0, head).rfind('/');
  if (headSlash != std::string_view::npos && headSlash + 1 >= head / 2) head = headSlash + 1;
  return std::string(text.substr(0, head)) + std::string(kGap) + std::string(text.substr(text.size() - tail));
}

int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace ui
