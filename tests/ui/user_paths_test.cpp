/*
 * Tests the path helpers that expand a leading "~" and place files against the work directory. The
 * fixture points HOME at a temporary home, creates a QX$WORK directory with a subdirectory and
 * makes it the work directory. HOME and TheSettings are saved before each test and restored after
 * it, with the work directory cleared.
 */
#include "ui/user_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/environment.h"
#include "platform/temp_directory.h"
#include "ui/settings.h"

namespace ui {
namespace {

class UserPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHome_ = platform::GetEnvironment("HOME");
    savedSettings_ = TheSettings;
    setenv("HOME", (root / "home").c_str(), 1);
    std::filesystem::create_directories(root / "home");
    std::filesystem::create_directories(root / "QX$WORK/sub");
    SetWorkDirectoryPath(root / "QX$WORK");
  }
  void TearDown() override {
    setenv("HOME", savedHome_.c_str(), 1);
    TheSettings = savedSettings_;
    SetWorkDirectoryPath("");
  }

  testing_support::TempDirectory root;

 private:
  std::string savedHome_;
  Settings savedSettings_;
};

TEST_F(UserPathsTest, TildeNamesTheHomeDirectory) {
  const std::string home = root / "home";
  // Only "~" alone or followed by "/" expands; "~ann", a tilde inside a name and the empty string
  // stay as typed.
  const std::pair<const char*, std::string> cases[] = {
      {"~", home},           {"~/", home + "/"},       {"~/qwk/x.txt", home + "/qwk/x.txt"},
      {"~ann/x", "~ann/x"},  {"notes~/x", "notes~/x"}, {"/tmp/~", "/tmp/~"},
      {"", ""},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(ExpandHome(typed), expected) << typed;

  TheSettings.QWK = "~/qwk";
  TheSettings.REP = "~";
  // Directory settings come back ending in "/", while an empty REP stays empty.
  EXPECT_EQ(QwkDirectory(), home + "/qwk/");
  EXPECT_EQ(RepSettingDirectory(), home + "/");
  TheSettings.REP = "";
  EXPECT_EQ(RepSettingDirectory(), "");
  TheSettings.REPLYFILE = "~/replies/REPLY.MSG";
  TheSettings.QUOTEDFILE = "QUOTE.TXT";  // in the work directory, the current one
  EXPECT_EQ(ReplyFilePath(), home + "/replies/REPLY.MSG");
  // A bare file name stays relative, so it names a file in the current directory.
  EXPECT_EQ(QuotedFilePath(), "QUOTE.TXT");
}

TEST_F(UserPathsTest, PathsInTheWorkDirectoryAreKnownHoweverTheyAreWritten) {
  std::filesystem::create_directory_symlink(root / "QX$WORK", root / "link");
  // A path counts as inside whether absolute, relative, differing in letter case or reached
  // through a symlink; ".." leading out, a sibling whose name only begins alike and a "~" path do
  // not.
  const std::pair<std::string, bool> cases[] = {
      {root / "QX$WORK", true},         {root / "qx$work/sub/x.txt", true},  // names ignore case
      {root / "link/x.txt", true},      {"x.txt", true},  // relative: from the work directory
      {root / "QX$WORK/../x.txt", false}, {root / "QX$WORKS/x.txt", false},
      {"../x.txt", false},              {"~/x.txt", false},
  };
  for (const auto& [path, inside] : cases) EXPECT_EQ(LiesInWorkDirectory(path), inside) << path;
  SetWorkDirectoryPath("");
  // With no work directory set even a relative name lies outside.
  EXPECT_FALSE(LiesInWorkDirectory("x.txt")) << "before the work directory is settled";
}

}  // namespace
}  // namespace ui
