// Both programs answer --help, --version and a usage error on their normal output before
// they take the terminal.
#pragma once
#include <cstdio>
#include <string>

#include "ui/command_line_action.h"

// Prints what the action asks for and returns the exit code (0, or 2 after a usage error);
// -1 when the program is to run.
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
  return -1;
}
