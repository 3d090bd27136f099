// The shell key (Alt-S): an interactive command shell on the whole screen, from any
// window that waits for a key.
#pragma once
#include <string>

namespace flow {

inline constexpr const char* kNoShellText = "ORVO cannot start a command shell.";

// Runs an interactive shell in the current directory; a shell that cannot be started is
// reported in a box without a title. Afterwards startupDirectory and then workDirectory
// are made current again.
void RunDosShell(const std::string& startupDirectory, const std::string& workDirectory);

// Makes Alt-S run RunDosShell from every key wait; both directories are read when the
// key is pressed, so they must outlive the registration.
void RegisterShellKey(const std::string& startupDirectory, const std::string& workDirectory);

}  // namespace flow
