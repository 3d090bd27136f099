// The DOS character devices (the printer through the print command, NUL) and errno helpers.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/file_internals.h"
#include "platform/io_errors.h"

namespace platform {

std::string PrintCommand = "lpr";

// Splits PrintCommand on whitespace with no quoting. An empty or all-blank command gives no words,
// which OpenPrinterPipe reports as file not found.
std::vector<std::string> PrintCommandWords() {
  std::istringstream words(PrintCommand);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  return argv;
}

int LastErrno() { return errno; }

int PathErrno(const std::string& path) {
  // errno is saved first because stat overwrites it. ENOENT with a missing parent directory
  // becomes ENOTDIR, which tells a missing directory from a missing file.
  int err = errno;
  struct stat st;
  if (err == ENOENT && stat(DirectoryOf(path).c_str(), &st) != 0) return ENOTDIR;
  return err;
}

// "a/b" gives "a", "/x" gives "/" and "x" gives ".".
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

DeviceKind DeviceFor(std::string_view path) {
  // Drops one trailing colon, so "prn:" and "PRN" name the same device.
  if (!path.empty() && path.back() == ':') path.remove_suffix(1);
  if (NamesEqualIgnoringCase(path, "NUL")) return DeviceKind::kNull;
  for (std::string_view printer : {"PRN", "LPT1", "LPT2", "LPT3"}) {
    if (NamesEqualIgnoringCase(path, printer)) return DeviceKind::kPrinter;
  }
  return DeviceKind::kNone;
}

bool IsDeviceName(std::string_view name) { return DeviceFor(name) != DeviceKind::kNone; }

bool IsPrinterName(std::string_view name) { return DeviceFor(name) == DeviceKind::kPrinter; }

int OpenPrinterPipe(int& writeFd, int& pid) {
  std::vector<std::string> argv = PrintCommandWords();
  if (argv.empty()) return kIoFileNotFound;
  // A bare name is looked up on PATH; an empty result means it was not found.
  if (argv[0].find('/') == std::string::npos) argv[0] = FindOnPath(argv[0]);
  if (argv[0].empty()) return kIoFileNotFound;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return ErrnoToIoError(errno, true);
  // A printer spooler that quits early must give a write error, not end the program.
  signal(SIGPIPE, SIG_IGN);
  int err = SpawnChild(argv, "", fds[0], pid);
  // The parent keeps no read end, so once the spooler exits, writes fail with EPIPE instead of
  // blocking.
  close(fds[0]);
  if (err != 0) {
    close(fds[1]);
    return ErrnoToIoError(err, true);
  }
  writeFd = fds[1];
  return kIoOk;
}

int ClosePrinterPipe(int writeFd, int pid) {
  // Closing the write end gives the spooler end of input, and only then is it waited for; a
  // nonzero status becomes 160.
  close(writeFd);
  return WaitForChild(pid) == 0 ? kIoOk : 160;  // device write fault
}

}  // namespace platform
