// Running child programs: archivers, the editor, a command shell, the user's commands.
#pragma once
#include <string>

namespace flow {

// Flags of Execute.
enum ExecuteFlags : int {
  kExecuteFullScreen = 1,  // give the child a cleared screen even with CLEARSHELL off
  kExecuteNoLookup = 2,    // hand the command line to the shell as it stands
  kExecuteNoInput = 4,     // the child reads /dev/null: it runs without the user
};

// Result of Execute when the program is not found (the DOS code for "File not found").
inline constexpr int kProgramNotFound = 2;

// Removes a leading "SWAP:" or "NOSWAP:" (any case) and the blanks after it. swap is
// whether the reader would swap itself out for this command: the SWAP setting, or what
// the prefix asks for.
std::string StripSwapPrefix(const std::string& commandLine, bool& swap);

// Searches for a program: the name's own directory when it has one, the configuration
// directory, the running program's own directory, then PATH. Names match ignoring case,
// with or without an .EXE, .COM or .BAT extension. The full path, or "" when not found.
std::string FindProgram(const std::string& name);

// The command line with its first word replaced by the shell-quoted full path of that
// program; false when the program is not found.
bool WithProgramPath(const std::string& commandLine, std::string& command);

// Runs the command line as a child in directory (empty: the current directory, the work
// directory) with the terminal handed over and the screen repainted afterwards. An empty
// command line starts an interactive shell. Returns 0 when the child ran (its exit code
// is then ChildExitCode()), kProgramNotFound when the program was not found, another DOS
// error code when it could not be started, a negative value when there was no memory or
// no process slot for it.
int Execute(const std::string& commandLine, int flags, const std::string& directory = "");

// Exit code of the child that Execute ran last (128 + the signal when one ended it).
int ChildExitCode();

}  // namespace flow
