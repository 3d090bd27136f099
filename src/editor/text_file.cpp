#include "editor/text_file.h"

#include <algorithm>

#include "ui/text_utilities.h"
#include "platform/files.h"

namespace editor {

namespace {
constexpr char kEndOfText = 0x1A;
}

std::vector<std::string> SplitTextLines(const std::string& bytes, int maxLength, int maxLines) {
  std::vector<std::string> lines;
  const size_t end = std::min(bytes.find(kEndOfText), bytes.size());
  size_t pos = 0;
  while (pos < end && static_cast<int>(lines.size()) < maxLines) {
    size_t lineEnd = bytes.find('\n', pos);
    if (lineEnd == std::string::npos || lineEnd > end) lineEnd = end;
    size_t textEnd = lineEnd;
    if (textEnd > pos && bytes[textEnd - 1] == '\r') --textEnd;
    const size_t length = std::min(textEnd - pos, static_cast<size_t>(maxLength));
    lines.push_back(ui::TrimRight(bytes.substr(pos, length)));
    pos = lineEnd + 1;
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool LoadFile(EditWindow& w, const std::string& name, int insertLine) {
  StoreLine(w);
  std::string bytes;
  if (name.empty()) return false;
  const int result = platform::ReadWholeFile(name, bytes);
  platform::TakeIoResult();  // a missing file is an answer here, not an error to report
  if (result != 0) return false;
  const int room = kMaxLines - w.LineCount();
  int at = std::min(insertLine, w.LineCount());
  for (const std::string& line : SplitTextLines(bytes, kMaxLoadedLineLength, room)) {
    InsertLine(w, at++, line);
  }
  LoadLine(w);
  return true;
}

bool SaveFile(EditWindow& w) {
  StoreLine(w);
  if (!w.FileName.empty()) {
    const int result = platform::SafeRewrite(w.FileName, JoinTextLines(w.Lines));
    platform::TakeIoResult();  // saving errors are not reported
    if (result != 0) return false;
  }
  w.Changed = false;
  return true;
}

}  // namespace editor
