/*
 * Runs the interactive command interpreter from the editor with a marked prompt, then restores the
 * old prompt and the working directory from before the run.
 */
#include "editor/dos_shell.h"

#include <string>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/io_errors.h"
#include "platform/process.h"

namespace editor {

void RunDosShell(platform::Screen& screen) {
  std::string directory;
  platform::GetCurrentDirectory(directory);
  const std::string oldPrompt = platform::GetEnvironment("PROMPT");
  platform::SetEnvironment("PROMPT", kShellPromptPrefix + oldPrompt);

  platform::RunOptions options;
  options.screen = &screen;
  int exitCode = 0;
  platform::RunCommand("", options, exitCode);

  // Later shells start from the same value instead of stacking prefixes.
  platform::SetEnvironment("PROMPT", oldPrompt);
  if (!directory.empty()) platform::ChangeDirectory(directory);
  // Takes any I/O and DOS error left by the run, so the editor's later checks do not see it.
  platform::TakeIoResult();
  platform::TakeDosError();
}

}  // namespace editor
