// The help lines are stored scrambled and come back as plain text.
#include <gtest/gtest.h>

#include "editor/help_text.h"

namespace {

TEST(HelpText, UnscramblesToTwentyPrintableLinesThatFitTheWindow) {
  const std::vector<std::string> lines = editor::UnscrambleHelpLines();
  ASSERT_EQ(static_cast<int>(lines.size()), editor::kHelpLineCount);
  for (const std::string& line : lines) {
    EXPECT_LE(static_cast<int>(line.size()), editor::kHelpLineWidth) << line;
    for (unsigned char c : line) EXPECT_TRUE(c >= 32 && c < 127) << line;
    EXPECT_EQ(line.find("DOS"), std::string::npos) << line;  // the shell is the user's own
  }
  EXPECT_NE(lines[16].find("F10 save and exit"), std::string::npos);
}

}  // namespace
