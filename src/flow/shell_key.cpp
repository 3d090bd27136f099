/*
 * Runs an interactive full-screen shell and then restores the program's directories, and binds
 * that to Alt-S as a global key whose handler always reports the key as handled.
 */
#include "flow/shell_key.h"

#include "flow/external_programs.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/wait_key.h"

namespace flow {

void RunDosShell(const std::string& startupDirectory, const std::string& workDirectory) {
  if (Execute("", kExecuteFullScreen) != 0) ui::ShowMessage(kNoShellText, "");
  // The start-up directory is entered first so that a relative work directory name is found
  // beneath it.
  if (!startupDirectory.empty()) platform::ChangeDirectory(startupDirectory);
  if (!workDirectory.empty()) platform::ChangeDirectory(workDirectory);
  ui::ClearIoErrors();
}

void RegisterShellKey(const std::string& startupDirectory, const std::string& workDirectory) {
  auto runShell = [&startupDirectory, &workDirectory](platform::KeyCode) {
    RunDosShell(startupDirectory, workDirectory);
    return true;
  };
  ui::RegisterGlobalKey(platform::key::AltLetter('S'), runShell);
}

}  // namespace flow
