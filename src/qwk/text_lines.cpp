/*
 * Splits a QWK text at each line-end character into whole lines, expanding tabs and trimming each
 * line, then drops the blank lines at the end.
 */
#include "qwk/text_lines.h"

#include "qwk/message_text.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace qwk {

std::vector<std::string> TextLinesOf(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    // A last line without a line end runs to the end of the text.
    const size_t end = std::min(text.find(kLineEnd, start), text.size());
    lines.push_back(ui::TrimRight(ui::ExpandAllTabs(text.substr(start, end - start))));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace qwk
