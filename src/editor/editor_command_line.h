// The editor's command line: the reply file, optionally a second file, and the options
// that are answered without editing anything.
#pragma once
#include <string>
#include <vector>

#include "ui/command_line_action.h"
#include "ui/version.h"

namespace editor {

inline constexpr const char* kEditorBanner = "ORVE " ORVO_VERSION;

struct EditorCommandLine {
  ui::CommandLineAction action = ui::CommandLineAction::kRun;
  std::vector<std::string> files;
  std::string problem;  // why the action is kBadUsage
};

// "--" ends the options, so a file whose name starts with "-" can still be edited.
EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& args);

std::string EditorUsageText();

}  // namespace editor
