/*
 * These tests check how ApplySettings carries ui::TheSettings into the globals the rest of the
 * program reads: the scroll-bar attribute and mouse use, the explode delay, the tear line and
 * identification marks, the terminal's plain background and the print command. Each test resets
 * TheSettings to its defaults, sets a few fields, calls ApplySettings and reads the globals back.
 */
#include "config/apply_settings.h"

#include <gtest/gtest.h>

#include "config/tagline_marks.h"
#include "platform/colour.h"
#include "platform/files.h"
#include "platform/scripted_keyboard.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace config {
namespace {

// One row of the scroll-bar table: whether the keyboard reports a mouse, the MOUSE and SCROLLBARS
// settings, and the ScrollBarAttr expected afterwards.
struct ScrollBarCase {
  bool mousePresent;
  bool mouseSetting;
  bool scrollBarsSetting;
  ui::Attr expected;
};

TEST(ApplySettings, ScrollBarsNeedAMouseInUseOrTheSetting) {
  // Bars take the SCROLL colour when a mouse is present and MOUSE is on, or when SCROLLBARS is on;
  // otherwise the attribute becomes 0.
  const ScrollBarCase cases[] = {
      {true, true, false, 0x17},
      {true, false, false, 0x00},  // MOUSE off: the mouse counts as absent
      {false, true, false, 0x00},
      {false, false, true, 0x17},
  };
  for (const ScrollBarCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mousePresent << c.mouseSetting << c.scrollBarsSetting);
    platform::ScriptedKeyboard keyboard;
    keyboard.SetMousePresent(c.mousePresent);
    ui::TheSettings = ui::Settings();
    ui::TheSettings.colours.SCROLL = 0x17;
    ui::TheSettings.MOUSE = c.mouseSetting;
    ui::TheSettings.SCROLLBARS = c.scrollBarsSetting;
    // No case expects this value, so a case passes only if ApplySettings wrote ScrollBarAttr.
    ui::ScrollBarAttr = 0x55;
    ui::BindKeyboard(&keyboard);
    ApplySettings();
    ui::ResetKeyInput();
    EXPECT_EQ(ui::ScrollBarAttr, c.expected);
    // Mouse use follows the MOUSE setting alone, whether or not a mouse is present.
    EXPECT_EQ(keyboard.MouseEnabled(), c.mouseSetting);
  }
}

TEST(ApplySettings, AnimationAndTaglineMarksFollowTheirSettings) {
  ui::TheSettings = ui::Settings();
  ui::TheSettings.STUPID = true;
  ui::TheSettings.FIDOTAGS = true;
  ApplySettings();
  EXPECT_EQ(ui::ExplodeDelay, 10);
  EXPECT_EQ(TearLine, "");
  // id is a reference, so the checks after the second ApplySettings see the text as it was
  // rewritten.
  const std::string& id = IdentificationText;
  ASSERT_LE(id.size(), 22u);
  EXPECT_NE(id.find('.'), std::string::npos);
  // With FIDOTAGS on, the second and second-to-last characters are '*'; with it off, they become
  // another mark character.
  EXPECT_EQ(id[1], '*');
  EXPECT_EQ(id[id.size() - 2], '*');

  ui::TheSettings.STUPID = false;
  ui::TheSettings.FIDOTAGS = false;
  ApplySettings();
  EXPECT_EQ(ui::ExplodeDelay, 0);
  EXPECT_EQ(TearLine, "---");
  EXPECT_EQ(id[1], '\xFE');
  EXPECT_EQ(id[id.size() - 2], '\xFE');
}

TEST(ApplySettings, TheWindowColourIsThePlainBackgroundOfTheTerminal) {
  ui::TheSettings = ui::Settings();
  ui::TheSettings.colours.WINDOW = 0x1E;
  ApplySettings();
  // PlainBackground is the background half of the WINDOW colour: 0x1E gives 1 and 0x0F gives 0.
  EXPECT_EQ(platform::PlainBackground(), 1);
  ui::TheSettings.colours.WINDOW = 0x0F;
  ApplySettings();
  EXPECT_EQ(platform::PlainBackground(), 0);
}

TEST(ApplySettings, PrintingUsesThePrintCommandSetting) {
  EXPECT_EQ(ui::Settings().PRINTCOMMAND, "lpr");
  ui::TheSettings = ui::Settings();
  ui::TheSettings.PRINTCOMMAND = "lp -d office";
  ApplySettings();
  EXPECT_EQ(platform::PrintCommand, "lp -d office");
  ui::TheSettings = ui::Settings();
  // Going back to the default settings puts the default lpr back into PrintCommand.
  ApplySettings();
  EXPECT_EQ(platform::PrintCommand, "lpr");
}

}  // namespace
}  // namespace config
