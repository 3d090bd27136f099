#include "qwk/packet_report.h"

namespace qwk {

// The status line and message boxes are drawn by the ui layer once it provides them.
void ReportStatus(int, const std::string&) {}
void ReportMessage(const std::string&, const std::string&) {}

}  // namespace qwk
