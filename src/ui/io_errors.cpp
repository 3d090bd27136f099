#include "ui/io_errors.h"

#include "platform/io_errors.h"

namespace ui {

namespace {
int lastIoError = 0;
}  // namespace

bool CheckIo() {
  int ioResult = platform::TakeIoResult();
  int dosError = platform::TakeDosError();
  lastIoError = dosError != 0 ? dosError : ioResult;
  return lastIoError != 0;
}

int LastIoError() { return lastIoError; }

std::string LastIoErrorText() { return IoErrorText(lastIoError); }

void ClearIoErrors() {
  while (CheckIo()) {
  }
}

}  // namespace ui
