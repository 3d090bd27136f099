// Starting and waiting for child processes.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_internals.h"

// Passed to posix_spawn so the child inherits the current environment.
extern char** environ;

namespace platform {

// Starts the child with default signal handling and an empty signal mask, whatever
// the reader set up for itself, in `directory`.
int SpawnChild(const std::vector<std::string>& argv, const std::string& directory, int stdinFd,
               int& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The chdir happens in the child only; with an empty directory the child starts in the parent's
  // directory.
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  // A negative stdinFd leaves stdin inherited.
  if (stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Signals the parent ignores would stay ignored across exec; POSIX_SPAWN_SETSIGDEF resets these
  // ones to default in the child.
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTOU, SIGTTIN, SIGCHLD, SIGXFSZ}) {
    sigaddset(&defaults, sig);
  }
  sigset_t emptyMask;
  sigemptyset(&emptyMask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &emptyMask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  // args[0] is used as the path itself, with no PATH search. The result is 0 or an error number,
  // and pid is meaningful only on 0.
  int err = posix_spawn(&child, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  pid = child;
  return err;
}

namespace {

int ExitCodeOf(int status) {
  // Follows the shell convention: a child killed by SIGTERM (15) gives 128 + 15 = 143; any other
  // non-exit status gives 0.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
}

}  // namespace

int WaitForChild(int pid) {
  int status = 0;
  // Waiting is retried after EINTR; any other failure reports exit code 0.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 0;
  }
  return ExitCodeOf(status);
}

bool ChildEnded(int pid, int& exitCode) {
  int status = 0;
  pid_t ended = waitpid(pid, &status, WNOHANG);
  // While the child runs, WNOHANG returns 0. EINTR also counts as still running; other errors
  // count as ended with code 0.
  if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
  exitCode = ended < 0 ? 0 : ExitCodeOf(status);
  return true;
}

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  // Requires a regular file, so directories, which also pass X_OK, are excluded.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace platform
