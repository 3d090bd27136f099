// The 128-byte QWK message header block as it stands in MESSAGES.DAT and in a reply
// file. Text fields are ASCII padded with blanks on the right; the conference word is
// little-endian. The layout is byte-exact, so a header can be copied to and from a
// block with memcpy.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "qwk/message_entry.h"
#include "ui/text_utilities.h"

namespace qwk {

struct QwkHeader {
  char Status;         // 0
  char Number[7];      // 1   message number
  char Date[8];        // 8   "mm-dd-yy"
  char Time[5];        // 16  "hh:mm"
  char To[25];         // 21
  char From[25];       // 46
  char Subject[25];    // 71
  char Password[12];   // 96
  char ReferTo[8];     // 108 number of the message replied to
  char Blocks[6];      // 116 block count, header included (see BlockCount)
  char Active;         // 122
  uint8_t Conference[2];  // 123 little-endian conference number
  char Unused[3];      // 125

  // Blocks the message takes, header included, as the field states it (at least 1). Some
  // software writes the count left-aligned and some right-aligned in its field, so the
  // whole field is read; when that is not a number the first 3 characters are tried, then
  // 1 is taken. A message's text is read as far as this count goes.
  inline int StatedBlockCount() const;
  // The stated count, at most 96: the step from header to header when the index files are
  // rebuilt, which a damaged count cannot make skip more than that.
  int BlockCount() const { return std::min(StatedBlockCount(), kMaxBlocks); }

  uint16_t ConferenceWord() const {
    return static_cast<uint16_t>(Conference[0] | (Conference[1] << 8));
  }
  void SetConferenceWord(uint16_t number) {
    Conference[0] = static_cast<uint8_t>(number & 0xFF);
    Conference[1] = static_cast<uint8_t>(number >> 8);
  }
};
static_assert(sizeof(QwkHeader) == 128, "QwkHeader must match the 128-byte block");

// The whole number in a header field, read as ui::StrToLong reads texts; false, with
// value 0, when there is none. Digits padded with blanks and blank fields, the common
// forms, take one pass here (nine digits cannot overflow); the rest takes the general
// parser.
inline bool HeaderNumber(std::string_view field, int32_t& value) {
  constexpr size_t kSafeWidth = 9;
  const size_t width = field.size();
  if (width > kSafeWidth) return ui::StrToLong(field, value);
  size_t at = 0;
  while (at < width && field[at] == ' ') ++at;
  const size_t firstDigit = at;
  int32_t number = 0;
  for (; at < width; ++at) {
    const unsigned digit = static_cast<unsigned char>(field[at]) - unsigned{'0'};
    if (digit > 9) break;
    number = number * 10 + static_cast<int32_t>(digit);
  }
  const bool sawDigits = at > firstDigit;
  while (at < width && field[at] == ' ') ++at;
  if (at == width) {
    value = number;  // 0 for a blank field, which is no number
    return sawDigits;
  }
  return ui::StrToLong(field, value);
}

// Inline, so that a header taken from a block only to read its count is never copied.
int QwkHeader::StatedBlockCount() const {
  int32_t count = 0;
  if (!HeaderNumber(std::string_view(Blocks, sizeof Blocks), count) &&
      !HeaderNumber(std::string_view(Blocks, 3), count)) {
    count = 1;
  }
  return std::max<int32_t>(count, 1);
}

// Header taken from a raw 128-byte block.
inline QwkHeader HeaderFromBlock(const char* block) {
  QwkHeader header;
  std::memcpy(&header, block, sizeof header);
  return header;
}

}  // namespace qwk
