#include "platform/io_errors.h"

#include <cerrno>
#include <utility>

namespace platform {
namespace {

int pendingIoResult = 0;
int pendingDosError = 0;
CriticalErrorHandler criticalHandler;

// The code a device-level failure returns when the handler answers Fail; 0 when the
// errno is an ordinary error that goes straight back to the caller.
int CriticalCode(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return kIoWriteError;
    case EROFS:
      return kIoWriteProtected;
    case ENXIO:
    case ENODEV:
      return kIoDriveNotReady;
    case EIO:
      return kIoHardwareFailure;
    default:
      return 0;
  }
}

int TakePending(int& slot) {
  int code = slot;
  slot = 0;
  return code;
}

}  // namespace

int ErrnoToIoError(int err, bool writing) {
  switch (err) {
    case 0:
      return kIoOk;
    case ENOENT:
      return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kIoPathNotFound;
    case EMFILE:
    case ENFILE:
      return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:     // DOS refuses to make a directory or rename onto a name in use
    case ENOTEMPTY:  // and to remove a directory that is not empty
    case ELOOP:  // a symbolic link refused by a no-follow open
      return kIoAccessDenied;
    case EBADF:
      return kIoInvalidHandle;
    case ENOMEM:
      return kIoNotEnoughMemory;
    case EXDEV:
      return kIoNotSameDevice;
    default:
      break;
  }
  int critical = CriticalCode(err);
  if (critical != 0) return critical;
  return writing ? kIoWriteError : kIoReadError;
}

int TakeIoResult() { return TakePending(pendingIoResult); }
int TakeDosError() { return TakePending(pendingDosError); }

void RecordIoResult(int code) {
  if (code != 0) pendingIoResult = code;
}

void RecordDosError(int code) {
  if (code != 0) pendingDosError = code;
}

void SetCriticalErrorHandler(CriticalErrorHandler handler) {
  criticalHandler = std::move(handler);
}

QuietCriticalErrors::QuietCriticalErrors() : saved_(std::move(criticalHandler)) { criticalHandler = nullptr; }

QuietCriticalErrors::~QuietCriticalErrors() { criticalHandler = std::move(saved_); }

int RunFileOperation(bool writing, const std::string& name, bool isDevice,
                     const std::function<int()>& attempt) {
  for (;;) {
    int err = attempt();
    if (err == 0) return kIoOk;
    if (err == EINTR) continue;
    int critical = CriticalCode(err);
    if (critical != 0 && criticalHandler) {
      CriticalError info{writing, isDevice, name, critical};
      if (criticalHandler(info) == CriticalAction::kRetry) continue;
    }
    int code = ErrnoToIoError(err, writing);
    RecordIoResult(code);
    return code;
  }
}

}  // namespace platform
