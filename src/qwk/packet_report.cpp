#include "qwk/packet_report.h"

namespace qwk {
namespace {

// The status line and message boxes come from the ui layer's dialogs.
void ShowOnStatusLine(int, const std::string&) {}
void ShowInMessageBox(const std::string&, const std::string&) {}

StatusHandler statusHandler = ShowOnStatusLine;
MessageHandler messageHandler = ShowInMessageBox;

}  // namespace

void SetReportHandlers(StatusHandler status, MessageHandler message) {
  statusHandler = status != nullptr ? status : ShowOnStatusLine;
  messageHandler = message != nullptr ? message : ShowInMessageBox;
}

void ReportStatus(int column, const std::string& text) { statusHandler(column, text); }

void ReportMessage(const std::string& message, const std::string& title) {
  messageHandler(message, title);
}

}  // namespace qwk
