// Small program for the terminal smoke test: draws a double frame with CP437 glyphs and
// shows the code of every key it receives. 'q' ends it.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"

namespace {

void Text(platform::Screen& screen, int row, int col, const std::string& text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i) {
    screen.Put(row, col + static_cast<int>(i), {static_cast<uint8_t>(text[i]), attr});
  }
}

void DrawFrame(platform::Screen& screen, int top, int left, int height, int width, uint8_t attr) {
  int bottom = top + height - 1;
  int right = left + width - 1;
  for (int col = left + 1; col < right; ++col) {
    screen.Put(top, col, {0xCD, attr});
    screen.Put(bottom, col, {0xCD, attr});
  }
  for (int row = top + 1; row < bottom; ++row) {
    screen.Put(row, left, {0xBA, attr});
    screen.Put(row, right, {0xBA, attr});
    for (int col = left + 1; col < right; ++col) screen.Put(row, col, {' ', attr});
  }
  screen.Put(top, left, {0xC9, attr});
  screen.Put(top, right, {0xBB, attr});
  screen.Put(bottom, left, {0xC8, attr});
  screen.Put(bottom, right, {0xBC, attr});
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

}  // namespace

int main() {
  std::unique_ptr<platform::Screen> screen = platform::OpenTerminalScreen();
  if (!screen) {
    std::fputs("no terminal\n", stderr);
    return 1;
  }
  std::unique_ptr<platform::Keyboard> keyboard = platform::OpenTerminalKeyboard();
  keyboard->EnableMouse(true);
  DrawFrame(*screen, 2, 10, 9, 50, 0x1F);
  Text(*screen, 2, 30, " Smoke ", 0x1E);
  Text(*screen, 4, 12, std::string(10, '\xB1') + " \xFE shades and blocks", 0x1F);
  Text(*screen, 6, 12, "Last key:", 0x1F);
  Text(*screen, 8, 12, "Press q to quit", 0x17);
  Text(*screen, 14, 0, "pid " + std::to_string(getpid()) + " ", 0x07);
  screen->SetCursor(6, 22);
  std::string history;
  for (;;) {
    screen->Flush();
    platform::InputEvent event = keyboard->Read(-1);
    if (event.kind != platform::InputEvent::Kind::Key) continue;
    if (event.key == 'q') break;
    Text(*screen, 6, 22, Hex(event.key), 0x1F);
    history += Hex(event.key) + " ";
    if (history.size() > 70) history.erase(0, history.size() - 70);
    Text(*screen, 12, 0, history, 0x07);
  }
  return 0;
}
