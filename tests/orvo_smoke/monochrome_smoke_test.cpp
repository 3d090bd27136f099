// The reader on a terminal without colours, configured with colours: the packet window's
// highlight bar must still look different from the other rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/temp_directory.h"
#include "tmux_session.h"

namespace {

using testing_support::ShellQuoted;

// The pane line that shows text, with its escape sequences; empty when there is none.
std::string LineWith(const std::string& pane, const std::string& text) {
  std::istringstream lines(pane);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find(text) != std::string::npos) return line;
  }
  return "";
}

// The escape sequences of the line up to text, in order.
std::string EscapesBefore(const std::string& line, const std::string& text) {
  const std::string head = line.substr(0, line.find(text));
  std::string escapes;
  for (size_t i = head.find('\x1b'); i != std::string::npos; i = head.find('\x1b', i + 1)) {
    escapes += head.substr(i, head.find('m', i) + 1 - i);
  }
  return escapes;
}

TEST(MonochromeInTmux, HighlightBarDiffersFromTheOtherRowsUnderNoColor) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  std::filesystem::create_directory(dir / "run");
  // The colours as a colour session writes them.
  dir.Write("run/CONFIG.QX",
            "TEXT=1E\r\nQUOTE=17\r\nMHEADER=1E\r\nWINDOW=1E\r\nBORDER=1F\r\nHEADER=70\r\nSCROLL=17\r\n"
            "BUTTON=3E\r\nHIGHLIGHT=3E\r\nFIELD=3E\r\nEDIT=4F\r\nMESSAGE=4E\r\nHELP=70\r\nSTATUS=70\r\n");
  // The QWK directory "../" is seen from the work directory inside the start-up directory.
  dir.Write("run/AAA.QWK", std::string(2048, 'x'));
  dir.Write("run/BBB.QWK", std::string(2048, 'x'));
  testing_support::TmuxSession tmux("orvo-mono");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir / "run") + " && unset ORVO && NO_COLOR=1 " + ShellQuoted(program));
  ASSERT_TRUE(tmux.WaitFor("BBB.QWK")) << tmux.Capture();
  const std::string pane = tmux.CaptureWithEscapes();
  const std::string first = LineWith(pane, "AAA.QWK");
  const std::string second = LineWith(pane, "BBB.QWK");
  EXPECT_NE(EscapesBefore(first, "AAA.QWK"), EscapesBefore(second, "BBB.QWK")) << first << "\n" << second;
}

}  // namespace
