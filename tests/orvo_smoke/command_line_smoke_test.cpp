// Both programs in a real terminal: --help and --version print and end without taking
// the screen, an unknown option ends with the usage and exit code 2.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

using testing_support::ShellQuoted;

std::string Program(const std::string& name) { return std::string(ORVO_BINARY_DIR) + "/src/apps/" + name; }

TEST(CommandLineInTmux, UnknownOptionShowsTheUsageAndExitsWithTwo) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TmuxSession tmux("orvo-bogus");
  tmux.Start(ShellQuoted(Program("orvo")) + " --bogus");
  ASSERT_TRUE(tmux.WaitFor("EXIT=2")) << tmux.Capture();
  const std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("orvo: unknown option --bogus"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Usage: orvo [options] [packet]"), std::string::npos) << screen;
}

TEST(CommandLineInTmux, EditorAnswersHelpAndVersion) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TmuxSession tmux("orve-help");
  tmux.Start(ShellQuoted(Program("orve")) + " --version && " + ShellQuoted(Program("orve")) + " --help");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Capture();
  const std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("ORVE 2.1a"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Usage: orve [options] file [second-file]"), std::string::npos) << screen;
}

// A dumb terminal cannot move the cursor: both programs say so instead of drawing.
TEST(CommandLineInTmux, DumbTerminalIsRefusedWithAMessage) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  for (const std::string name : {"orvo", "orve"}) {
    testing_support::TmuxSession tmux(name + "-dumb");
    tmux.Start("TERM=dumb " + ShellQuoted(Program(name)) + " x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=1")) << tmux.Capture();
    const std::string screen = tmux.Capture();
    EXPECT_NE(screen.find(name + " needs a terminal that can move the cursor; TERM=dumb cannot."), std::string::npos)
        << screen;
  }
}

}  // namespace
