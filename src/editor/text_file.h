// Reading a text file into an edit window and writing the window's text back.
#pragma once
#include <string>
#include <vector>

#include "editor/edit_window.h"

namespace editor {

// Splits DOS or Unix text into lines: LF ends a line, a CR before it is dropped, and a
// Ctrl-Z ends the text. Each line is cut to maxLength characters and loses its trailing
// blanks; at most maxLines lines are returned.
std::vector<std::string> SplitTextLines(const std::string& bytes, int maxLength, int maxLines);
// Every line followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Stores the cursor line, then inserts the file's lines at insertLine (or at the end when
// that lies beyond it) while the text holds fewer than kMaxLines lines, and loads the
// cursor line. False when the file cannot be read; the text is then unchanged.
bool LoadFile(EditWindow& w, const std::string& name, int insertLine);
// Stores the cursor line and writes the text to FileName (nothing when it is empty) and
// clears Changed. Errors are not reported, but a text that could not be written keeps
// Changed set and the result is false, so the caller never drops it silently.
bool SaveFile(EditWindow& w);

}  // namespace editor
