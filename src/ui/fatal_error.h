// Ending the program: the fatal-error exit, allocation that cannot fail, and the exit
// routine that every program end runs.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace ui {

inline constexpr const char* kOutOfMemory = "Insufficient memory: ORVO cannot continue";

// Shows ">>> message <<<" (blinking bright white) and ">>> Press any key to exit..." on
// the bottom of the screen, waits for a key, leaves the full-screen mode, prints the
// message again on the normal screen so it stays visible, and ends the program with exit
// code 1. Returns only when a test has replaced the process exit.
void FatalError(const std::string& message);

// A block of size bytes from std::malloc (free it with std::free); FatalError with
// kOutOfMemory when there is none.
void* AllocOrDie(size_t size);

// Makes running out of memory anywhere (operator new) end through FatalError with
// kOutOfMemory, the terminal given back, instead of an abort. A reserve block is given
// back first so the message can still be shown.
void InstallOutOfMemoryHandler();

// The exit routine: normal cursor shape, screen cleared only after a normal end (so a
// fatal message stays visible), the start-up directory made current again; then the
// process ends with code.
void ExitProgram(int code);

// Seams for tests: how the process ends and where the plain copy of a fatal message goes
// (std::exit and standard error by default). Empty functions restore the defaults.
void SetProcessExit(std::function<void(int code)> exitProcess);
void SetFatalMessagePrinter(std::function<void(const std::string& line)> printLine);

// Runs at every program end before the process exits (the start-up directory is made
// current again here once the file utilities install it).
void SetExitAction(std::function<void()> action);

}  // namespace ui
