// The configuration window in a real terminal: Alt-C from the packet window, the General
// screen, and a new default packet order saved with F10 re-sorts the list at once and is
// in CONFIG.QX.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/temp_directory.h"
#include "quick_exit.h"
#include "tmux_session.h"

namespace {

using testing_support::QuickExit;

namespace fs = std::filesystem;
using testing_support::ShellQuoted;

// The line of the pane that shows text, -1 when none does.
int LineOf(const std::string& pane, const std::string& text) {
  const size_t at = pane.find(text);
  if (at == std::string::npos) return -1;
  return static_cast<int>(std::count(pane.begin(), pane.begin() + static_cast<long>(at), '\n'));
}

TEST(OrvoInTmux, SavedPacketSortOrderResortsTheListAndIsWritten) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  // The default QWK directory "../" is seen from the work directory inside the start-up one.
  dir.Write("ALPHA.QWK", "");
  dir.Write("BRAVO.QWK", "");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(dir / "ALPHA.QWK", now - std::chrono::hours(24 * 400));
  fs::last_write_time(dir / "BRAVO.QWK", now - std::chrono::hours(24));
  testing_support::TmuxSession tmux("orvo-config");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program));

  ASSERT_TRUE(tmux.WaitFor("BRAVO.QWK")) << tmux.Capture();
  std::string pane = tmux.Capture();
  EXPECT_LT(LineOf(pane, "ALPHA.QWK"), LineOf(pane, "BRAVO.QWK")) << "listed as found at first\n" << pane;

  tmux.Send("M-c");
  ASSERT_TRUE(tmux.WaitFor(" Instructions ")) << tmux.Capture();
  tmux.Send("G");
  ASSERT_TRUE(tmux.WaitFor("Default packet sort order    None")) << tmux.Capture();
  // Down to the sort order, None -> Name -> Date.
  tmux.Send("Down Down Down Down Down Space Space");
  ASSERT_TRUE(tmux.WaitFor("Default packet sort order    Date")) << tmux.Capture();
  tmux.Send("F10");
  ASSERT_TRUE(tmux.WaitFor("Alt-C for configuration")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  for (int tries = 0; tries < 100 && tmux.Capture().find(" General ") != std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  pane = tmux.Capture();
  EXPECT_EQ(pane.find(" Configuration "), std::string::npos) << pane;
  EXPECT_LT(LineOf(pane, "BRAVO.QWK"), LineOf(pane, "ALPHA.QWK")) << "newest first after saving\n" << pane;
  // The first start wrote the file into the user's configuration directory.
  const std::string config = tmux.ReadFromHome(".config/orvo/CONFIG.QX");
  EXPECT_NE(config.find("PACKETSORT   = 03\r\n"), std::string::npos) << config;

  QuickExit(tmux);
}

}  // namespace
