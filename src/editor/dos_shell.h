// Alt-S: the command interpreter, run from the editor.
#pragma once
#include "platform/screen.h"

namespace editor {

inline constexpr const char* kShellPromptPrefix = "[ORVE] ";

// Runs an interactive shell with PROMPT set to kShellPromptPrefix + its old value, then
// makes the remembered directory current again. The terminal is handed over for the run.
void RunDosShell(platform::Screen& screen);

}  // namespace editor
