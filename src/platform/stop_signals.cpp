#include "platform/stop_signals.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_internals.h"
#include "platform/terminal_session.h"

namespace platform {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGHUP};

volatile sig_atomic_t g_pending = 0;
std::function<void()> g_step;

void NoteAndWake(int sig) {
  g_pending = sig;
  WakeKeyLoop();
}

// The processes whose parent is pid, from /proc.
std::vector<int> ChildrenOf(int pid) {
  std::vector<int> children;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  while (const dirent* entry = readdir(proc)) {
    const int candidate = std::atoi(entry->d_name);
    if (candidate <= 0) continue;
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');  // the name may hold blanks and parentheses
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string state;
    int parent = 0;
    if (fields >> state >> parent && parent == pid) children.push_back(candidate);
  }
  closedir(proc);
  return children;
}

// The signal goes to every descendant of the child; the shell that runs a command line
// must not get it, or it would end before the program it waits for.
void PassOn(int child, int sig) {
  std::vector<int> descendants;
  std::vector<int> parents{child};
  while (!parents.empty()) {
    const int parent = parents.back();
    parents.pop_back();
    for (int pid : ChildrenOf(parent)) {
      descendants.push_back(pid);
      parents.push_back(pid);
    }
  }
  if (descendants.empty()) descendants.push_back(child);
  for (int pid : descendants) kill(static_cast<pid_t>(pid), sig);
}

void InstallForBoth(void (*handler)(int), struct sigaction* saved) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int sig : kStopSignals) sigaddset(&action.sa_mask, sig);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < 2; ++i) sigaction(kStopSignals[i], &action, saved ? &saved[i] : nullptr);
}

sigset_t StopSet(bool withChildEnds) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kStopSignals) sigaddset(&set, sig);
  if (withChildEnds) sigaddset(&set, SIGCHLD);
  return set;
}

void ChangeMask(int how) {
  const sigset_t set = StopSet(false);
  sigprocmask(how, &set, nullptr);
}

}  // namespace

void DeferStopSignals() {
  struct sigaction old[2];
  InstallForBoth(NoteAndWake, old);
  for (size_t i = 0; i < 2; ++i) {
    if (old[i].sa_handler == SIG_IGN) sigaction(kStopSignals[i], &old[i], nullptr);  // ignored by our parent: keep it so
  }
}

int PendingStopSignal() { return g_pending; }

StopStep::StopStep(std::function<void()> step) : previous_(std::move(g_step)) { g_step = std::move(step); }

StopStep::~StopStep() { g_step = std::move(previous_); }

void EndByStopSignal() {
  const int sig = g_pending != 0 ? g_pending : SIGTERM;
  ChangeMask(SIG_BLOCK);  // a second signal must not cut the saving step short
  std::function<void()> step = std::move(g_step);
  if (step) step();
  GiveTerminalBack();
  RemovePendingTemporaries();
  signal(sig, SIG_DFL);
  ChangeMask(SIG_UNBLOCK);  // the blocked signal now ends the program
  raise(sig);
  _exit(128 + sig);
}

StopSignalsForwarded::StopSignalsForwarded() {
  const sigset_t blocked = StopSet(true);
  sigprocmask(SIG_BLOCK, &blocked, &savedMask_);
}

int StopSignalsForwarded::Wait(int pid) {
  const sigset_t waited = StopSet(true);
  const timespec safetyTick{1, 0};
  int exitCode = 0;
  while (!ChildEnded(pid, exitCode)) {
    const int sig = sigtimedwait(&waited, nullptr, &safetyTick);
    if (sig == SIGTERM || sig == SIGHUP) {
      g_pending = sig;
      PassOn(pid, sig);
    }
  }
  return exitCode;
}

StopSignalsForwarded::~StopSignalsForwarded() {
  // What came after the child ended is noted too, so it cannot end the program at once.
  const sigset_t waited = StopSet(true);
  const timespec now{0, 0};
  for (int sig; (sig = sigtimedwait(&waited, nullptr, &now)) > 0;) {
    if (sig != SIGCHLD) g_pending = sig;
  }
  sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
}

}  // namespace platform
