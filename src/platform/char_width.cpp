/*
 * Looks up a code point in two sorted range tables, zero-width first and then wide, and builds the
 * column counts of UTF-8 text on that, decoding one character at a time through StepAt. Bytes that
 * do not decode are stepped over one at a time, so every loop advances and ends.
 */
#include "platform/char_width.h"

#include <algorithm>
#include <iterator>

#include "platform/utf8.h"

namespace platform {
namespace {

// Bounds are inclusive: first and last both belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

// Combining marks and zero-width characters (the common blocks).
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0902},
    {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302D},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// East Asian wide and fullwidth characters, and emoji shown two columns wide.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x3247},   {0x3250, 0x4DBF},   {0x4E00, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// upper_bound finds the first range that starts after ch, so the range before it is the only
// candidate; this relies on each table being sorted by first with no overlaps. For ch 0x0485 in
// kZeroWidth the candidate is {0x0483, 0x0489}, and 0x0485 <= 0x0489 gives true.
template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t ch) {
  const auto* it = std::upper_bound(std::begin(ranges), std::end(ranges), ch,
                                    [](char32_t c, const Range& r) { return c < r.first; });
  return it != std::begin(ranges) && ch <= std::prev(it)->last;
}

// The character at the start of text and the bytes it takes (an invalid byte is taken
// alone and counts as a one-column character).
Utf8Step StepAt(std::string_view text) {
  Utf8Step step = DecodeUtf8(text);
  // Any step that is not a character becomes '?' with length 1, and '?' takes one column.
  if (step.kind != Utf8Step::Kind::kCharacter) return {Utf8Step::Kind::kInvalid, U'?', 1};
  return step;
}

}  // namespace

int CharColumns(char32_t ch) {
  // Both tables start at or above 0x300, so smaller code points skip the searches.
  if (ch < 0x300) return 1;
  if (InRanges(kZeroWidth, ch)) return 0;
  return InRanges(kWide, ch) ? 2 : 1;
}

size_t Utf8Columns(std::string_view text) {
  size_t columns = 0;
  while (!text.empty()) {
    const Utf8Step step = StepAt(text);
    columns += static_cast<size_t>(CharColumns(step.ch));
    text.remove_prefix(step.length);
  }
  return columns;
}

size_t Utf8BytesInColumns(std::string_view text, size_t columns) {
  size_t used = 0;
  size_t bytes = 0;
  while (bytes < text.size()) {
    const Utf8Step step = StepAt(text.substr(bytes));
    const auto width = static_cast<size_t>(CharColumns(step.ch));
    // A wide character that would pass the limit is left out whole: with columns 2 and the text
    // "a" followed by a wide character, only the one byte of "a" is taken. Zero-width characters
    // add nothing, so they are still taken once the limit is reached.
    if (used + width > columns) break;
    used += width;
    bytes += step.length;
  }
  return bytes;
}

size_t TextColumns(std::string_view text, bool utf8) { return utf8 ? Utf8Columns(text) : text.size(); }

}  // namespace platform
