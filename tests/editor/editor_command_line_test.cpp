// The editor's command line: help and version are answered instead of editing a file of
// that name; unknown options are usage errors; "--" lets a name start with "-".
#include <gtest/gtest.h>

#include "editor/editor_command_line.h"

namespace editor {
namespace {

using ui::CommandLineAction;
using Args = std::vector<std::string>;

TEST(EditorCommandLineTest, OptionsAndFiles) {
  struct Case {
    Args args;
    CommandLineAction action;
    Args files;
  };
  const Case cases[] = {
      {{"--help"}, CommandLineAction::kHelp, {}},
      {{"REPLY.MSG", "-h"}, CommandLineAction::kHelp, {}},
      {{"--version"}, CommandLineAction::kVersion, {}},
      {{"--bogus", "REPLY.MSG"}, CommandLineAction::kBadUsage, {}},
      {{"REPLY.MSG", "OTHER.TXT"}, CommandLineAction::kRun, {"REPLY.MSG", "OTHER.TXT"}},
      {{"--", "--help"}, CommandLineAction::kRun, {"--help"}},
      {{}, CommandLineAction::kRun, {}},
  };
  for (const Case& c : cases) {
    const EditorCommandLine line = ParseEditorCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.files, c.files) << ::testing::PrintToString(c.args);
  }
  EXPECT_EQ(ParseEditorCommandLine({"--bogus"}).problem, "unknown option --bogus");
  EXPECT_EQ(EditorUsageText().rfind(kEditorBanner, 0), 0u);
}

}  // namespace
}  // namespace editor
