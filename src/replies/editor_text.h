// The text an editor saved, made ready for the compose buffer: read back from UTF-8 into
// code page 437 when the editor works in UTF-8, and with every line longer than a reply
// line wrapped at its words, never cut. What cannot be kept is put to the user.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace replies {

// True when the editor command runs an editor other than ORVE in a UTF-8 locale: such
// an editor reads and writes the reply file in UTF-8.
bool EditorSpeaksUtf8(const std::string& editorCommand);

// Rewrites a CP437 text file in UTF-8; a missing file stays missing.
void ConvertFileToUtf8(const std::string& fileName);

struct EditorText {
  std::vector<std::string> lines;     // CP437, tabs expanded, at most 80 characters
  std::vector<std::string> missing;   // "U+20AC on line 3" for each character CP437 lacks
};

// The file's lines (CR LF or LF; a Ctrl-Z that is the last byte ends the text), from
// UTF-8 when utf8 is set (a character CP437 lacks becomes "?"; a byte that is no UTF-8
// stays as it is).
EditorText SplitEditorText(std::string_view fileBytes, bool utf8);

enum class TextChoice { kStore, kEditAgain, kAbort };

// Asks, before anything is stored, about lines past the reply's limit (leftOut) and
// characters that had no CP437 form; kStore at once when there is neither.
TextChoice AskAboutLostText(const EditorText& text, bool leftOut);

}  // namespace replies
