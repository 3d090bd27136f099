// The critical-error box: a device or disk failure asks the user to Retry, Fail or
// Terminate while the failing file operation waits.
#pragma once
#include <string>

#include "platform/io_errors.h"

namespace ui {

// The box's message: "Critical error reading drive A~(Drive not ready)" style, with the
// device name or the file on this platform.
std::string CriticalErrorMessage(const platform::CriticalError& error);

// Shows the box and reads raw keys until R, F or T (either case). Terminate ends the
// program with exit code 1.
platform::CriticalAction AskCriticalError(const platform::CriticalError& error);

// Installs AskCriticalError as the platform's critical-error handler (program start).
void InstallCriticalErrorHandler();

}  // namespace ui
