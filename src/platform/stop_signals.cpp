#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_internals.h"
#include "platform/terminal_session.h"

namespace platform {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGHUP};

volatile sig_atomic_t g_pending = 0;
volatile sig_atomic_t g_childPid = 0;
struct sigaction g_saved[2];
std::function<void()> g_step;

void NoteAndWake(int sig) {
  g_pending = sig;
  WakeKeyLoop();
}

void NoteAndForward(int sig) {
  g_pending = sig;
  if (g_childPid > 0) kill(static_cast<pid_t>(g_childPid), sig);
}

void InstallForBoth(void (*handler)(int), struct sigaction* saved) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int sig : kStopSignals) sigaddset(&action.sa_mask, sig);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < 2; ++i) sigaction(kStopSignals[i], &action, saved ? &saved[i] : nullptr);
}

void ChangeMask(int how) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kStopSignals) sigaddset(&set, sig);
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
  ChangeMask(SIG_BLOCK);
  g_childPid = 0;
  InstallForBoth(NoteAndForward, g_saved);
}

void StopSignalsForwarded::Forward(int pid) {
  g_childPid = pid;
  ChangeMask(SIG_UNBLOCK);
  unblocked_ = true;
}

StopSignalsForwarded::~StopSignalsForwarded() {
  if (!unblocked_) ChangeMask(SIG_UNBLOCK);
  ChangeMask(SIG_BLOCK);
  g_childPid = 0;
  for (size_t i = 0; i < 2; ++i) sigaction(kStopSignals[i], &g_saved[i], nullptr);
  ChangeMask(SIG_UNBLOCK);
}

}  // namespace platform
