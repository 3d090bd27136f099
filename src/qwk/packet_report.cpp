#include "qwk/packet_report.h"

#include "ui/settings.h"
#include "ui/status_line.h"

namespace qwk {
namespace {

// Progress must be seen while the work goes on, so the status line is sent at once.
void ShowOnStatusLine(int column, const std::string& text) {
  if (!ui::WindowManagerRunning()) return;
  ui::ShowStatusText(column, text);
  ui::FlushScreen();
}

// The program installs its message boxes at start; a run without them (a tool, a test
// that does not ask for boxes) must not stop for a key.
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

SortingNotice::SortingNotice() {
  if (!ui::WindowManagerRunning()) return;
  ui::Attr colour = ui::TheSettings.colours.MESSAGE;
  if (!window_.Open(15, 22, 3, 34, colour, ui::kSingleFrame, colour, "", colour)) return;
  window_.WriteText(0, 0, "Please wait, sorting messages...", colour);
  ui::FlushScreen();
}

SortingNotice::~SortingNotice() {
  if (window_.IsOpen()) window_.Close();
}

}  // namespace qwk
