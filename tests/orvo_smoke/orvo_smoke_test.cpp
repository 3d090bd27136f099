// The reader in a real terminal emulator: started in an empty directory with a fresh home
// it shows the opening screen, writes a fresh configuration file into the user's
// configuration directory (never into the start-up directory), and a quick exit ends it
// cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_directory.h"
#include "quick_exit.h"
#include "tmux_session.h"

namespace {

using testing_support::QuickExit;

namespace fs = std::filesystem;
using testing_support::ShellQuoted;

TEST(OrvoInTmux, FirstStartWritesItsConfigurationIntoTheHomeAndQuickExitCleansUp) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-smoke");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program));

  ASSERT_TRUE(tmux.WaitFor(" ORVO Version 2.1a")) << tmux.Capture();
  const std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("For QWK-Compatible Mail Systems"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Press F1 for help"), std::string::npos) << screen;
  EXPECT_NE(tmux.ReadFromHome(".config/orvo/CONFIG.QX").find("EDITOR       = ORVE\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "CONFIG.QX"));
  EXPECT_TRUE(fs::is_directory(dir / "QX$WORK"));

  QuickExit(tmux);
  EXPECT_FALSE(fs::exists(dir / "QX$WORK"));
}

// A packet named on the command line that is not there is told, then the packet window shows.
TEST(OrvoInTmux, MissingCommandLinePacketIsTold) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-nosuch");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program) + " nosuch");

  ASSERT_TRUE(tmux.WaitFor("was not found.")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("nosuch.QWK"), std::string::npos) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  QuickExit(tmux);
}

TEST(OrvoInTmux, PacketWindowListsLongNamesWithBlanksInAnyCase) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  dir.Write("MYBBS (1).QWK", std::string(2048, 'x'));
  dir.Write("MYBBS (2).QWK", std::string(2048, 'x'));
  dir.Write("longboardname.qwk", std::string(2048, 'x'));
  testing_support::TmuxSession tmux("orvo-names");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program));

  // The name column widens to the longest name: every name is whole.
  ASSERT_TRUE(tmux.WaitFor("MYBBS (1).QWK         2k")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("MYBBS (2).QWK         2k"), std::string::npos) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("longboardname.qwk     2k"), std::string::npos) << tmux.Capture();
  QuickExit(tmux);
}

// The session's locale is UTF-8: a UTF-8 file name shows as itself.
TEST(OrvoInTmux, PacketWindowShowsUtf8NamesAsTheyAreSpelt) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  dir.Write("\xC3\x84rger.QWK", std::string(2048, 'x'));
  testing_support::TmuxSession tmux("orvo-utf8-names");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program));

  ASSERT_TRUE(tmux.WaitFor("\xC3\x84rger.QWK        2k")) << tmux.Capture();
  QuickExit(tmux);
}

}  // namespace
