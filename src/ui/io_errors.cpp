/*
 * Keeps the last error taken from the platform's file services in one file-wide value. CheckIo
 * sets it, and LastIoError and LastIoErrorText read it. OpenErrorText turns a failed open into the
 * text of a message box.
 */
#include "ui/io_errors.h"

#include "platform/files.h"
#include "platform/io_errors.h"
#include "ui/message_box.h"

namespace ui {

namespace {
int lastIoError = 0;
}  // namespace

bool CheckIo() {
  // Both are taken on each call, so neither stays pending even when the DOS error is the one kept.
  int ioResult = platform::TakeIoResult();
  int dosError = platform::TakeDosError();
  lastIoError = dosError != 0 ? dosError : ioResult;
  return lastIoError != 0;
}

int LastIoError() { return lastIoError; }

std::string LastIoErrorText() { return IoErrorText(lastIoError); }

std::string OpenErrorText(int code, const std::string& name) {
  if (code == platform::kIoFileNotFound && platform::IsPrinterName(name)) {
    const std::vector<std::string> words = platform::PrintCommandWords();
    // The program is the first word of the print command.
    const std::string program = words.empty() ? std::string("(none)") : words.front();
    // BoxFileName keeps a '~' in the program's name from breaking the box's line, while the '~' of
    // the literal does break it.
    return "Printing needs a print command: " + ui::BoxFileName(program) +
           " was not found~Install it, or name another as PRINTCOMMAND in CONFIG.QX";
  }
  return IoErrorText(code) + ": Could not open~" + BoxFileName(name);
}

void ClearIoErrors() {
  while (CheckIo()) {
  }
}

}  // namespace ui
