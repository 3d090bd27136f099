// ORVE in a real terminal emulator (tmux, 80x25): header rows, key line, typing, saving
// with F10 and the exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

using testing_support::ShellOutput;
using testing_support::ShellQuoted;

namespace fs = std::filesystem;

class OrveInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ShellOutput("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    const std::string id = std::to_string(getpid());
    socket_ = "/tmp/orve-smoke-" + id;
    dir_ = fs::temp_directory_path() / ("orve_smoke_" + id);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Tmux("kill-server");
    fs::remove_all(dir_);
  }

  void Start(const std::string& arguments, int columns = 80, int rows = 25) {
    const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orve";
    const std::string script = "cd " + ShellQuoted(dir_.string()) + " && " + ShellQuoted(program) + " " +
                               arguments + "; echo EXIT=$?; sleep 60";
    Tmux("-f /dev/null -u new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
         " -s orve " + ShellQuoted("env LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + ShellQuoted(script)));
  }
  std::string Tmux(const std::string& arguments) const {
    return ShellOutput("tmux -S " + ShellQuoted(socket_) + " " + arguments + " 2>/dev/null");
  }
  std::string Capture() const { return Tmux("capture-pane -p -t orve"); }
  void Send(const std::string& keys) const { Tmux("send-keys -t orve " + keys); }

  // Polls the pane until it shows text; false after the deadline.
  bool WaitFor(const std::string& text) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string socket_;
  fs::path dir_;
};

TEST_F(OrveInTmux, ShowsTheHeaderTakesTypedTextAndSavesItWithF10) {
  std::ofstream(dir_ / "HEADER.DAT", std::ios::binary)
      << "Reply Header File\r\nJOE USER\r\nSYSOP\r\nHello there\r\n2\r\nCHAT\r\n77\r\nTRUE\r\n"
         "7\r\n7\r\n112\r\n7\r\n7\r\n7\r\n15\r\n112\r\n112\r\n";
  Start("NOTE.TXT");
  ASSERT_TRUE(WaitFor("F10-Save&Exit")) << Capture();
  const std::string screen = Capture();
  EXPECT_NE(screen.find("From: JOE USER"), std::string::npos) << screen;
  EXPECT_NE(screen.find("  To: SYSOP"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Private: Yes"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Conference: (2) CHAT"), std::string::npos) << screen;

  Send("'Typed in tmux' Enter 'second line'");
  ASSERT_TRUE(WaitFor("second line")) << Capture();
  EXPECT_NE(Capture().find("Typed in tmux"), std::string::npos);
  Send("F10");
  ASSERT_TRUE(WaitFor("EXIT=0")) << Capture();
  EXPECT_EQ(ReadFile("NOTE.TXT"), "Typed in tmux\r\nsecond line\r\n");
}

// A Unix text file stays one: no CR byte after a line is added and saved.
TEST_F(OrveInTmux, AnLfFileIsSavedWithLfLineEnds) {
  std::ofstream(dir_ / "UNIX.TXT", std::ios::binary) << "first\nsecond\n";
  Start("UNIX.TXT");
  ASSERT_TRUE(WaitFor("F10-Save&Exit")) << Capture();
  Send("C-End End Enter 'added line' F10");
  ASSERT_TRUE(WaitFor("EXIT=0")) << Capture();
  EXPECT_EQ(ReadFile("UNIX.TXT"), "first\nsecond\nadded line\n");
}

// A wider terminal is fine (the editor keeps its 80 columns); a smaller one is refused.
TEST_F(OrveInTmux, RunsOnAWideTerminalAndNamesATooSmallOne) {
  Start("NOTE.TXT", 132, 43);
  ASSERT_TRUE(WaitFor("F10-Save&Exit")) << Capture();
  Send("'wide' F10");
  ASSERT_TRUE(WaitFor("EXIT=0")) << Capture();
  EXPECT_EQ(ReadFile("NOTE.TXT"), "wide\r\n");
  Tmux("kill-server");
  socket_ += "-small";  // a server of its own, as the one killed may still be dying
  Start("NOTE.TXT", 60, 20);
  ASSERT_TRUE(WaitFor("EXIT=")) << Capture();
  const std::string screen = Capture();
  EXPECT_NE(screen.find("ORVE needs a terminal of at least 80x25; this one is 60x20"), std::string::npos) << screen;
  EXPECT_NE(screen.find("EXIT=1"), std::string::npos) << screen;
}

// A TERM or a hang-up while text is typed: ORVE keeps the text beside the file
// (NOTE.TXT.SAVE, then NOTE.TXT.SAVE2), gives the terminal back, ends by the signal and
// names the kept file at the next start on that file.
TEST_F(OrveInTmux, ATermOrAHangUpKeepsTheTypedTextBesideTheFile) {
  std::ofstream(dir_ / "NOTE.TXT", std::ios::binary) << "old\r\n";
  Start("NOTE.TXT");
  ASSERT_TRUE(WaitFor("F10-Save&Exit")) << Capture();
  Send("'typed before TERM '");
  ASSERT_TRUE(WaitFor("typed before TERM")) << Capture();
  const std::string shell = Tmux("display -p -t orve '#{pane_pid}'");
  const std::string orve = ShellOutput("pgrep -P " + shell.substr(0, shell.find('\n')));
  ASSERT_FALSE(orve.empty());
  ShellOutput("kill -TERM " + orve.substr(0, orve.find('\n')));
  ASSERT_TRUE(WaitFor("EXIT=143")) << Capture();
  EXPECT_EQ(Capture().find("F10-Save&Exit"), std::string::npos) << "the normal screen is back";
  EXPECT_EQ(ReadFile("NOTE.TXT.SAVE"), "typed before TERM old\r\n");
  EXPECT_EQ(ReadFile("NOTE.TXT"), "old\r\n");

  // A server of its own: a new session on the socket of one being killed can find it dying.
  Tmux("kill-server");
  socket_ += "-again";
  Start("NOTE.TXT");
  ASSERT_TRUE(WaitFor("NOTE.TXT.SAVE holds text of an edit that was stopped")) << Capture();
  Send("Enter 'after hang-up '");
  ASSERT_TRUE(WaitFor("after hang-up")) << Capture();
  Tmux("kill-server");  // the pane's programs get SIGHUP
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(dir_ / "NOTE.TXT.SAVE2") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // written in one go, but let it finish
  EXPECT_EQ(ReadFile("NOTE.TXT.SAVE2"), "after hang-up old\r\n");
  EXPECT_EQ(ReadFile("NOTE.TXT.SAVE"), "typed before TERM old\r\n");
}

}  // namespace
