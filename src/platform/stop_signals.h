// SIGTERM and SIGHUP for a program that holds work it must not lose. Their handlers only
// note the signal (and wake the key loop, or pass it on to the child that runs); the
// program then takes its saving step from its own loop and ends by that signal, with
// the terminal given back.
#pragma once
#include <signal.h>

#include <functional>

namespace platform {

// From now on SIGTERM and SIGHUP do not end the program at once: they are noted and the
// key loop wakes, which must then call EndByStopSignal. Call once the terminal is open.
void DeferStopSignals();

// The SIGTERM or SIGHUP noted and not yet acted on, or 0.
int PendingStopSignal();

// What must be done before the program ends by a noted signal, while this lives (the
// newest one runs). It runs outside any signal handler.
class StopStep {
 public:
  explicit StopStep(std::function<void()> step);
  ~StopStep();
  StopStep(const StopStep&) = delete;
  StopStep& operator=(const StopStep&) = delete;

 private:
  std::function<void()> previous_;
};

// Takes the saving step, gives the terminal back in the modes it had before the program
// (whatever a child left it in), removes pending temporary files and ends the program
// by the noted signal.
[[noreturn]] void EndByStopSignal();

// While it lives (from before a child is started until it has ended), SIGTERM and SIGHUP
// cannot end the program: Wait notes them and passes them on to what the child runs.
class StopSignalsForwarded {
 public:
  StopSignalsForwarded();
  ~StopSignalsForwarded();
  StopSignalsForwarded(const StopSignalsForwarded&) = delete;
  StopSignalsForwarded& operator=(const StopSignalsForwarded&) = delete;
  // Waits for the child as WaitForChild does. A stop signal meanwhile goes to the child's
  // descendants (the child is the shell that runs the command line, which then ends with
  // them), or to the child itself when it has none.
  int Wait(int pid);

 private:
  sigset_t savedMask_;
};

}  // namespace platform
