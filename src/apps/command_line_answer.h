// Both programs answer --help, --version and a usage error on their normal output before
// they take the terminal, and refuse a terminal that cannot hold their screen.
#pragma once
#include <cstdio>
#include <string>

#include "platform/environment.h"
#include "platform/terminal_screen.h"
#include "ui/command_line_action.h"

// Prints what the action asks for and returns the exit code (0, or 2 after a usage error,
// 1 when the terminal cannot hold the screen); -1 when the program is to run.
inline int AnswerCommandLine(ui::CommandLineAction action, const char* program, const std::string& banner,
                             const std::string& usage, const std::string& problem) {
  switch (action) {
    case ui::CommandLineAction::kHelp:
      std::fputs(usage.c_str(), stdout);
      return 0;
    case ui::CommandLineAction::kVersion:
      std::puts(banner.c_str());
      return 0;
    case ui::CommandLineAction::kBadUsage:
      std::fprintf(stderr, "%s: %s\n\n%s", program, problem.c_str(), usage.c_str());
      return 2;
    case ui::CommandLineAction::kRun:
      break;
  }
  const std::string refusal = platform::FullScreenRefusal(platform::GetEnvironment("TERM"), program);
  if (refusal.empty()) return -1;
  std::fprintf(stderr, "%s\n", refusal.c_str());
  return 1;
}
