// How the packet model reports progress and errors to the user: the status line and
// message boxes.
#pragma once
#include <string>

namespace qwk {

// Shows text on the status line from the column on.
void ReportStatus(int column, const std::string& text);
// Shows a message box with the title (" Error ", or empty) and waits for a key.
void ReportMessage(const std::string& message, const std::string& title);

}  // namespace qwk
