/*
 * Splits the text, cut at the first '\x1A' byte, into lines that end at '\n', dropping one
 * trailing '\r' from each. A final '\n' yields no extra empty line, because position_ then reaches
 * the end and Next returns false.
 */
#include "ui/text_lines.h"

namespace ui {

TextLines::TextLines(std::string_view text) : text_(text.substr(0, text.find('\x1A'))) {}

bool TextLines::Next(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  size_t end = text_.find('\n', position_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(position_, end - position_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  position_ = end + 1;
  return true;
}

}  // namespace ui
