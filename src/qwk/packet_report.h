// How the packet model reports progress and errors: the status line and message boxes.
// The handlers can be replaced, so that the program's own reporting (or a test's
// recorder) receives the texts.
#pragma once
#include <string>

namespace qwk {

using StatusHandler = void (*)(int column, const std::string& text);
using MessageHandler = void (*)(const std::string& message, const std::string& title);

// Installs handlers; nullptr restores the default (the status line and message boxes).
void SetReportHandlers(StatusHandler status, MessageHandler message);

// Shows text on the status line from the column on.
void ReportStatus(int column, const std::string& text);
// Shows a message box with the title (" Error ", or empty) and waits for a key.
void ReportMessage(const std::string& message, const std::string& title);

}  // namespace qwk
