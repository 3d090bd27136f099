/*
 * Plays the loaded message's lines as ANSI art on a full-screen window. Each character goes
 * through the ANSI interpreter or is printed directly, with an optional delay after each. Keys
 * typed between lines can stop play or remove the delay.
 */
#include "reading/ansi_animate.h"

#include "qwk/message_text.h"
#include "ui/ansi.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace reading {

namespace {

constexpr ui::Attr kPlainAttr = 0x07;
constexpr int kPressAnyKeyCol = 63;

// A key typed while playing: false when it stops the animation.
bool KeepPlaying(int& delayMs) {
  // Without a bound keyboard nothing can stop play.
  if (!ui::KeyboardBound()) return true;
  platform::Keyboard& keyboard = ui::TheKeyboard();
  // Drains every pending event and skips non-key events. Space stops play. A or a with a code
  // below 0x100 (not an extended key) sets the caller's delay to 0 for the rest of the play.
  while (keyboard.Pending()) {
    const platform::InputEvent event = keyboard.Read(0);
    if (event.kind != platform::InputEvent::Kind::Key) continue;
    if (event.key == ' ') return false;
    if (ui::UpperChar(static_cast<char>(event.key & 0xFF)) == 'A' && event.key < 0x100) delayMs = 0;
  }
  return true;
}

void PlayLine(const std::string& line, char substitute, int delayMs, ui::Window& screen) {
  for (char ch : line) {
    // Each occurrence of the detected substitute character is played as ESC.
    if (ch == substitute) ch = '\x1B';
    // Characters the ANSI interpreter does not take are put on the screen directly.
    if (!ui::AnsiWrite(ch, screen)) screen.PutChar(static_cast<uint8_t>(ch), ui::CurrentTextAttr, true);
    if (delayMs > 0) ui::Delay(delayMs);
  }
  // CR LF after every line starts the next line at column 0 of the next row.
  screen.PutChar('\r', ui::CurrentTextAttr, false);
  screen.PutChar('\n', ui::CurrentTextAttr, false);
}

}  // namespace

void AnsiAnimate(int delayMs) {
  const char substitute = qwk::DetectEscapeCharacter();
  ui::AnsiScreenWindow place;
  if (!place.Open(ui::ScreenRows(), kPlainAttr)) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  ui::Window& screen = place.screen;
  ui::AnsiReset();
  ui::CurrentTextAttr = kPlainAttr;
  screen.ShowCursorAt(0, 0);
  bool stopped = false;
  const std::vector<std::string> lines = qwk::LoadedLinesInCp437();
  for (size_t i = 0; i < lines.size() && !stopped; ++i) {
    const std::string line = ui::TrimRight(lines[i]);
    // Lines are compared after trimming, so "---" with trailing blanks also ends play.
    if (line == "---") break;
    PlayLine(line, substitute, delayMs, screen);
    stopped = !KeepPlaying(delayMs);
  }
  // The key wait is skipped when space stopped play.
  if (!stopped) {
    screen.WriteText(ui::ScreenRows() - 1, kPressAnyKeyCol, "Press any key...",
                     ui::TheSettings.colours.WINDOW);
    ui::WaitKey(&screen, 0, 0);
    ui::WaitForMouseRelease();
  }
}

}  // namespace reading
