/*
 * Cleans the lines of a message body. For Synchronet packets it strips colour codes in place.
 * Otherwise it moves the 0x01 control lines, and the SEEN-BY lines after the last origin line,
 * into hidden, and removes stray 0x01 bytes from the lines it keeps.
 */
#include "qwk/control_lines.h"

#include <algorithm>
#include <string_view>

namespace qwk {
namespace {

constexpr char kControlByte = '\x01';
constexpr std::string_view kSeenBy = "SEEN-BY:";
constexpr std::string_view kOrigin = "* Origin:";

// The characters that follow 0x01 in a Synchronet colour or attribute code.
bool IsColourCodeLetter(char ch) {
  constexpr std::string_view kLetters = "+-_BCGHEIKMNRWUVY01234567";
  const char upper = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  return kLetters.find(upper) != std::string_view::npos;
}

void RemoveColourCodes(std::string& line) {
  std::string kept;
  kept.reserve(line.size());
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] != kControlByte) {
      kept.push_back(line[at]);
    } else if (at + 1 < line.size() && IsColourCodeLetter(line[at + 1])) {
      ++at;
    }
  }
  line = std::move(kept);
}

bool IsOriginLine(std::string_view line) {
  const size_t start = line.find_first_not_of(' ');
  return start != std::string_view::npos && line.substr(start, kOrigin.size()) == kOrigin;
}

}  // namespace

void TakeControlLines(std::vector<std::string>& lines, bool synchronet, std::vector<std::string>& hidden) {
  if (synchronet) {
    for (std::string& line : lines) {
      if (line.find(kControlByte) != std::string::npos) RemoveColourCodes(line);
    }
    return;
  }
  const auto origin = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return IsOriginLine(line); });
  // The reverse distance gives the index just after the origin line: with the last origin at index
  // 7, afterOrigin is 8. With no origin line it is the line count, so no SEEN-BY line is hidden.
  const size_t afterOrigin = origin == lines.rend() ? lines.size() : static_cast<size_t>(lines.rend() - origin);
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    const bool control = !line.empty() && line[0] == kControlByte;
    const bool seenBy = i >= afterOrigin && std::string_view(line).substr(0, kSeenBy.size()) == kSeenBy;
    if (control || seenBy) {
      // hidden is only appended to here, never cleared.
      hidden.push_back(std::move(line));
      continue;
    }
    line.erase(std::remove(line.begin(), line.end(), kControlByte), line.end());
    shown.push_back(std::move(line));
  }
  lines = std::move(shown);
}

}  // namespace qwk
