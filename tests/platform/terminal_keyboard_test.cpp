/*
 * Feeds TerminalKeyboard the bytes a terminal would send and checks the events Read returns.
 * PipePort offers one pipe as the terminal's input and a second as its wake descriptor. The tests
 * cover keys decoded from escape sequences and the short wait that tells a lone Esc from an Alt
 * prefix. They also cover wake-ups that repaint and report a resize, and mouse reports in both the
 * X10 and SGR forms.
 */
#include "platform/terminal_keyboard.h"
#include "platform/screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

// Terminal input through pipes: tests write the bytes a terminal would send.
class PipePort : public TerminalPort {
 public:
  PipePort() {
    EXPECT_EQ(pipe2(input_, O_CLOEXEC), 0);
    // The wake pipe is non-blocking, so TakeWake can drain it until read fails instead of hanging.
    EXPECT_EQ(pipe2(wake_, O_CLOEXEC | O_NONBLOCK), 0);
  }
  ~PipePort() override {
    for (int fd : {input_[0], input_[1], wake_[0], wake_[1]}) close(fd);
  }
  void Send(const std::string& bytes) { ASSERT_EQ(write(input_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void Wake() { ASSERT_EQ(write(wake_[1], "w", 1), 1); }

  int InputFd() const override { return input_[0]; }
  int WakeFd() const override { return wake_[0]; }
  bool TakeWake() override {
    char buffer[16];
    bool woken = false;
    while (read(wake_[0], buffer, sizeof buffer) > 0) woken = true;
    return woken;
  }
  void Repaint() override { ++repaints; }
  bool MouseCapable() const override { return true; }
  void SetMouseReporting(bool on) override { mouseReporting = on; }
  DecoderOptions KeyOptions() const override { return {}; }
  // Tests raise takenBack to act as if a child program had the terminal and gave it back.
  unsigned TakenBackCount() const override { return takenBack; }

  int repaints = 0;
  unsigned takenBack = 0;
  bool mouseReporting = false;

 private:
  int input_[2];
  int wake_[2];
};

constexpr int kRows = 25;
constexpr int kEscDelayMs = 5;

class TerminalKeyboardTest : public ::testing::Test {
 protected:
  KeyCode NextKey() {
    InputEvent event = keyboard_.Read(1000);
    EXPECT_EQ(event.kind, InputEvent::Kind::Key);
    return event.key;
  }

  PipePort port_;
  // Declared after port_, so port_ already exists when the keyboard is built from it.
  TerminalKeyboard keyboard_{port_, kRows, kMinScreenColumns, kEscDelayMs};
};

TEST_F(TerminalKeyboardTest, EscAloneAfterTheDelayAndAsAltPrefixWithinIt) {
  port_.Send("\x1b");
  EXPECT_EQ(NextKey(), key::kEsc);
  // "\x1bx" arrives within the 5 ms delay, so it reads as Alt+X; the second Esc likewise joins
  // "[A" into Alt+Up.
  port_.Send("\x1bx\x1b\x1b[A");
  EXPECT_EQ(NextKey(), key::AltLetter('X'));
  EXPECT_EQ(NextKey(), 0x9800);  // Alt+Up
  EXPECT_FALSE(keyboard_.Pending());
}

TEST_F(TerminalKeyboardTest, SequenceSplitAcrossReadsIsJoined) {
  port_.Send("\x1b[1;");
  // Pending is true for a partial sequence, and the rest completes it on the next read.
  EXPECT_TRUE(keyboard_.Pending());  // started, not complete
  port_.Send("5D");
  EXPECT_EQ(NextKey(), key::kCtrlLeft);
}

TEST_F(TerminalKeyboardTest, TimeOutWithNothingOrOnlyGarbage) {
  EXPECT_EQ(keyboard_.Read(0).kind, InputEvent::Kind::None);
  // Neither sequence maps to a key, so both are dropped and the read times out; the 'a' sent
  // afterwards still comes through.
  port_.Send("\x1b[99~\x1b[?1;2c");
  EXPECT_FALSE(keyboard_.Pending());
  EXPECT_EQ(keyboard_.Read(10).kind, InputEvent::Kind::None);
  port_.Send("a");
  EXPECT_EQ(NextKey(), 'a');
}

TEST_F(TerminalKeyboardTest, WakeUpRepaintsAndReportsAResize) {
  port_.Wake();
  EXPECT_TRUE(keyboard_.Pending());
  // A wake-up repaints once and reports a resize even with no key waiting.
  EXPECT_EQ(keyboard_.Read(-1).kind, InputEvent::Kind::Resize);
  EXPECT_EQ(port_.repaints, 1);
}

// A button released while a child program had the terminal is never reported.
TEST_F(TerminalKeyboardTest, HeldButtonIsForgottenWhenTheTerminalIsTakenBack) {
  keyboard_.EnableMouse(true);
  port_.Send("\x1b[M %#");
  ASSERT_EQ(keyboard_.Read(1000).kind, InputEvent::Kind::Mouse);
  EXPECT_TRUE(keyboard_.Mouse().left);
  // Once the count moves, the held left button is forgotten without any release event.
  ++port_.takenBack;
  EXPECT_FALSE(keyboard_.Mouse().left);
  EXPECT_EQ(keyboard_.Read(0).kind, InputEvent::Kind::None);
  EXPECT_FALSE(keyboard_.Mouse().left);
}

TEST_F(TerminalKeyboardTest, MouseStatusFollowsPressDragAndRelease) {
  keyboard_.EnableMouse(true);
  EXPECT_TRUE(port_.mouseReporting);
  // X10: press left at column 5 row 3, drag, release (which names no button).
  port_.Send("\x1b[M %#\x1b[M@&#\x1b[M#&#");
  InputEvent press = keyboard_.Read(1000);
  ASSERT_EQ(press.kind, InputEvent::Kind::Mouse);
  EXPECT_TRUE(keyboard_.Mouse().left);
  InputEvent drag = keyboard_.Read(1000);
  EXPECT_EQ(drag.mouse.kind, MouseEvent::Kind::Motion);
  EXPECT_EQ(keyboard_.Mouse().col, 5);
  InputEvent release = keyboard_.Read(1000);
  EXPECT_EQ(release.mouse.kind, MouseEvent::Kind::Release);
  EXPECT_EQ(release.mouse.button, MouseButton::Left);
  EXPECT_FALSE(keyboard_.Mouse().left);
  EXPECT_EQ(keyboard_.Mouse().row, 2);

  // A press beyond the 80 columns in use is not reported; its release still is (clamped).
  port_.Send("\x1b[<0;100;3M\x1b[<0;100;3m");
  InputEvent outside = keyboard_.Read(1000);
  EXPECT_EQ(outside.mouse.kind, MouseEvent::Kind::Release);
  // The release is clamped to the last column, 79.
  EXPECT_EQ(outside.mouse.col, 79);
}

}  // namespace
}  // namespace platform
