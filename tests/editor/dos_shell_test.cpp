// Alt-S: the shell sees the editor's prompt and the editor keeps its directory.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "editor/dos_shell.h"
#include "platform/environment.h"
#include "platform/memory_screen.h"

namespace {

namespace fs = std::filesystem;

TEST(DosShell, RunsTheShellWithThePromptPrefixAndComesBackToTheDirectory) {
  // The process id makes the directory name unique to this run.
  const fs::path dir = fs::temp_directory_path() / ("orve_shell_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  const fs::path shell = dir / "fake-shell";
  // The fake shell records the PROMPT it receives and then changes into "sub", which must not move
  // the editor's own directory.
  std::ofstream(shell) << "#!/bin/sh\necho \"$PROMPT\" > " << (dir / "prompt.txt").string()
                       << "\ncd sub\n";
  fs::permissions(shell, fs::perms::owner_all);
  const fs::path oldDir = fs::current_path();
  fs::current_path(dir);
  ::setenv("SHELL", shell.c_str(), 1);
  platform::SetEnvironment("PROMPT", "$P$G");

  platform::MemoryScreen screen;
  editor::RunDosShell(screen);

  std::ifstream in(dir / "prompt.txt");
  std::string prompt;
  std::getline(in, prompt);
  // The shell sees "[ORVE] " put in front of PROMPT, while the editor's own PROMPT is unchanged.
  EXPECT_EQ(prompt, "[ORVE] $P$G");
  EXPECT_EQ(platform::GetEnvironment("PROMPT"), "$P$G");
  EXPECT_EQ(fs::current_path(), dir);
  // The screen is suspended once for the shell and resumed once afterwards.
  EXPECT_EQ(screen.Suspends(), 1);
  EXPECT_EQ(screen.Resumes(), 1);
  fs::current_path(oldDir);
  fs::remove_all(dir);
}

}  // namespace
