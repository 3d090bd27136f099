#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/environment.h"
#include "platform/file_internals.h"
#include "platform/files.h"
#include "platform/io_errors.h"
#include "platform/screen.h"

namespace platform {
namespace {

// Ignores SIGINT and SIGQUIT for its lifetime, so a Ctrl-C meant for the child does not
// end the reader.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &savedInt_);
    sigaction(SIGQUIT, &ignore, &savedQuit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &savedInt_, nullptr);
    sigaction(SIGQUIT, &savedQuit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction savedInt_ {};
  struct sigaction savedQuit_ {};
};

int SpawnErrorCode(int err) {
  switch (err) {
    case ENOENT:
      return kIoFileNotFound;
    case EAGAIN:
    case ENOMEM:
      return -1;
    default:
      return ErrnoToIoError(err, false);
  }
}

void ClearTerminal() {
  if (!isatty(STDOUT_FILENO)) return;
  static const char kClear[] = "\x1b[H\x1b[2J";
  ssize_t written = write(STDOUT_FILENO, kClear, sizeof kClear - 1);
  (void)written;
}

}  // namespace

int RunCommand(const std::string& commandLine, const RunOptions& options, int& exitCode) {
  exitCode = 0;
  std::vector<std::string> argv;
  if (commandLine.empty()) {
    std::string shell = GetEnvironment("SHELL");
    argv = {shell.empty() ? "/bin/sh" : shell};
  } else {
    argv = {"/bin/sh", "-c", commandLine};
  }
  std::string directory;
  if (!options.directory.empty()) {
    FileInfo info;
    if (StatPath(options.directory, info) != kIoOk || !info.isDirectory) {
      TakeIoResult();
      RecordDosError(kIoPathNotFound);
      return kIoPathNotFound;
    }
    directory = ResolvePath(options.directory);
  }

  int input = options.noInput ? open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
  if (options.screen) options.screen->Suspend();
  if (options.clearScreen) ClearTerminal();
  int result = 0;
  {
    InterruptsIgnored ignored;
    pid_t pid = 0;
    int err = SpawnChild(argv, directory, input, pid);
    if (err == 0) {
      exitCode = WaitForChild(pid);
    } else {
      result = SpawnErrorCode(err);
    }
  }
  if (input >= 0) close(input);
  if (options.screen) options.screen->Resume();
  if (result > 0) RecordDosError(result);
  return result;
}

std::string ShellQuote(std::string_view value) {
  std::string quoted = "'";
  for (char c : value) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace platform
