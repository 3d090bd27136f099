// The text an editor saved, made ready for the compose buffer: read back from UTF-8 into
// code page 437 when the editor works in UTF-8, and with every line longer than a reply
// line wrapped at its words, never cut. What cannot be kept is put to the user.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace replies {

// True when the editor reads and writes the reply file in UTF-8: an editor other than
// ORVE in a UTF-8 locale, or ORVE when it is told that the reply may be UTF-8.
bool EditorSpeaksUtf8(const std::string& editorCommand, bool utf8Reply);

// Rewrites a CP437 text file in UTF-8; a missing file stays missing.
void ConvertFileToUtf8(const std::string& fileName);

struct EditorText {
  std::vector<std::string> lines;     // tabs expanded, at most 80 columns
  bool utf8 = false;                  // the lines are UTF-8, else CP437
  std::vector<std::string> missing;   // "U+20AC on line 3" for each character sent as "?"
};

// The file's lines (CR LF or LF; a Ctrl-Z that is the last byte ends the text). A UTF-8
// file (fileUtf8) gives UTF-8 lines when the reply may be UTF-8 (utf8Reply); otherwise
// its lines are turned into CP437, and each character a CP437 reply cannot carry (one
// CP437 lacks, or pi, which ends a line) becomes "?" (a byte that is no UTF-8 stays as it
// is). A CP437 file gives its lines as they are when the reply may be UTF-8, else with
// "?" for each pi.
EditorText SplitEditorText(std::string_view fileBytes, bool fileUtf8, bool utf8Reply);

enum class TextChoice { kStore, kEditAgain, kAbort };

// Asks, before anything is stored, about lines past the reply's limit (leftOut) and
// characters that had no CP437 form; kStore at once when there is neither.
TextChoice AskAboutLostText(const EditorText& text, bool leftOut);

}  // namespace replies
