#include "flow/main_program.h"

#include <cstdlib>
#include <ctime>

#include "config/config_location.h"
#include "config/configuration.h"
#include "flow/command_line.h"
#include "flow/opening_screen.h"
#include "flow/packet_window.h"
#include "flow/program_services.h"
#include "flow/quick_exit.h"
#include "flow/read_packet.h"
#include "flow/shell_key.h"
#include "flow/work_directory.h"
#include "platform/environment.h"
#include "platform/file_name_text.h"
#include "qwk/control_file.h"
#include "qwk/packet_info.h"
#include "replies/editor_recovery.h"
#include "ui/fatal_error.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace flow {

MainRunners TheMainRunners;

namespace {

enum class ResumeAnswer { kResumed, kDeclined, kAbort, kNothingLeft };

constexpr const char* kRescuedReplyBase = "REPLY";

// Child command shells show where they were started from.
void SetChildPrompt() {
  std::string prompt = platform::GetEnvironment("PROMPT");
  platform::SetEnvironment("PROMPT", prompt.empty() ? "[ORVO] $N$G" : "[ORVO] " + prompt);
}

// Text an editor kept after the reader had ended (a hang-up ends both at once) is still in
// the work directory, which is about to be emptied: it goes to the start-up directory (or
// the next place for kept copies).
void RescueEditorRecoveries() {
  const std::vector<std::string> kept =
      replies::MoveRecoveries(ui::ReplyFilePath(), replies::KeptBases(kRescuedReplyBase));
  if (kept.empty()) return;
  DrawOpeningScreen();
  ui::ShowMessage(replies::KeptRecoveryMessage(kept), ui::kWarningTitle);
}

// A packet an earlier run left in the work directory (found by its control file).
ResumeAnswer OfferResume() {
  if (!ui::FileExists("CONTROL.DAT") || !qwk::ReadControlFile(false, false, "")) {
    return ResumeAnswer::kNothingLeft;
  }
  DrawOpeningScreen();
  int answer = ui::AskChoice("Work directory still contains a packet from " +
                                 qwk::ThePacketInfo.BoardId +
                                 "!~Do you want to continue with this packet?",
                             "", "Yes~No~Abort ORVO!", 'Y', 'A');
  if (answer == 1) {
    ReadPacket("", "");
    return ResumeAnswer::kResumed;
  }
  if (answer == 2) {
    ui::DeleteFiles("*.*");
    return ResumeAnswer::kDeclined;
  }
  return ResumeAnswer::kAbort;
}

// Other files in the work directory are erased only when the user agrees.
bool EmptyWorkDirectory() {
  if (!WorkDirectoryHasFiles()) return true;
  DrawOpeningScreen();
  const std::string shown = platform::ShownFileName(WorkDirectory);
  if (ui::AskYesNoDefaultNo("Work directory " + ui::LiteralTildes(shown) +
                                " not empty!~Do you want to erase the files in it?~~(This may not be "
                                "what you want to do!)",
                            "")) {
    ui::DeleteFiles("*.*");
    return true;
  }
  ui::FatalError("Work directory " + shown + " not empty");
  return false;
}

// A name with a directory is taken from where the user started the program.
std::string CommandLinePacketPath(const std::string& argument) {
  std::string path = PacketPathFromArgument(argument, ui::QwkDirectory());
  bool hasDirectory = argument.find('/') != std::string::npos;
  if (hasDirectory && argument.front() != '/') path = ui::AddBackslash(ui::StartupDirectory()) + path;
  return path;
}

void OpenCommandLinePacket(const std::vector<std::string>& args) {
  std::string argument = PacketArgument(args);
  if (argument.empty()) return;
  std::string path = CommandLinePacketPath(argument);
  if (ui::FileExists(path)) {
    ReadPacket(path, "");
  } else {
    ui::ShowMessage("The packet~" + platform::ShownFileName(path) + "~was not found.", ui::kErrorTitle);
  }
}

void RunIfSet(const std::function<void()>& runner) {
  if (runner) runner();
}

void ShutDown() {
  bool preserved = ui::QuickExitRequested && !EraseWorkDirectoryOnQuickExit;
  if (!preserved) CleanWorkDirectory();
  RunIfSet(TheMainRunners.SavePickLists);
  RemoveWorkDirectory(preserved);
}

}  // namespace

int Main(const std::vector<std::string>& args) {
  ui::RememberStartupDirectory();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  InstallProgramServices();
  config::ReadConfiguration(ConfigFileArgument(args));
  if (!ResolveWorkDirectory(false)) return kExitFailure;
  platform::DirectoryLock workLock;
  if (!LockWorkDirectory(workLock)) return kExitFailure;
  RefuseRepInWorkDirectory();
  SetChildPrompt();
  RegisterShellKey(ui::StartupDirectory(), WorkDirectory);
  if (TheMainRunners.LoadPickLists) TheMainRunners.LoadPickLists(config::ConfigDirectory + "SAVE.TXT");

  RescueEditorRecoveries();
  ResumeAnswer resume = OfferResume();
  if (resume == ResumeAnswer::kAbort) return kExitNormal;
  if (resume == ResumeAnswer::kNothingLeft && !EmptyWorkDirectory()) return kExitFailure;
  if (resume != ResumeAnswer::kResumed) OpenCommandLinePacket(args);

  DrawOpeningScreen();
  if (!ui::QuickExitRequested) PacketWindow();
  ShutDown();
  return kExitNormal;
}

}  // namespace flow
