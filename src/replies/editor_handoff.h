// Handing the reply text to the user's editor: HEADER.DAT with the reply's header and the
// colours, the EDITOR command run on the reply file, and the saved text read back.
#pragma once
#include <string>

namespace replies {

// HEADER.DAT's contents for the compose buffer (17 CR LF lines).
std::string HeaderFileText();
// Writes HEADER.DAT into the work directory; a failure only means no header for the editor.
void WriteHeaderFile();

// The editor command line to run: the EDITOR setting, or when it is empty the VISUAL
// environment variable, else EDITOR, else ORVE.
std::string ChosenEditor(const std::string& setting);

// The EDITOR setting with " !" appended unless it holds " !" or names the reply file.
std::string EditorTemplate(const std::string& editor, const std::string& replyFile);
// The template with every " !" replaced by a blank and the shell-quoted reply file name.
std::string EditorCommand(const std::string& editorTemplate, const std::string& replyFile);

// Whether the quote of a UTF-8 message is written in UTF-8: the board takes UTF-8
// replies and the editor works in UTF-8.
bool QuoteInUtf8();

// Runs the editor on REPLYFILE and reads the text back into the compose buffer. With
// checkUnchanged, a file that existed and was not changed is questioned. False, with the
// compose buffer's text empty, when no text came back (reported to the user).
bool RunEditor(bool checkUnchanged);

}  // namespace replies
