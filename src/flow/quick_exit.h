// Quick exit: leaving the program from any window, optionally keeping the work directory
// so the packet can be read again at the next start.
#pragma once

namespace flow {

// Set by QuickExit: true when the user chose not to keep the work directory.
extern bool EraseWorkDirectoryOnQuickExit;

// Asks whether to quit and whether to keep the work directory. True when the user
// confirmed; ui::QuickExitRequested is then set, so every window unwinds through Esc.
bool QuickExit();

// Makes Alt-X ask the quick-exit questions from every key wait.
void RegisterQuickExitKey();

}  // namespace flow
