// Running other programs: the user's archivers, the editor, a shell, function-key commands.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Screen;

struct RunOptions {
  std::string directory;     // current directory of the child; empty: ours
  Screen* screen = nullptr;  // handed over (Suspend) for the run and taken back (Resume)
  bool clearScreen = false;  // clear the terminal before the child starts
  bool noInput = false;      // the child reads /dev/null, so it can never stop to ask
};

// The exit status of a child the user stopped with Ctrl-C (128 + SIGINT).
inline constexpr int kExitInterrupted = 130;

// Runs a command line through `/bin/sh -c` (an empty one starts an interactive $SHELL,
// /bin/sh when unset). SIGINT and SIGQUIT do not end the reader while the child runs; the
// child gets them. SIGTERM and SIGHUP are passed on to the child; once it has ended, the
// program ends by that signal (EndByStopSignal), the terminal given back. Returns 0 when the child ran, with its exit status in exitCode
// (128 + the signal when a signal ended it, kExitInterrupted when it failed after the
// user's Ctrl-C or Ctrl-\ however it ended); 2 when the shell was not found, 3 when the
// directory does not exist; a negative value when no process could be started. A failure
// is also recorded as the pending DOS error.
int RunCommand(const std::string& commandLine, const RunOptions& options, int& exitCode);

// Quotes a value for a shell command line so it stays one word whatever it holds.
std::string ShellQuote(std::string_view value);

// Searches for a program: the name's own directory when it has one, then each of
// `directories` in order, then the directories of PATH. A regular executable file
// matches when its name equals the program's ignoring case, also after dropping an
// .EXE, .COM or .BAT extension from either ("ORVE" finds "orve", "JH.EXE" finds "jh").
// Within a directory the first match in byte order of the names wins. Returns the full
// path, or empty when nothing matches.
std::string FindProgram(const std::string& name, const std::vector<std::string>& directories);

}  // namespace platform
