// DOS-style error codes for file, directory and program services, the pending error
// results the program's CheckIo collects, and the critical-error hook for device failures.
#pragma once
#include <functional>
#include <string>

namespace platform {

// Codes as a DOS program knows them (0 = success).
constexpr int kIoOk = 0;
constexpr int kIoFileNotFound = 2;
constexpr int kIoPathNotFound = 3;
constexpr int kIoTooManyOpenFiles = 4;
constexpr int kIoAccessDenied = 5;
constexpr int kIoInvalidHandle = 6;
constexpr int kIoNotEnoughMemory = 8;
constexpr int kIoNotSameDevice = 17;
constexpr int kIoReadError = 100;
constexpr int kIoWriteError = 101;
constexpr int kIoWriteProtected = 150;   // 150 + critical-error code 0
constexpr int kIoDriveNotReady = 152;    // 150 + critical-error code 2
constexpr int kIoHardwareFailure = 162;  // 150 + critical-error code 12

// Maps an errno value to the DOS code above. `writing` chooses 101 or 100 for errors
// that have no code of their own (a failed write or read).
int ErrnoToIoError(int err, bool writing);

// Pending results. A failing file operation records its code as the I/O result; a
// failing directory search or program run records it as the DOS error. A later failure
// replaces an earlier one that nobody took, so a caller checking right after its own
// operation sees that operation's error. Success leaves a pending code as it is.
// Take* returns the pending code (0 when none) and clears it.
int TakeIoResult();
int TakeDosError();
void RecordIoResult(int code);
void RecordDosError(int code);

// Device-level failures (disk full, write-protected, I/O error, device gone) are put to
// a handler the user interface installs, while the failing operation waits.
enum class CriticalAction { kRetry, kFail, kTerminate };

struct CriticalError {
  bool writing = false;  // the failing operation was a write
  bool isDevice = false; // a character device (the printer) rather than a disk file
  std::string name;      // the device name ("PRN") or the path of the file
  int code = 0;          // the code Fail returns: 150 + critical-error number, 101 for a full disk
};

// Retry repeats the operation; Fail makes it return `code`; Terminate is carried out by
// the handler itself (a handler that returns kTerminate is treated as Fail). With no
// handler installed every critical error fails.
using CriticalErrorHandler = std::function<CriticalAction(const CriticalError&)>;
void SetCriticalErrorHandler(CriticalErrorHandler handler);

// While one lives, critical errors fail without asking: for writes that only try a place
// and go on to the next when it does not take them.
class QuietCriticalErrors {
 public:
  QuietCriticalErrors();
  ~QuietCriticalErrors();
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  CriticalErrorHandler saved_;
};

// Runs `attempt` (which returns 0 or an errno value) and, while it fails with a
// device-level errno, asks the critical-error handler. Returns 0 or the DOS code of the
// failure; the failure is also recorded as the pending I/O result.
int RunFileOperation(bool writing, const std::string& name, bool isDevice,
                     const std::function<int()>& attempt);

}  // namespace platform
