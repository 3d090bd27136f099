/*
 * Tests WaitKey, which reads the next key or mouse event for a window and translates it: Tab and
 * mouse buttons become key codes, held scroll-bar arrows repeat, registered global keys run their
 * handlers, a quick exit answers Esc, and Ctrl-Home, Ctrl-End and Alt-W show their windows within
 * the wait. Each test scripts its input on the DialogTest keyboard before calling WaitKey, and
 * Then callbacks check the screen while a wait is in progress. TearDown clears the global keys so
 * that no handler reaches the next test.
 */
#include "ui/wait_key.h"

#include "dialog_test_support.h"
#include "ui/version.h"
#include "ui/window.h"

namespace ui {
namespace {

namespace key = platform::key;
using platform::MouseButton;

class WaitKeyTest : public DialogTest {
 protected:
  void TearDown() override {
    ClearGlobalKeys();
    DialogTest::TearDown();
  }
};

TEST_F(WaitKeyTest, TabAndMouseButtonsBecomeTheirCodes) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 5, 30, 0x1E, kSingleFrame, 0x1F, "", 0x1F, 0, 0, 0));
  panel.AddHotSpot(4, 2, " ESC-Cancel ", 0x3E, key::kEsc);
  keys.Key(key::kTab).Click(MouseButton::Right, 1, 1).Click(MouseButton::Left, 6, 11)
      .Click(MouseButton::Left, 9, 13).Key('a');
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), key::kWaitKeyTab);
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), key::kEsc);         // right button
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), key::kMouseLeft);   // nothing there
  // A click on empty interior is a bare kMouseLeft, with ClickRow and ClickCol set from screen 6,
  // 11 to interior 1, 1.
  EXPECT_EQ(ClickRow, 1);
  EXPECT_EQ(ClickCol, 1);
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), key::kEsc);         // the hot spot
  // The hot spot at interior 4, 2 starts at screen 9, 12, so the click at 9, 13 hits it.
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), 'a');               // after the release
  panel.Close();
}

TEST_F(WaitKeyTest, ScrollBarArrowRepeatsWhileTheButtonIsHeld) {
  PanelWindow list;
  ASSERT_TRUE(list.Open(5, 10, 6, 30, 0x1E, kSingleFrame, 0x1F, "", 0x1F, 0, 0x17, 0));
  int arrowRow = 5 + 5;  // the down arrow: last row of the bar, right of the interior
  int arrowCol = 10 + 30;
  keys.Press(MouseButton::Left, arrowRow, arrowCol).Idle().Idle()
      .Release(MouseButton::Left, arrowRow, arrowCol).Key('q');
  // The press gives kDown, each idle tick while the button is held gives another, and after the
  // release the next key is read.
  EXPECT_EQ(WaitKey(&list, kShowMouse, 0), key::kDown);
  EXPECT_EQ(WaitKey(&list, kShowMouse, 0), key::kDown);  // 50 ms later, still held
  EXPECT_EQ(WaitKey(&list, kShowMouse, 0), key::kDown);
  EXPECT_EQ(WaitKey(&list, kShowMouse, 0), 'q');         // released: no more repeats
  list.Close();
}

// A release the terminal never reports (the button let go outside the window) must not
// freeze the program: the screen is drawn before waiting, and a key ends the wait and
// is read next.
TEST_F(WaitKeyTest, KeyEndsTheWaitForAReleaseAndIsKept) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 5, 30, 0x1E, kSingleFrame, 0x1F, "", 0x1F, 0, 0, 0));
  keys.Press(MouseButton::Left, 6, 12)
      .Then([&] { EXPECT_NE(screen.Find("clicked").first, -1); })
      .Key('x');
  // The press is reported at once; the next WaitKey waits for its release, and 'x' ends that wait
  // and is returned itself.
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), key::kMouseLeft);
  panel.WriteText(1, 1, "clicked", 0x1E);
  EXPECT_EQ(WaitKey(&panel, kShowMouse, 0), 'x');
  panel.Close();
}

TEST_F(WaitKeyTest, LeftyMouseSwapsTheButtons) {
  TheSettings.LEFTYMOUSE = true;
  keys.Click(MouseButton::Left, 0, 0).Click(MouseButton::Right, 0, 0).Key('z');
  // LEFTYMOUSE swaps the buttons: the left one now gives Esc and the right one a bare click.
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::kEsc);
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::kMouseLeft);
  EXPECT_EQ(WaitKey(nullptr, 0, 0), 'z');
}

TEST_F(WaitKeyTest, QuickExitAnswersEscWithoutReading) {
  QuickExitRequested = true;
  // Each call answers Esc while the flag stays set, with no keys queued.
  EXPECT_EQ(WaitKey(nullptr, 0, 5), key::kEsc);
  EXPECT_EQ(WaitKey(nullptr, 0, 5), key::kEsc);
}

TEST_F(WaitKeyTest, RegisteredGlobalKeysAreConsumedOrReturned) {
  const platform::KeyCode altX = 0x2D00;
  int f3Calls = 0;
  RegisterGlobalKey(key::F(3), [&](platform::KeyCode) { ++f3Calls; return true; });
  RegisterGlobalKey(key::F(4), [](platform::KeyCode) { return false; });  // no command
  RegisterGlobalKey(altX, [](platform::KeyCode) { QuickExitRequested = true; return false; });
  keys.Keys({key::F(3), key::F(4), key::F(5), altX});
  // F3's handler returns true, consuming its key, so WaitKey reads on; F4's handler returns false,
  // so F4 is returned.
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::F(4));
  EXPECT_EQ(f3Calls, 1);
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::F(5));  // nothing registered
  // The Alt-X handler sets QuickExitRequested but returns false, so altX is returned once and the
  // next call answers Esc without reading.
  EXPECT_EQ(WaitKey(nullptr, 0, 0), altX);       // confirmed quick exit
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::kEsc);
}

TEST_F(WaitKeyTest, AGlobalKeyIsNotHandledAgainWhileItsHandlerRuns) {
  const platform::KeyCode altC = 0x2E00;
  platform::KeyCode inner = 0;
  RegisterGlobalKey(altC, [&](platform::KeyCode) {
    inner = WaitKey(nullptr, 0, 0);
    return true;
  });
  keys.Keys({altC, altC, 'q'});
  EXPECT_EQ(WaitKey(nullptr, 0, 0), 'q');
  // The nested WaitKey inside the handler returns the second altC unhandled, since that key's
  // handler is already running; the outer call goes on to 'q'.
  EXPECT_EQ(inner, altC);
}

TEST_F(WaitKeyTest, StatusClockIsRedrawnWhileWaiting) {
  std::string clock = "Mem: 640k 9:05 am";
  SetStatusClockSource([&] { return clock; });
  keys.Then([&] {
        // The clock text is drawn from column 61 of row 24 in the STATUS colour, and an idle tick
        // redraws it with the new value.
        EXPECT_EQ(screen.RowText(24).substr(61), "Mem: 640k 9:05 am  ");
        EXPECT_EQ(screen.Get(24, 61).attr, TheSettings.colours.STATUS);
        clock = "Mem: 640k 9:06 am";
      })
      .Idle()
      .Then([&] { EXPECT_EQ(screen.RowText(24).substr(61), "Mem: 640k 9:06 am  "); })
      .Key('k');
  EXPECT_EQ(WaitKey(nullptr, 0, 0), 'k');
}

TEST_F(WaitKeyTest, ShowStatusTextPadsToTheClock) {
  ShowStatusText(0, " ORVO Version 2.1a");
  // ShowStatusText pads with spaces up to column 61, where the clock begins.
  EXPECT_EQ(screen.RowText(24).substr(0, 61), std::string(" ORVO Version 2.1a") + std::string(43, ' '));
  EXPECT_EQ(screen.RowText(24).substr(61, 17), "Mem: 640k 9:05 am");
}

TEST_F(WaitKeyTest, CtrlHomeLooksUnderTheWindowAndItsCompanion) {
  Window header;
  Window panel;
  ASSERT_TRUE(panel.Open(5, 5, 5, 20, 0x1E, kSingleFrame, 0x1F, "", 0x1F));
  ASSERT_TRUE(header.Open(1, 5, 2, 20, 0x2E, kSingleFrame, 0x1F, "", 0x1F));
  ScreenWindow().WriteText(6, 8, "under", 0x07);
  keys.Key(key::kCtrlHome)
      .Then([&] {
        EXPECT_NE(screen.Find("under").first, -1);
        EXPECT_EQ(screen.Get(1, 5).attr, 0x07);  // the header is hidden too
      })
      .Key('x');
  // The header becomes the panel's companion before the wait, so Ctrl-Home hides both.
  SetCompanionWindow(&header);
  // Ctrl-Home shows what lies under both windows until 'x'; the key is still returned, and
  // afterwards both are back with the header on top.
  EXPECT_EQ(WaitKey(&panel, 0, 0), key::kCtrlHome);
  EXPECT_EQ(screen.Find("under").first, -1);
  EXPECT_EQ(TopWindow(), &header);
  header.Close();
  panel.Close();
}

TEST_F(WaitKeyTest, CtrlEndAndAltWShowTheirWindowsAndConsumeTheKey) {
  keys.Key(key::kCtrlEnd)
      .Then([&] {
        auto [row, col] = Where("This window intentionally left blank");
        EXPECT_EQ(row, 2);
        // Ctrl-End shows its window at row 2, with the text centred in the 40 columns from column
        // 20; Space closes it.
        EXPECT_EQ(col, 20 + (40 - 36) / 2);
      })
      .Key(' ')
      .Key(0x1100)  // Alt-W
      .Then([&] {
        auto [row, col] = Where("This version (" + std::string(kProgramVersion) + ")");
        EXPECT_EQ(std::string(kProgramVersion), "2.1a");
        // Alt-W shows the version window, its text at row 22 in attribute 0x70; Enter closes it.
        EXPECT_EQ(row, 25 - 6 + 3);
        EXPECT_EQ(screen.Get(row, col).attr, 0x70);
      })
      .Key(key::kEnter)
      .Key('r');
  // Ctrl-End, Alt-W and their closing keys are all consumed, so the first key returned is 'r'.
  EXPECT_EQ(WaitKey(nullptr, 0, 0), 'r');
}

}  // namespace
}  // namespace ui
