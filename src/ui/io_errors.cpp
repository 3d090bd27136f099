#include "ui/io_errors.h"

namespace ui {

namespace {
int lastIoError = 0;

// Stop-gap until the platform file services land: nothing is ever pending.
int TakeIoResult() { return 0; }
int TakeDosError() { return 0; }
}  // namespace

bool CheckIo() {
  int ioResult = TakeIoResult();
  int dosError = TakeDosError();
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
