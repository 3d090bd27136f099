// The text in hand kept in recovery files when the editor is stopped by a signal.
#include "editor/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "edit_test_support.h"
#include "platform/temp_directory.h"

namespace {

using editor_test::EditFixture;
using testing_support::TempDirectory;

class RecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  TempDirectory dir;

 private:
  std::filesystem::path previous_;
};

// Each changed window's text goes beside its file, never over an older recovery file;
// an unchanged window needs none, and a window without a file uses ORVE.SAVE.
TEST_F(RecoveryTest, ChangedTextsGoBesideTheirFilesNeverOverAnOlderOne) {
  dir.Write("NOTE.TXT.SAVE", "older\r\n");
  EditFixture note({"first", "second"});
  note.window.FileName = "NOTE.TXT";
  note.Type("x");  // typed on the cursor line, not yet stored
  EditFixture unchanged({"same"});
  unchanged.window.FileName = "OTHER.TXT";
  EditFixture unnamed({"typed"});
  unnamed.window.Changed = true;

  const std::vector<std::string> written =
      editor::WriteRecoveryFiles({&note.window, &unchanged.window, &unnamed.window});
  EXPECT_EQ(written, (std::vector<std::string>{"NOTE.TXT.SAVE2", "ORVE.SAVE"}));
  EXPECT_EQ(dir.Read("NOTE.TXT.SAVE"), "older\r\n");
  EXPECT_EQ(dir.Read("NOTE.TXT.SAVE2"), "xfirst\r\nsecond\r\n");
  EXPECT_EQ(dir.Read("ORVE.SAVE"), "typed\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "OTHER.TXT.SAVE"));
}

TEST_F(RecoveryTest, TheNextStartOnTheFileNamesTheNewestRecoveryFile) {
  EXPECT_EQ(editor::RecoveryNotice("NOTE.TXT"), "");
  dir.Write("NOTE.TXT.SAVE", "a\r\n");
  dir.Write("NOTE.TXT.SAVE2", "b\r\n");
  EXPECT_EQ(editor::RecoveryNotice("NOTE.TXT"), "NOTE.TXT.SAVE2 holds text of an edit that was stopped (Alt-R reads it)");
}

}  // namespace
