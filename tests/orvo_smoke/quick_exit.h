// Ends the reader from its packet window with a quick exit that removes the work directory.
#pragma once
#include <gtest/gtest.h>

#include "tmux_session.h"

namespace testing_support {

inline void QuickExit(TmuxSession& tmux) {
  tmux.Send("M-x");
  ASSERT_TRUE(tmux.WaitFor("Do you want to quick exit?")) << tmux.Capture();
  tmux.Send("y");
  ASSERT_TRUE(tmux.WaitFor("Do you want to preserve the work directory?")) << tmux.Capture();
  tmux.Send("n");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0", 20)) << tmux.Capture();
}

}  // namespace testing_support
