// What both programs set up for the dialogs and key input right after the window
// manager has started.
#pragma once
#include "platform/keyboard.h"

namespace ui {

// Binds the keyboard that WaitKey reads, installs the critical-error box as the handler
// of the file services' device failures, and remembers the start-up directory that the
// exit routine (ExitProgram) returns to.
void StartDialogs(platform::Keyboard& keyboard);

}  // namespace ui
