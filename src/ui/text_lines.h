// Lines of a DOS text file held in memory: CR LF or LF line ends, and a final Ctrl-Z
// ends the text.
#pragma once
#include <cstddef>
#include <string_view>

namespace ui {

class TextLines {
 public:
  explicit TextLines(std::string_view text);
  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace ui
