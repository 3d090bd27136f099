/*
 * Runs child programs. Execute strips a SWAP:/NOSWAP: prefix and, unless kExecuteNoLookup is
 * given, replaces the first word with the full path that FindProgram finds. It then runs the
 * command through platform::RunCommand and repaints the screen when the window manager runs. The
 * child's exit code is kept at file level for ChildExitCode and reset on each call, so a program
 * that is not found leaves 0.
 */
#include "flow/external_programs.h"

#include <utility>
#include <vector>

#include "config/config_location.h"
#include "platform/environment.h"
#include "platform/io_errors.h"
#include "platform/process.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/window.h"

namespace flow {
namespace {

// Written by Execute through RunCommand, read by ChildExitCode.
int g_childExitCode = 0;

// True, with the rest of the line trimmed, when line starts with prefix in any case.
bool DropPrefix(const std::string& line, std::string_view prefix, std::string& rest) {
  // Only the line's part is upper-cased, so prefix must be given in upper case; a line shorter
  // than prefix never matches.
  if (ui::UpperCase(line.substr(0, prefix.size())) != prefix) return false;
  rest = ui::Trim(std::string_view(line).substr(prefix.size()));
  return true;
}

platform::RunOptions ChildOptions(int flags, const std::string& directory) {
  platform::RunOptions options;
  options.directory = directory;
  // With CLEARSHELL on, every child gets a cleared screen.
  options.clearScreen = ui::TheSettings.CLEARSHELL || (flags & kExecuteFullScreen) != 0;
  options.noInput = (flags & kExecuteNoInput) != 0;
  if (ui::WindowManagerRunning()) options.screen = &ui::ManagedScreen();
  return options;
}

}  // namespace

std::string StripSwapPrefix(const std::string& commandLine, bool& swap) {
  std::string rest;
  // On this platform nothing is moved out of memory; the choice is only worked out.
  swap = ui::TheSettings.SWAP;
  if (DropPrefix(commandLine, "SWAP:", rest)) {
    swap = true;
    return rest;
  }
  if (DropPrefix(commandLine, "NOSWAP:", rest)) {
    swap = false;
    return rest;
  }
  return commandLine;
}

std::string FindProgram(const std::string& name) {
  std::vector<std::string> directories;
  if (!config::ConfigDirectory.empty()) directories.push_back(config::ConfigDirectory);
  const std::string ownDirectory = platform::ExecutableDirectory();
  if (!ownDirectory.empty()) directories.push_back(ownDirectory);
  return platform::FindProgram(name, directories);
}

bool WithProgramPath(const std::string& commandLine, std::string& command) {
  // The program is everything up to the first blank: for "edit x.msg", "edit" is looked up and "
  // x.msg" is added after its quoted path.
  const size_t blank = commandLine.find(' ');
  const std::string program = commandLine.substr(0, blank);
  const std::string path = FindProgram(program);
  if (path.empty()) return false;
  std::string quoted = platform::ShellQuote(path);
  if (blank != std::string::npos) quoted += commandLine.substr(blank);
  command = std::move(quoted);  // command may be commandLine itself
  return true;
}

int Execute(const std::string& commandLine, int flags, const std::string& directory) {
  bool swap = false;
  // Blanks left after the prefix are trimmed before the lookup.
  std::string command = ui::Trim(StripSwapPrefix(commandLine, swap));
  g_childExitCode = 0;
  if ((flags & kExecuteNoLookup) == 0 && !command.empty() &&
      !WithProgramPath(command, command)) {
    return kProgramNotFound;
  }
  ui::PushCursor();
  int result = platform::RunCommand(command, ChildOptions(flags, directory), g_childExitCode);
  platform::TakeDosError();
  // Without a window manager there is no screen of the reader's to repaint.
  if (ui::WindowManagerRunning()) {
    ui::RedrawScreen();
    ui::PopCursor();
    ui::FlushScreen();
  }
  return result;
}

int ChildExitCode() { return g_childExitCode; }

}  // namespace flow
