// Reading a text file into an edit window and writing the window's text back.
#pragma once
#include <string>
#include <vector>

#include "editor/edit_window.h"

namespace editor {

// The most of a file that is read: far more than kMaxLines lines of any length the
// editor keeps, so reaching it means the text did not fit anyway.
constexpr size_t kMaxLoadedBytes = 1 << 20;

inline constexpr const char* kDosLineEnd = "\r\n";

struct SplitText {
  std::vector<std::string> lines;
  int wrappedLines = 0;  // text lines longer than the line length, wrapped onto several
  bool leftOut = false;  // text was left after maxLines lines
  std::string lineEnd = kDosLineEnd;  // the first line end of the text; CR LF when none
};

// Splits DOS, Unix or old Mac text into lines: CR LF, LF and CR each end a line, and a
// Ctrl-Z that is the last byte ends the text (an earlier one is a character of its line). Lines lose their trailing blanks; a line still longer than
// maxLength is wrapped at its last blank that fits (or at maxLength when there is none),
// so nothing is cut. At most maxLines lines are returned. UTF-8 text (utf8 set) is
// measured in terminal columns and never cut inside a character.
SplitText SplitTextLines(const std::string& bytes, int maxLength, int maxLines, bool utf8 = false);
// Every line in the file's bytes (UTF-8 when utf8 is set, else CP437), followed by lineEnd.
std::string JoinTextLines(const std::vector<EditText>& lines, const std::string& lineEnd, bool utf8);

enum class LoadStatus { kLoaded, kMissing, kNotRegular, kUnreadable };

struct LoadResult {
  LoadStatus status = LoadStatus::kLoaded;
  int code = 0;  // the I/O result when unreadable
  int wrappedLines = 0;
  bool leftOut = false;
  std::string lineEnd = kDosLineEnd;  // the file's own line end, kept when it is saved
};

// Stores the cursor line, then inserts the file's lines (read as the window's Utf8 says)
// at insertLine (or at the end when that lies beyond it) while the text holds fewer than
// kMaxLines lines, and loads the cursor line. Only a regular file is read, and at most kMaxLoadedBytes of it; when it
// is not loaded the text is unchanged.
LoadResult LoadFile(EditWindow& w, const std::string& name, int insertLine);
// What the user must be told about loading name: why it could not be read, or what was
// wrapped or left out. Empty when it loaded whole or does not exist.
std::string LoadMessage(const std::string& name, const LoadResult& result);

// True when saving must write the window: its text was changed, or its named file does
// not exist yet. An unchanged text is not written back, so a file that loaded only in
// part stays whole.
bool NeedsWriting(const EditWindow& w);
// Stores the cursor line and writes the text, each line ended by LineEnd, to FileName (which must not be empty),
// keeping what the file is (owner, mode, links). Clears Changed once written. Returns 0
// or the I/O result of the failure; the text then stays changed.
int SaveFile(EditWindow& w);
// "Could not save NAME: reason".
std::string SaveFailureMessage(const std::string& name, int code);

}  // namespace editor
