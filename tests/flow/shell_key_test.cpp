/*
 * Tests the Alt-S key that RegisterShellKey installs for the start-up and work directories. The
 * key is handled inside ui::WaitKey: it suspends the screen, runs the program named by SHELL, and
 * leaves the process in the work directory afterwards. A shell that cannot start is reported in a
 * box without an error title. SetUp and TearDown save and restore SHELL and the current directory,
 * because both are process-wide and the tests change them.
 */
#include "flow/shell_key.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "flow_test_support.h"
#include "platform/files.h"
#include "platform/memory_screen.h"
#include "platform/scripted_keyboard.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace flow {
namespace {

class ShellKeyTest : public ScreenProgramsTest {
 protected:
  void SetUp() override {
    ScreenProgramsTest::SetUp();
    savedShell_ = platform::GetEnvironment("SHELL");
    platform::GetCurrentDirectory(savedDirectory_);
    std::filesystem::create_directory(root / "WORK");
    startup = root.Path();
    work = root / "WORK";
    // startup is the test root and work is its WORK subdirectory, which exists before the key is
    // registered.
    RegisterShellKey(startup, work);
  }
  void TearDown() override {
    platform::SetEnvironment("SHELL", savedShell_);
    platform::ChangeDirectory(savedDirectory_);
    ScreenProgramsTest::TearDown();
  }

  std::string startup;
  std::string work;

 private:
  std::string savedShell_;
  std::string savedDirectory_;
};

TEST_F(ShellKeyTest, AltSRunsTheShellAndComesBackToTheWorkDirectory) {
  WriteScript("BIN/fakeshell", "pwd > SHELLRAN.TXT");
  platform::SetEnvironment("SHELL", root / "BIN/fakeshell");
  platform::ChangeDirectory(work);
  // WaitKey consumes Alt-S through the registered key and then returns the following 'x'.
  keyboard.Key(platform::key::AltLetter('S')).Key('x');
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
  // The fake shell's pwd output shows that it ran in the work directory, because the relative file
  // lands in WORK.
  EXPECT_EQ(root.Read("WORK/SHELLRAN.TXT"), work + "\n");
  EXPECT_EQ(screen.Suspends(), 1);
  std::string current;
  platform::GetCurrentDirectory(current);
  EXPECT_EQ(current, work);
}

TEST_F(ShellKeyTest, ShellThatCannotStartIsReportedWithoutTitle) {
  platform::SetEnvironment("SHELL", root / "BIN/missing-shell");
  // The test starts in the start-up directory, yet the final check expects the work directory, so
  // the failure path still changes to it.
  platform::ChangeDirectory(startup);
  keyboard.Key(platform::key::AltLetter('S'))
      .Then([this] {
        EXPECT_THAT(ScreenText(), ::testing::HasSubstr(kNoShellText));
        EXPECT_THAT(ScreenText(), ::testing::Not(::testing::HasSubstr("Error")));
      })
      .Key(13)
      .Key('x');
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
  std::string current;
  platform::GetCurrentDirectory(current);
  EXPECT_EQ(current, work);
}

}  // namespace
}  // namespace flow
