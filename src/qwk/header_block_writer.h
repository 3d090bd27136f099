// Writing side of the QWK header block: the packet generator writes message headers with
// it and the reply packet writer writes reply headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "qwk/message_entry.h"
#include "qwk/qwk_header.h"

namespace qwk {

constexpr char kActiveMessage = static_cast<char>(0xE1);

// One header as written. Text fields are cut to their width and padded with blanks.
struct HeaderBlockFields {
  char status = ' ';
  int32_t number = 0;    // bytes 1-7: message number (packet) or conference number (reply)
  std::string date;      // "mm-dd-yy"
  std::string time;      // "hh:mm"
  std::string to;
  std::string from;
  std::string subject;
  int32_t referTo = 0;   // written as blanks when 0
  int blocks = 1;        // text blocks + 1
  uint16_t conference = 0;
};

QwkHeader FormatHeaderBlock(const HeaderBlockFields& fields);

// The header's 128 bytes.
std::string HeaderBytes(const QwkHeader& header);

// Text in QWK form: every line followed by 0xE3, the last block filled up with blanks.
// An empty list gives no blocks.
std::string QwkTextFromLines(const std::string* lines, size_t count);

// The text without the blanks that fill its last block: up to its last line end (0xE3,
// or lineEnd for a text whose lines end otherwise), or without trailing blanks when it
// has none.
std::string_view QwkTextContent(std::string_view text, char lineEnd = static_cast<char>(0xE3));

// The text with blanks added up to a whole number of blocks.
std::string PaddedToBlocks(std::string_view text);

// Number of 128-byte blocks text of this length occupies.
inline int BlocksFor(size_t length) { return static_cast<int>((length + kBlockSize - 1) / kBlockSize); }

}  // namespace qwk
