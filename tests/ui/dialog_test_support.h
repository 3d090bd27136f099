// A window manager on an in-memory screen with a scripted keyboard bound to WaitKey, the
// default colours, a fixed status clock and a process exit that only records the code.
#pragma once
#include <gtest/gtest.h>

#include "platform/scripted_keyboard.h"
#include "ui/fatal_error.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/wait_key.h"
#include "window_test_support.h"

namespace ui {

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    TheSettings = Settings{};
    ApplyColourDefaults(TheSettings.colours, true);
    BindKeyboard(&keys);
    SetStatusClockSource([] { return std::string("Mem: 640k 9:05 am"); });
    SetProcessExit([this](int code) { exitCodes.push_back(code); });
    SetFatalMessagePrinter([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override {
    EXPECT_TRUE(keys.Exhausted()) << "keys left over: " << keys.Remaining();
    ResetKeyInput();
    SetStatusClockSource(nullptr);
    SetProcessExit(nullptr);
    SetFatalMessagePrinter(nullptr);
    WindowTest::TearDown();
  }

  std::string Row(int row) const { return screen.TrimmedRowText(row); }
  // Screen row and column of text, failing the test when it is not shown.
  std::pair<int, int> Where(const std::string& text) const {
    auto at = screen.Find(text);
    EXPECT_GE(at.first, 0) << "'" << text << "' not on screen:\n" << screen.Dump();
    return at;
  }

  platform::ScriptedKeyboard keys;
  std::vector<int> exitCodes;
  std::vector<std::string> printed;
};

}  // namespace ui
