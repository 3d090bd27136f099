// Little-endian numbers and length-prefixed texts of the program's own fixed-layout
// files (board profiles, bookmark files).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qwk {

// Appends a length byte and `maxLength` character bytes (the text cut to that length,
// unused bytes 0).
void AppendText(std::string& out, std::string_view text, size_t maxLength);
void AppendInt16(std::string& out, int16_t value);
// Appends a 2-byte length and the text's bytes (cut to 32767).
void AppendLongText(std::string& out, std::string_view text);
void AppendInt32(std::string& out, int32_t value);

// Reads fields in order from a byte string; a read past the end fails and leaves the
// reader failed (every later read fails too).
class FieldReader {
 public:
  explicit FieldReader(std::string_view data) : data_(data) {}
  bool Text(size_t maxLength, std::string& text);  // a stored length above max is cut
  bool Int16(int16_t& value);
  bool LongText(std::string& text);
  bool Int32(int32_t& value);
  bool Ok() const { return ok_; }
  size_t Position() const { return position_; }

 private:
  bool Take(size_t length, std::string_view& bytes);
  std::string_view data_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace qwk
