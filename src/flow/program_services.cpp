/*
 * Connects the lower layers to the reader's user interface at start-up. Packet reports go to
 * message boxes and the status line, packets open through ReadPacket, and reply commands run
 * through Execute.
 */
#include "flow/program_services.h"

#include "config/configuration_window.h"
#include "flow/external_programs.h"
#include "flow/packers.h"
#include "flow/packet_window.h"
#include "flow/quick_exit.h"
#include "flow/read_packet.h"
#include "qwk/packet_report.h"
#include "replies/compose_operations.h"
#include "replies/reply_services.h"
#include "ui/message_box.h"
#include "ui/status_line.h"

namespace flow {

namespace {

void ShowReport(const std::string& message, const std::string& title) { ui::ShowMessage(message, title); }

void ShowReportStatus(int column, const std::string& text) { ui::ShowStatusText(column, text); }

// Without lookUp, the command runs with kExecuteNoLookup. The child's exit code is read right
// after Execute, and Execute's own result is returned.
int RunForReplies(const std::string& commandLine, bool lookUp, int& exitCode) {
  int result = Execute(commandLine, lookUp ? 0 : kExecuteNoLookup);
  exitCode = ChildExitCode();
  return result;
}

}  // namespace

void InstallProgramServices() {
  qwk::SetReportHandlers(ShowReportStatus, ShowReport);
  InstallArchiveServices();
  RegisterQuickExitKey();
  config::RegisterConfigurationKey();
  SetPacketOpener(ReadPacket);
  replies::TheReplyServices.Execute = RunForReplies;
  replies::InstallReplies();
}

}  // namespace flow
