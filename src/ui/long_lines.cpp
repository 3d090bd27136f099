#include "ui/long_lines.h"

#include "ui/text_utilities.h"

namespace ui {

namespace {

constexpr size_t kTabStop = 8;

}  // namespace

std::string ExpandAllTabs(std::string_view line) {
  std::string expanded;
  for (char ch : line) {
    if (ch == '\t') {
      expanded.resize((expanded.size() / kTabStop + 1) * kTabStop, ' ');
    } else {
      expanded.push_back(ch);
    }
  }
  return expanded;
}

std::vector<std::string> WrapAtWords(std::string_view line, size_t width) {
  std::string rest = TrimRight(line);
  std::vector<std::string> pieces;
  while (rest.size() > width) {
    const size_t blank = rest.rfind(' ', width);
    const bool atBlank = blank != std::string::npos && blank > 0;
    const size_t cut = atBlank ? blank : width;
    pieces.push_back(TrimRight(rest.substr(0, cut)));
    rest.erase(0, atBlank ? cut + 1 : cut);
  }
  pieces.push_back(std::move(rest));
  return pieces;
}

}  // namespace ui
