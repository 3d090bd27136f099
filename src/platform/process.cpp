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
#include "platform/stop_signals.h"

namespace platform {
namespace {

volatile sig_atomic_t interruptSeen = 0;

void NoteInterrupt(int) { interruptSeen = 1; }

// While it lives, SIGINT and SIGQUIT do not end the reader: a Ctrl-C meant for the child
// is only noted, so that a child which then fails is known to have been stopped by the user.
class InterruptsNoted {
 public:
  InterruptsNoted() {
    interruptSeen = 0;
    struct sigaction note {};
    note.sa_handler = NoteInterrupt;
    sigemptyset(&note.sa_mask);
    sigaction(SIGINT, &note, &savedInt_);
    sigaction(SIGQUIT, &note, &savedQuit_);
  }
  ~InterruptsNoted() {
    sigaction(SIGINT, &savedInt_, nullptr);
    sigaction(SIGQUIT, &savedQuit_, nullptr);
  }
  InterruptsNoted(const InterruptsNoted&) = delete;
  InterruptsNoted& operator=(const InterruptsNoted&) = delete;

  bool Seen() const { return interruptSeen != 0; }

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
    InterruptsNoted interrupts;
    StopSignalsForwarded stopSignals;
    pid_t pid = 0;
    int err = SpawnChild(argv, directory, input, pid);
    if (err == 0) {
      exitCode = stopSignals.Wait(pid);
      // Archivers catch Ctrl-C and exit with a code of their own (unzip 80, zip 9).
      if (interrupts.Seen() && exitCode != 0) exitCode = kExitInterrupted;
    } else {
      result = SpawnErrorCode(err);
    }
  }
  if (input >= 0) close(input);
  // A TERM or HUP went to the child too; now that it has ended, so does the program.
  if (PendingStopSignal() != 0) EndByStopSignal();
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
