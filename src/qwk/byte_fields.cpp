/*
 * Writes and reads the fixed-layout fields of the program's own files. The Append functions and
 * FieldReader share the same layouts, so a file must be read back in the order it was written.
 */
#include "qwk/byte_fields.h"

#include <algorithm>
#include <cstdint>

namespace qwk {
namespace {

// The last byte is the most significant: bytes 34 12 give 0x1234.
uint32_t LittleEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
  return value;
}

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void AppendText(std::string& out, std::string_view text, size_t maxLength) {
  std::string_view kept = text.substr(0, maxLength);
  out.push_back(static_cast<char>(kept.size()));
  out.append(kept);
  // The field always takes 1 + maxLength bytes whatever the text's length, so later fields sit at
  // fixed offsets.
  out.append(maxLength - kept.size(), '\0');
}

void AppendInt16(std::string& out, int16_t value) {
  AppendLittleEndian(out, static_cast<uint16_t>(value), 2);
}

void AppendInt32(std::string& out, int32_t value) {
  AppendLittleEndian(out, static_cast<uint32_t>(value), 4);
}

void AppendLongText(std::string& out, std::string_view text) {
  // Capped at INT16_MAX so the length stays a non-negative int16, which LongText requires.
  std::string_view kept = text.substr(0, INT16_MAX);
  AppendInt16(out, static_cast<int16_t>(kept.size()));
  out.append(kept);
}

bool FieldReader::Take(size_t length, std::string_view& bytes) {
  // Subtracting instead of adding cannot overflow, since position_ never passes the end.
  if (!ok_ || data_.size() - position_ < length) {
    ok_ = false;
    return false;
  }
  bytes = data_.substr(position_, length);
  position_ += length;
  return true;
}

bool FieldReader::Text(size_t maxLength, std::string& text) {
  std::string_view bytes;
  // All maxLength + 1 bytes are consumed even when the stored length is shorter.
  if (!Take(maxLength + 1, bytes)) return false;
  size_t length = std::min<size_t>(static_cast<uint8_t>(bytes[0]), maxLength);
  text.assign(bytes.substr(1, length));
  return true;
}

bool FieldReader::Int16(int16_t& value) {
  std::string_view bytes;
  if (!Take(2, bytes)) return false;
  // The cast keeps the low 16 bits, so the FF FF that AppendInt16 writes for -1 reads back as -1.
  value = static_cast<int16_t>(LittleEndian(bytes));
  return true;
}

bool FieldReader::LongText(std::string& text) {
  int16_t length = 0;
  std::string_view bytes;
  if (!Int16(length) || length < 0 || !Take(static_cast<size_t>(length), bytes)) return false;
  text.assign(bytes);
  return true;
}

bool FieldReader::Int32(int32_t& value) {
  std::string_view bytes;
  if (!Take(4, bytes)) return false;
  value = static_cast<int32_t>(LittleEndian(bytes));
  return true;
}

}  // namespace qwk
