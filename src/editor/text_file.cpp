/*
 * Moves text between files and edit windows. LoadFile reads a file with ReadTextFile, splits it
 * with SplitTextLines and inserts the lines into the window; SaveFile joins the lines with
 * JoinTextLines and rewrites the file. Both store the cursor line first, so the window's Lines
 * hold its latest edits. LoadMessage and SaveFailureMessage turn the results into text for the
 * user.
 */
#include "editor/text_file.h"

#include <algorithm>

#include "platform/file_name_text.h"
#include "platform/files.h"
#include "platform/user_files.h"
#include "ui/io_errors.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace editor {

namespace {

constexpr char kEndOfText = 0x1A;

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
  // A missing file or directory is not an error: it is a new file, to be created when the text is
  // saved.
  if (statCode == platform::kIoFileNotFound || statCode == platform::kIoPathNotFound) {
    return Failed(LoadStatus::kMissing);
  }
  if (statCode == 0 && !info.isRegular) return Failed(LoadStatus::kNotRegular);
  // A stat failure other than not-found is reported as unreadable with its own code, and no read
  // is tried.
  const int code =
      statCode != 0 ? statCode : platform::ReadRegularFile(name, kMaxLoadedBytes, bytes, more);
  platform::TakeIoResult();  // reported by the caller in its own words
  return code == 0 ? LoadResult{} : Failed(LoadStatus::kUnreadable, code);
}

std::string Plural(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

SplitText SplitTextLines(const std::string& bytes, int maxLength, int maxLines, bool utf8) {
  SplitText text;
  // Only a final Ctrl-Z is the DOS end-of-file mark; one inside the text is a character.
  const bool marked = !bytes.empty() && bytes.back() == kEndOfText;
  const size_t end = bytes.size() - (marked ? 1 : 0);
  const size_t length = static_cast<size_t>(maxLength);
  size_t pos = 0;
  // The line-end style comes from the first CR or LF: "a\r\nb" gives CR LF, "a\nb" gives LF and
  // "a\rb" gives CR, while a text with neither keeps the CR LF default.
  const size_t firstEnd = bytes.find_first_of("\r\n");
  if (firstEnd < end) {
    const bool crLf = bytes[firstEnd] == '\r' && firstEnd + 1 < end && bytes[firstEnd + 1] == '\n';
    text.lineEnd = crLf ? "\r\n" : std::string(1, bytes[firstEnd]);
  }
  while (pos < end && static_cast<int>(text.lines.size()) < maxLines) {
    size_t lineEnd = std::min(bytes.find_first_of("\r\n", pos), end);
    const std::string_view line(bytes.data() + pos, lineEnd - pos);
    pos = lineEnd + 1;
    // A CR followed by LF is consumed as one line end. A final line end adds no empty last line,
    // since pos then reaches end: "ab\n" gives the single line "ab".
    if (lineEnd + 1 < end && bytes[lineEnd] == '\r' && bytes[lineEnd + 1] == '\n') ++pos;
    std::vector<std::string> pieces;
    for (const ui::LinePiece& piece : ui::WordWrapPieces(line, length, utf8)) {
      pieces.emplace_back(line.substr(piece.start, piece.length));
    }
    if (pieces.size() > 1) ++text.wrappedLines;
    // room is how many lines maxLines still allows; a wrapped line that does not fit is cut to it,
    // and the text stops there.
    const size_t room = static_cast<size_t>(maxLines) - text.lines.size();
    if (pieces.size() > room) {
      pieces.resize(room);
      text.leftOut = true;  // the rest of a wrapped line
    }
    for (std::string& piece : pieces) text.lines.push_back(std::move(piece));
    if (text.leftOut) break;
  }
  if (pos < end) text.leftOut = true;
  return text;
}

std::string JoinTextLines(const std::vector<EditText>& lines, const std::string& lineEnd, bool utf8) {
  std::string out;
  // Every line, the last included, gets lineEnd, so a file loaded as "a\nb" is saved as "a\nb\n";
  // an empty line list gives an empty result.
  for (const EditText& line : lines) {
    out += BytesFromText(line, utf8);
    out += lineEnd;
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
  // Lines already in the window count against kMaxLines, so a file inserted into a long text may
  // be only partly loaded.
  const int room = kMaxLines - w.LineCount();
  SplitText text = SplitTextLines(bytes, kMaxLoadedLineLength, room, w.Utf8);
  // An insertLine past the end appends: inserting at 50 into 10 lines inserts at 10.
  int at = std::min(insertLine, w.LineCount());
  for (const std::string& line : text.lines) InsertLine(w, at++, TextFromBytes(line, w.Utf8));
  // Loaded again so the cursor's working line matches Lines after the insertion.
  LoadLine(w);
  result.wrappedLines = text.wrappedLines;
  // leftOut also covers a file longer than kMaxLoadedBytes, whose unread tail is lost as well.
  result.leftOut = text.leftOut || more;
  result.lineEnd = text.lineEnd;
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
  // Example: a file shown as NOTES.TXT gives "NOTES.TXT: 2 long lines wrapped, lines past N left
  // out", where N is kMaxLines.
  for (size_t i = 0; i < parts.size(); ++i) message += (i == 0 ? " " : ", ") + parts[i];
  return message;
}

bool NeedsWriting(const EditWindow& w) {
  if (w.Changed) return true;
  return !w.FileName.empty() && !platform::PathExists(w.FileName);
}

int SaveFile(EditWindow& w) {
  StoreLine(w);
  const int code = platform::RewriteUserFile(w.FileName, JoinTextLines(w.Lines, w.LineEnd, w.Utf8));
  platform::TakeIoResult();  // the caller reports it
  // Changed stays set when the write fails, so the text is still treated as unsaved.
  if (code == 0) w.Changed = false;
  return code;
}

std::string SaveFailureMessage(const std::string& name, int code) {
  return "Could not save " + platform::ShownFileName(name) + ": " + ui::IoErrorText(code);
}

}  // namespace editor
