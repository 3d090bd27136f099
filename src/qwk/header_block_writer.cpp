/*
 * Builds the fixed header block and the block-padded text of written messages and replies.
 * FormatHeaderBlock fills each field through ui::ToFixedField, HeaderBytes copies the struct's raw
 * bytes, and QwkTextFromLines and PaddedToBlocks turn lines into whole blocks.
 */
#include "qwk/header_block_writer.h"

#include "ui/text_utilities.h"

namespace qwk {
namespace {

// Ends every line of a message text.
constexpr char kTextLineEnd = static_cast<char>(0xE3);

}  // namespace

QwkHeader FormatHeaderBlock(const HeaderBlockFields& fields) {
  QwkHeader header;
  header.Status = fields.status;
  ui::ToFixedField(std::to_string(fields.number), header.Number, sizeof header.Number);
  ui::ToFixedField(fields.date, header.Date, sizeof header.Date);
  ui::ToFixedField(fields.time, header.Time, sizeof header.Time);
  ui::ToFixedField(fields.to, header.To, sizeof header.To);
  ui::ToFixedField(fields.from, header.From, sizeof header.From);
  ui::ToFixedField(fields.subject, header.Subject, sizeof header.Subject);
  ui::ToFixedField("", header.Password, sizeof header.Password);
  // A reference of 0 is written as blanks, not "0".
  ui::ToFixedField(fields.referTo != 0 ? std::to_string(fields.referTo) : "", header.ReferTo, sizeof header.ReferTo);
  ui::ToFixedField(std::to_string(fields.blocks), header.Blocks, sizeof header.Blocks);
  header.Active = kActiveMessage;
  header.SetConferenceWord(fields.conference);
  ui::ToFixedField("", header.Unused, sizeof header.Unused);
  return header;
}

std::string HeaderBytes(const QwkHeader& header) {
  // The block's bytes are exactly the struct's memory, in field order.
  return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}

std::string QwkTextFromLines(const std::string* lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += lines[i];
    text += kTextLineEnd;
  }
  // Every line, the last included, ends with 0xE3 before padding.
  return PaddedToBlocks(text);
}

std::string_view QwkTextContent(std::string_view text, char lineEnd) {
  const size_t lastEnd = text.rfind(lineEnd);
  // The last line end itself is kept (lastEnd + 1).
  if (lastEnd != std::string_view::npos) return text.substr(0, lastEnd + 1);
  return ui::TrimmedRightView(text);
}

std::string PaddedToBlocks(std::string_view text) {
  std::string padded(text);
  // 130 bytes need 2 blocks, so 126 blanks are added; empty text stays empty.
  padded.resize(static_cast<size_t>(BlocksFor(text.size())) * kBlockSize, ' ');
  return padded;
}

}  // namespace qwk
