/*
 * Gives F3 to F9 the commands from the F settings. RegisterFunctionKeys binds each key globally to
 * FunctionKeyCommand, which picks the setting by key and dispatches on its first word. SAVE
 * exports the current message to a chosen file, VIEW opens a file in the viewer, and anything else
 * runs as a shell command after the current message is written to CURRENT.MSG.
 */
#include "replies/function_keys.h"

#include <string>

#include "platform/files.h"
#include "reading/file_viewer.h"
#include "reading/save_destination.h"
#include "replies/reply_services.h"
#include "replies/text_macros.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"

namespace replies {
namespace {

constexpr int kFirstCommandKey = 3;
constexpr int kLastCommandKey = 9;
constexpr size_t kCommandFileNameMax = 40;
constexpr const char* kCurrentMessageFile = "CURRENT.MSG";

// The file named after the command's first word and its blank, macros expanded.
std::string CommandFileName(const std::string& command) {
  // Five characters cover "SAVE " or "VIEW ", and up to 40 of the rest are the file name, so "VIEW
  // notes.txt" gives notes.txt.
  std::string name = command.size() > 5 ? command.substr(5, kCommandFileNameMax) : "";
  return ui::Trim(ExpandMacros(name));
}

void RunShellCommand(const std::string& command) {
  const ui::MessageExportHook& exportMessage = ui::CurrentMessageExportHook();
  if (exportMessage) {
    // The old CURRENT.MSG is deleted first, so the command never sees an earlier message's export.
    ui::DeleteFile(kCurrentMessageFile);
    exportMessage(kCurrentMessageFile, false);
  }
  int exitCode = 0;
  RunProgram(ExpandMacros(command, MacroQuoting::kShell), false, exitCode);
}

void SaveCommand(const std::string& command) {
  const ui::MessageExportHook& exportMessage = ui::CurrentMessageExportHook();
  if (!exportMessage) return;
  const std::string name = reading::SaveDestination(CommandFileName(command));
  // An empty name means no destination was chosen; a destination in the work directory is refused.
  if (name.empty() || reading::RefuseWorkDirectoryDestination(name)) return;
  if (!exportMessage(name, true)) {
    ui::ShowMessage("Could not write message to " + ui::BoxFileName(name), ui::kWarningTitle);
  }
}

void ViewCommand(const std::string& command) {
  if (ui::FileViewerOpen) return;
  const std::string name = ui::ExpandHome(CommandFileName(command));
  platform::FileInfo info;
  if (platform::StatPath(name, info) != 0 || info.isDirectory) {
    ui::ShowMessage(ui::BoxFileName(name) + "~file not found", "");
    return;
  }
  reading::FileViewer(name, false);
}

}  // namespace

bool FunctionKeyCommand(platform::KeyCode key) {
  int number = kFirstCommandKey;
  while (number <= kLastCommandKey && platform::key::F(number) != key) ++number;
  if (number > kLastCommandKey) return false;
  // The key picks F[number - 3], so F3 reads F[0] and F9 reads F[6]; other keys and empty settings
  // return false, leaving the key unhandled.
  const std::string& command = ui::TheSettings.F[static_cast<size_t>(number - kFirstCommandKey)];
  if (command.empty()) return false;
  std::string kind = ui::UpperCase(command.substr(0, command.find(' ')));
  if (kind == "SAVE") {
    SaveCommand(command);
  } else if (kind == "VIEW") {
    ViewCommand(command);
  } else {
    RunShellCommand(command);
  }
  return true;
}

void RegisterFunctionKeys() {
  for (int n = kFirstCommandKey; n <= kLastCommandKey; ++n) {
    ui::RegisterGlobalKey(platform::key::F(n), FunctionKeyCommand);
  }
}

}  // namespace replies
