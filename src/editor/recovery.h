// The text in hand when ORVE is stopped by a hang-up or TERM: each changed window's text
// goes to a recovery file beside the file it edits (ui/recovery_files.h), and the next
// start on that file says so.
#pragma once
#include <string>
#include <vector>

#include "editor/edit_window.h"

namespace editor {

// The name a window without a file saves its recovery text under, in the current directory.
inline constexpr const char* kUnnamedRecoveryBase = "ORVE";

// Writes the text of each changed window (its cursor line stored first) to the first free
// recovery file of its file. Returns the files written.
std::vector<std::string> WriteRecoveryFiles(std::vector<EditWindow*> windows);

// What the user is told when starting on name while recovery files of it exist; empty
// when there are none.
std::string RecoveryNotice(const std::string& name);

}  // namespace editor
