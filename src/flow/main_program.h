// The reader's run from start to end: configuration, the work directory, a packet left
// in it or named on the command line, the packet window, and the shutdown.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace flow {

// The pieces Main runs that live in the reading part; missing ones do nothing.
struct MainRunners {
  // Loads the six pick lists; an empty save-file list gets defaultSaveEntry.
  std::function<void(const std::string& defaultSaveEntry)> LoadPickLists;
  std::function<void()> SavePickLists;
};
extern MainRunners TheMainRunners;

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFailure = 1;

// Runs the reader with the window manager started and a keyboard bound (ui::WaitKey).
// args are the command-line arguments without the program name. Returns the exit code:
// 0 after the shutdown or an abort at the resume question, 1 after a fatal error (which
// only returns when a test replaced the process exit).
int Main(const std::vector<std::string>& args);

}  // namespace flow
