// The DOS character devices: the printer (through `lpr`) and NUL.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/environment.h"
#include "platform/file_internals.h"
#include "platform/io_errors.h"

extern char** environ;

namespace platform {

int LastErrno() { return errno; }

DeviceKind DeviceFor(std::string_view path) {
  if (!path.empty() && path.back() == ':') path.remove_suffix(1);
  if (NamesEqualIgnoringCase(path, "NUL")) return DeviceKind::kNull;
  for (std::string_view printer : {"PRN", "LPT1", "LPT2", "LPT3"}) {
    if (NamesEqualIgnoringCase(path, printer)) return DeviceKind::kPrinter;
  }
  return DeviceKind::kNone;
}

int OpenPrinterPipe(int& writeFd, int& pid) {
  std::string lpr = FindOnPath("lpr");
  if (lpr.empty()) return kIoFileNotFound;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return ErrnoToIoError(errno, true);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  char* argv[] = {const_cast<char*>(lpr.c_str()), nullptr};
  pid_t child = 0;
  int err = posix_spawn(&child, lpr.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (err != 0) {
    close(fds[1]);
    return ErrnoToIoError(err, true);
  }
  writeFd = fds[1];
  pid = child;
  return kIoOk;
}

int ClosePrinterPipe(int writeFd, int pid) {
  close(writeFd);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kIoOk;
  }
  bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? kIoOk : 160;  // device write fault
}

}  // namespace platform
