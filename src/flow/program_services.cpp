#include "flow/program_services.h"

#include <ctime>

#include "flow/packers.h"
#include "flow/quick_exit.h"
#include "platform/files.h"
#include "qwk/packet_report.h"
#include "qwk/reply_packet.h"
#include "ui/message_box.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace flow {

namespace {

void ShowReport(const std::string& message, const std::string& title) { ui::ShowMessage(message, title); }

void ShowReportStatus(int column, const std::string& text) { ui::ShowStatusText(column, text); }

}  // namespace

void InstallProgramServices() {
  qwk::SetReportHandlers(ShowReportStatus, ShowReport);
  InstallArchiveServices();
  qwk::ReplyPacketServices& services = qwk::TheReplyPacketServices;
  services.AskYesNo = [](const std::string& question) { return ui::AskYesNo(question, ""); };
  services.ShowNormalCursor = [] {
    platform::Screen& screen = ui::ManagedScreen();
    screen.SetCursorShape(ui::NormalCursorShape());
  };
  services.DosStampNow = [] { return platform::ToDosStamp(std::time(nullptr)); };
  RegisterQuickExitKey();
}

}  // namespace flow
