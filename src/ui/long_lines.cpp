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

std::vector<LinePiece> WordWrapPieces(std::string_view line, size_t width) {
  std::string_view rest = TrimmedRightView(line);
  std::vector<LinePiece> pieces;
  size_t start = 0;
  while (width > 0 && rest.size() > width) {
    const size_t blank = rest.rfind(' ', width);
    const bool atBlank = blank != std::string_view::npos && blank > 0;
    const size_t cut = atBlank ? blank : width;
    pieces.push_back({start, TrimmedRightView(rest.substr(0, cut)).size()});
    const size_t skip = atBlank ? cut + 1 : cut;
    rest.remove_prefix(skip);
    start += skip;
  }
  pieces.push_back({start, rest.size()});
  return pieces;
}

std::vector<std::string> WrapAtWords(std::string_view line, size_t width) {
  std::vector<std::string> pieces;
  for (const LinePiece& piece : WordWrapPieces(line, width)) {
    pieces.emplace_back(line.substr(piece.start, piece.length));
  }
  return pieces;
}

}  // namespace ui
