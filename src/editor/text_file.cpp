#include "editor/text_file.h"

#include <algorithm>

#include "platform/file_name_text.h"
#include "platform/files.h"
#include "platform/user_files.h"
#include "ui/io_errors.h"
#include "ui/text_utilities.h"

namespace editor {

namespace {

constexpr char kEndOfText = 0x1A;

// Cuts the front of a line that is too long: at its last blank within maxLength (the
// blank itself is dropped), or at maxLength.
std::string TakeWrappedHead(std::string& line, size_t maxLength) {
  const size_t blank = line.rfind(' ', maxLength);
  const bool atBlank = blank != std::string::npos && blank > 0;
  const size_t cut = atBlank ? blank : maxLength;
  std::string head = ui::TrimRight(line.substr(0, cut));
  line.erase(0, atBlank ? cut + 1 : cut);
  return head;
}

LoadResult Failed(LoadStatus status, int code = 0) {
  LoadResult result;
  result.status = status;
  result.code = code;
  return result;
}

// Tells a missing file (a new one) from one that is there but cannot be read.
LoadResult ReadTextFile(const std::string& name, std::string& bytes, bool& more) {
  platform::FileInfo info;
  const int statCode = platform::StatPath(name, info);
  if (statCode == platform::kIoFileNotFound || statCode == platform::kIoPathNotFound) {
    return Failed(LoadStatus::kMissing);
  }
  if (statCode == 0 && !info.isRegular) return Failed(LoadStatus::kNotRegular);
  const int code =
      statCode != 0 ? statCode : platform::ReadRegularFile(name, kMaxLoadedBytes, bytes, more);
  platform::TakeIoResult();  // reported by the caller in its own words
  return code == 0 ? LoadResult{} : Failed(LoadStatus::kUnreadable, code);
}

std::string Plural(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

SplitText SplitTextLines(const std::string& bytes, int maxLength, int maxLines) {
  SplitText text;
  const size_t end = std::min(bytes.find(kEndOfText), bytes.size());
  const size_t length = static_cast<size_t>(maxLength);
  size_t pos = 0;
  while (pos < end && static_cast<int>(text.lines.size()) < maxLines) {
    size_t lineEnd = std::min(bytes.find_first_of("\r\n", pos), end);
    std::string line = ui::TrimRight(bytes.substr(pos, lineEnd - pos));
    pos = lineEnd + 1;
    if (lineEnd + 1 < end && bytes[lineEnd] == '\r' && bytes[lineEnd + 1] == '\n') ++pos;
    if (line.size() > length) ++text.wrappedLines;
    while (line.size() > length && static_cast<int>(text.lines.size()) < maxLines) {
      text.lines.push_back(TakeWrappedHead(line, length));
    }
    if (static_cast<int>(text.lines.size()) == maxLines) {
      text.leftOut = true;  // the rest of a wrapped line
      break;
    }
    text.lines.push_back(std::move(line));
  }
  if (pos < end) text.leftOut = true;
  return text;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

LoadResult LoadFile(EditWindow& w, const std::string& name, int insertLine) {
  StoreLine(w);
  if (name.empty()) return Failed(LoadStatus::kMissing);
  std::string bytes;
  bool more = false;
  LoadResult result = ReadTextFile(name, bytes, more);
  if (result.status != LoadStatus::kLoaded) return result;
  const int room = kMaxLines - w.LineCount();
  SplitText text = SplitTextLines(bytes, kMaxLoadedLineLength, room);
  int at = std::min(insertLine, w.LineCount());
  for (const std::string& line : text.lines) InsertLine(w, at++, line);
  LoadLine(w);
  result.wrappedLines = text.wrappedLines;
  // What follows a Ctrl-Z is not text, so a cut there loses nothing.
  result.leftOut = text.leftOut || (more && bytes.find(kEndOfText) == std::string::npos);
  return result;
}

std::string LoadMessage(const std::string& fileName, const LoadResult& result) {
  const std::string name = platform::ShownFileName(fileName);
  switch (result.status) {
    case LoadStatus::kMissing: return "";
    case LoadStatus::kNotRegular: return name + " is not a regular file";
    case LoadStatus::kUnreadable: return "Could not read " + name + ": " + ui::IoErrorText(result.code);
    case LoadStatus::kLoaded: break;
  }
  std::vector<std::string> parts;
  if (result.wrappedLines > 0) parts.push_back(Plural(result.wrappedLines, "long line") + " wrapped");
  if (result.leftOut) parts.push_back("lines past " + std::to_string(kMaxLines) + " left out");
  if (parts.empty()) return "";
  std::string message = name + ":";
  for (size_t i = 0; i < parts.size(); ++i) message += (i == 0 ? " " : ", ") + parts[i];
  return message;
}

bool NeedsWriting(const EditWindow& w) {
  if (w.Changed) return true;
  return !w.FileName.empty() && !platform::PathExists(w.FileName);
}

int SaveFile(EditWindow& w) {
  StoreLine(w);
  const int code = platform::RewriteUserFile(w.FileName, JoinTextLines(w.Lines));
  platform::TakeIoResult();  // the caller reports it
  if (code == 0) w.Changed = false;
  return code;
}

std::string SaveFailureMessage(const std::string& name, int code) {
  return "Could not save " + platform::ShownFileName(name) + ": " + ui::IoErrorText(code);
}

}  // namespace editor
