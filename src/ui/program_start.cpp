/*
 * Binds the keyboard, installs the critical-error handler and records the start-up directory, in
 * that order.
 */
#include "ui/program_start.h"

#include "ui/critical_error.h"
#include "ui/file_utilities.h"
#include "ui/wait_key.h"

namespace ui {

void StartDialogs(platform::Keyboard& keyboard) {
  BindKeyboard(&keyboard);
  InstallCriticalErrorHandler();
  RememberStartupDirectory();
}

}  // namespace ui
