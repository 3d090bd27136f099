/*
 * Copies the settings in ui::TheSettings into the globals that the screen code reads: mouse use,
 * scroll-bar colour, window opening delay, tagline marks, plain background colour and print
 * command. Each call reads the settings as they stand at that moment.
 */
#include "config/apply_settings.h"

#include "config/tagline_marks.h"
#include "platform/files.h"
#include "ui/plain_background.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace config {

namespace {
constexpr int kStupidExplodeDelayMs = 10;
}  // namespace

void ApplySettings() {
  const ui::Settings& settings = ui::TheSettings;
  // Snow checking concerns CGA adapters only; there is none here.
  bool mouse = false;
  if (ui::KeyboardBound()) {
    platform::Keyboard& keyboard = ui::TheKeyboard();
    keyboard.EnableMouse(settings.MOUSE);
    mouse = settings.MOUSE && keyboard.MousePresent();
  }
  // A zero attribute leaves scroll bars off. For example, MOUSE set with no mouse present and
  // SCROLLBARS clear gives 0.
  ui::ScrollBarAttr = (mouse || settings.SCROLLBARS) ? settings.colours.SCROLL : 0;
  ui::ExplodeDelay = settings.STUPID ? kStupidExplodeDelayMs : 0;
  SetTaglineMarks(settings.FIDOTAGS);
  ui::UsePlainBackground(settings.colours.WINDOW);
  platform::PrintCommand = settings.PRINTCOMMAND;
}

}  // namespace config
