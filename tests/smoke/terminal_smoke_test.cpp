// End-to-end check of the terminal backend in a real terminal emulator (tmux): drawing,
// key decoding and giving the terminal back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

using testing_support::ShellOutput;
using testing_support::ShellQuoted;

// The smoke program in a detached 80x25 tmux session on a private socket. The program
// runs inside a shell that reports afterwards whether the terminal modes came back;
// run is the shell text that starts it ($P is the program).
class TmuxPane {
 public:
  explicit TmuxPane(const std::string& run = "\"$P\"") {
    static int counter = 0;
    socket_ = "/tmp/orvo-smoke-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    std::string program = std::string(ORVO_BINARY_DIR) + "/tests/smoke_screen";
    std::string script = "P=" + ShellQuoted(program) + "; before=$(stty -g); " + run +
                         "; after=$(stty -g); "
                         "[ \"$before\" = \"$after\" ] && echo TTY-RESTORED || echo TTY-BROKEN; sleep 60";
    Tmux("-f /dev/null -u new-session -d -x 80 -y 25 -s smoke " +
         ShellQuoted("env LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + ShellQuoted(script)));
  }
  ~TmuxPane() { Tmux("kill-server"); }

  std::string Tmux(const std::string& arguments) const {
    return ShellOutput("tmux -S " + ShellQuoted(socket_) + " " + arguments + " 2>/dev/null");
  }
  std::string Capture() const { return Tmux("capture-pane -p -t smoke"); }
  std::string Format(const std::string& format) const {
    std::string value = Tmux("display-message -p -t smoke " + ShellQuoted(format));
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  void SendKey(const std::string& key) const { Tmux("send-keys -t smoke " + key); }

  // Polls the pane until it shows text; false after a few seconds.
  bool WaitFor(const std::string& text) const {
    return Poll([&] { return Capture().find(text) != std::string::npos; });
  }
  bool WaitForFormat(const std::string& format, const std::string& value) const {
    return Poll([&] { return Format(format) == value; });
  }

  int ProgramPid() const {
    std::string screen = Capture();
    size_t at = screen.find("pid ");
    return at == std::string::npos ? 0 : std::stoi(screen.substr(at + 4));
  }

  // Polls until check() holds; false after a few seconds.
  template <typename Check>
  bool Poll(Check check) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (check()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  std::string socket_;
};

class TerminalSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ShellOutput("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalSmoke, DrawsFrameDecodesKeysAndRestoresTheTerminal) {
  TmuxPane pane;
  ASSERT_TRUE(pane.WaitFor("q to quit")) << pane.Capture();
  std::string screen = pane.Capture();
  for (const char* glyph : {"╔", "═╗", "╚═", "═╝", "║", "▒▒▒", "■"}) {
    EXPECT_NE(screen.find(glyph), std::string::npos) << glyph << "\n" << screen;
  }
  EXPECT_EQ(pane.Format("#{alternate_on} #{mouse_sgr_flag}"), "1 1");

  struct KeyCase {
    const char* tmuxKey;
    const char* shown;
  };
  for (const KeyCase& k : {KeyCase{"Up", "0x4800"}, KeyCase{"F1", "0x3B00"}, KeyCase{"M-x", "0x2D00"},
                           KeyCase{"Escape", "0x001B"}, KeyCase{"C-Left", "0x7300"}}) {
    pane.SendKey(k.tmuxKey);
    EXPECT_TRUE(pane.WaitFor(std::string("Last key: ") + k.shown)) << k.tmuxKey << "\n" << pane.Capture();
  }

  // A message box opens over the panel and closes on Enter.
  pane.SendKey("m");
  ASSERT_TRUE(pane.WaitFor("A message box over the panel")) << pane.Capture();
  EXPECT_NE(pane.Capture().find("Enter-Ok"), std::string::npos) << pane.Capture();
  pane.SendKey("Enter");
  EXPECT_TRUE(pane.Poll([&] { return pane.Capture().find("A message box") == std::string::npos; }))
      << pane.Capture();
  EXPECT_NE(pane.Capture().find("q to quit"), std::string::npos) << pane.Capture();

  // A resize arrives as an event after a full repaint.
  pane.Tmux("resize-window -t smoke -x 90 -y 30");
  EXPECT_TRUE(pane.WaitFor("resizes: 1")) << pane.Capture();
  EXPECT_NE(pane.Capture().find("╚═"), std::string::npos) << pane.Capture();

  pane.SendKey("q");
  ASSERT_TRUE(pane.WaitFor("TTY-RESTORED")) << pane.Capture();
  EXPECT_EQ(pane.Format("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}"), "0 0 0 1");
}

// "café 日本 é" takes columns 1-11 of the panel and "|end" starts at column 20, whatever the
// locale makes of the characters.
TEST_F(TerminalSmoke, Utf8TextKeepsItsColumnsWithAndWithoutAUtf8Locale) {
  struct Case {
    const char* run;
    const char* line;
  };
  for (const Case& c : {Case{"\"$P\"", "║ café 日本 e\u0301        |end"},
                        Case{"LC_ALL=C \"$P\"", "x cafe ???? e        |end"}}) {
    TmuxPane pane(c.run);
    ASSERT_TRUE(pane.WaitFor("|end")) << pane.Capture();
    EXPECT_NE(pane.Capture().find(c.line), std::string::npos) << c.run << "\n" << pane.Capture();
    pane.SendKey("q");
    EXPECT_TRUE(pane.WaitFor("TTY-RESTORED")) << pane.Capture();
  }
}

TEST_F(TerminalSmoke, TerminationSignalRestoresTheTerminal) {
  TmuxPane pane;
  ASSERT_TRUE(pane.WaitFor("q to quit")) << pane.Capture();
  int pid = pane.ProgramPid();
  ASSERT_GT(pid, 0) << pane.Capture();
  ShellOutput("kill -TERM " + std::to_string(pid));
  ASSERT_TRUE(pane.WaitFor("TTY-RESTORED")) << pane.Capture();
  EXPECT_EQ(pane.Format("#{alternate_on} #{mouse_any_flag} #{cursor_flag}"), "0 0 1");
}

TEST_F(TerminalSmoke, StopFromOutsideGivesTheTerminalBackAndContinueRepaints) {
  // With job control the program has its own process group, as under an interactive
  // shell; "fg" after Enter continues it.
  TmuxPane pane("set -m; \"$P\"; echo STOPPED; read line; fg >/dev/null");
  ASSERT_TRUE(pane.WaitFor("q to quit")) << pane.Capture();
  int pid = pane.ProgramPid();
  ASSERT_GT(pid, 0) << pane.Capture();
  ShellOutput("kill -TSTP " + std::to_string(pid));
  ASSERT_TRUE(pane.WaitFor("STOPPED")) << pane.Capture();
  EXPECT_EQ(pane.Format("#{alternate_on} #{mouse_any_flag} #{cursor_flag}"), "0 0 1");
  pane.SendKey("Enter");
  EXPECT_TRUE(pane.WaitForFormat("#{alternate_on} #{mouse_any_flag}", "1 1"));
  EXPECT_TRUE(pane.WaitFor("q to quit")) << pane.Capture();
  pane.SendKey("q");
  EXPECT_TRUE(pane.WaitFor("TTY-RESTORED")) << pane.Capture();
}

}  // namespace
