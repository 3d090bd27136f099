// The editor's command line: help and version are answered instead of editing a file of
// that name; unknown options are usage errors; "--" lets a name start with "-".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editor/editor_command_line.h"

namespace editor {
namespace {

using ui::CommandLineAction;
using Args = std::vector<std::string>;

// The usage fits an 80-column terminal, and orve(1) lists the editor's keys.
TEST(EditorCommandLineTest, UsageFitsEightyColumnsAndTheManualPageListsTheKeys) {
  const std::string usage = EditorUsageText();
  size_t start = 0;
  for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  }
  std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/doc/orve.1");
  const std::string page(std::istreambuf_iterator<char>(in), {});
  ASSERT_NE(page.find(".SH KEYS"), std::string::npos);
  for (const char* key : {"Ctrl\\-T", "F6", "Alt\\-R", "Ctrl\\-B, Alt\\-B, Alt\\-F", "F10", "Alt\\-S"}) {
    EXPECT_NE(page.find(key), std::string::npos) << key;
  }
}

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
