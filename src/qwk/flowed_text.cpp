/*
 * Rebuilds paragraphs from lines that an editor broke, and wraps them again with their quote
 * prefixes. QuotePrefixLength measures a line's prefix. JoinFlowedLines uses it with GoesOn to
 * guess where a line carries on, up to the first tear line. JoinRfcFlowedLines instead follows the
 * trailing-blank marks and the quote depth. WrapWithPrefix turns one line into FlowedRow offsets,
 * and its later rows repeat prefix bytes taken from the line itself.
 */
#include "qwk/flowed_text.h"

#include <algorithm>

#include "platform/char_width.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr int kDefaultColumns = 80;
constexpr size_t kMaxInitials = 3;

bool IsTearLine(std::string_view line) {
  line = ui::TrimmedRightView(line);
  return line == "---" || line.substr(0, 4) == "--- ";
}

bool IsBlankOrTab(char ch) { return ch == ' ' || ch == '\t'; }

// Whether the line `line` (the last one taken into paragraph) goes on on `next`.
bool GoesOn(std::string_view line, std::string_view paragraph, std::string_view next, size_t prefix, size_t widest,
            bool utf8) {
  const size_t length = platform::TextColumns(ui::TrimmedRightView(line), utf8);
  // A continuation line must have a prefix of the same length and the same bytes as the
  // paragraph's first line.
  if (length > widest || QuotePrefixLength(next) != prefix || next.substr(0, prefix) != paragraph.substr(0, prefix)) {
    return false;
  }
  const std::string_view text = next.substr(prefix);
  // A next line that is empty or indented starts a new paragraph.
  if (text.empty() || IsBlankOrTab(text[0])) return false;
  if (ui::TrimmedView(paragraph.substr(prefix)).empty()) return false;
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  return length + 1 + platform::TextColumns(word, utf8) > widest;
}

size_t QuoteDepth(std::string_view line) {
  const size_t depth = line.find_first_not_of('>');
  return depth == std::string_view::npos ? line.size() : depth;
}

}  // namespace

size_t QuotePrefixLength(std::string_view line) {
  size_t prefix = 0;
  // Each pass takes one quote group. For "AB> > text" the first pass ends at 4 and the second at
  // 6, and the third finds no '>' and returns 6.
  for (;;) {
    size_t at = prefix;
    if (at < line.size() && line[at] == ' ') ++at;
    const size_t initials = at;
    while (at < line.size() && at - initials < kMaxInitials && line[at] != ' ' && line[at] != '>') ++at;
    if (at >= line.size() || line[at] != '>') return prefix;
    while (at < line.size() && line[at] == '>') ++at;
    if (at >= line.size() || line[at] != ' ') return prefix;
    prefix = at + 1;
  }
}

std::vector<std::string> JoinFlowedLines(const std::vector<std::string>& lines, int columns, bool utf8) {
  // A width of 80 gives widest 79.
  const size_t widest = static_cast<size_t>(columns >= 2 ? columns : kDefaultColumns) - 1;
  const size_t tail = static_cast<size_t>(std::find_if(lines.begin(), lines.end(), IsTearLine) - lines.begin());
  std::vector<std::string> joined;
  joined.reserve(lines.size());
  for (size_t i = 0; i < tail; ++i) {
    std::string paragraph = lines[i];
    const size_t prefix = QuotePrefixLength(paragraph);
    while (i + 1 < tail && GoesOn(lines[i], paragraph, lines[i + 1], prefix, widest, utf8)) {
      ++i;
      // Trailing blanks are dropped so that exactly one blank separates the joined parts, and the
      // next line is appended without its prefix bytes.
      paragraph.resize(ui::TrimmedRightView(paragraph).size());
      paragraph += ' ';
      paragraph.append(lines[i], prefix);
    }
    joined.push_back(std::move(paragraph));
  }
  // The tear line and everything after it are copied unchanged.
  joined.insert(joined.end(), lines.begin() + static_cast<std::ptrdiff_t>(tail), lines.end());
  return joined;
}

std::vector<std::string> JoinRfcFlowedLines(const std::vector<std::string>& lines, bool delSp) {
  std::vector<std::string> joined;
  bool goesOn = false;
  size_t depth = 0;
  for (const std::string& line : lines) {
    const size_t lineDepth = QuoteDepth(line);
    std::string_view content = std::string_view(line).substr(lineDepth);
    if (!content.empty() && content[0] == ' ') content.remove_prefix(1);
    if (goesOn && lineDepth == depth) {
      // With delSp the flow blank that ended the previous line is removed.
      if (delSp) joined.back().pop_back();
      joined.back().append(content);
    } else {
      depth = lineDepth;
      // The prefix is rebuilt as depth '>' bytes and one blank, whatever spacing the source used.
      joined.push_back(std::string(depth, '>') + (depth > 0 ? " " : "") + std::string(content));
    }
    // A change of depth ends a flow even after a trailing blank, and "-- " never flows.
    goesOn = !content.empty() && content.back() == ' ' && content != "-- ";
  }
  return joined;
}

std::vector<FlowedRow> WrapWithPrefix(std::string_view line, size_t width, bool utf8) {
  line = ui::TrimmedRightView(line);
  const size_t prefix = QuotePrefixLength(line);
  std::vector<FlowedRow> rows;
  size_t prefixStart = 0;
  size_t prefixColumns = platform::TextColumns(line.substr(0, prefix), utf8);
  // With width 40 and a prefix of 26 columns, the first 6 columns are dropped, so later rows keep
  // 20 columns of prefix.
  if (prefixColumns > width / 2) {
    const size_t dropped = prefixColumns - width / 2;
    prefixStart = utf8 ? platform::Utf8BytesInColumns(line, dropped) : dropped;
    prefixColumns = platform::TextColumns(line.substr(prefixStart, prefix - prefixStart), utf8);
  }
  size_t start = 0;
  for (;;) {
    const bool first = rows.empty();
    const std::string_view rest = line.substr(start);
    size_t skip = 0;
    // The first row gets the full width because its prefix is part of its own text.
    const ui::LinePiece piece = ui::FirstWordWrapPiece(rest, first ? width : width - prefixColumns, utf8, skip);
    FlowedRow row;
    if (!first) {
      row.prefixStart = prefixStart;
      row.prefixLength = prefix - prefixStart;
    }
    row.start = start;
    row.length = piece.length;
    rows.push_back(row);
    // Wrapping stops once skip has used up the rest of the line.
    if (skip >= rest.size()) break;
    start += skip;
  }
  return rows;
}

}  // namespace qwk
