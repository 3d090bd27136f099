/*
 * Checks that FullScreenRefusal gives a message led by the program name only for dumb, and an
 * empty string for other names, including an empty one.
 */
#include <gtest/gtest.h>

#include "platform/terminal_screen.h"

namespace platform {
namespace {

TEST(FullScreenRefusalTest, OnlyATerminalThatCannotMoveTheCursorIsRefused) {
  EXPECT_EQ(FullScreenRefusal("dumb", "orvo").rfind("orvo needs a terminal that can move the cursor", 0), 0u);
  for (const char* term : {"xterm-256color", "vt100", "linux", "screen", ""}) {
    EXPECT_EQ(FullScreenRefusal(term, "orvo"), "") << term;
  }
}

}  // namespace
}  // namespace platform
