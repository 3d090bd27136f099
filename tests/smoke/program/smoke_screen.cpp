// Small program for the terminal smoke test: opens a framed panel through the window
// manager, with CP437 shades and blocks and a UTF-8 line, and shows the code of every key it receives
// and how many resizes it saw. 'm' shows a message box over it; 'q' ends it.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"
#include "ui/message_box.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace {

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

int RunPanel(platform::Keyboard& keyboard) {
  ui::PanelWindow panel;
  if (!panel.Open(2, 10, 11, 50, 0x1F, ui::kDoubleFrame, 0x1F, " Smoke ", 0x1E, 0, 0, 0)) return 1;
  panel.WriteText(1, 1, std::string(10, '\xB1') + " \xFE shades and blocks", 0x1F);
  panel.WriteText(3, 1, "Last key:", 0x1F);
  panel.WriteText(5, 1, "Press m for a message, q to quit", 0x17);
  panel.WriteText(7, 1, "pid " + std::to_string(getpid()), 0x17);
  panel.WriteText(9, 1, "café 日本 e\u0301", 0x1F, ui::TextEncoding::kUtf8);
  panel.WriteText(9, 20, "|end", 0x1F);
  std::string history;
  int resizes = 0;
  for (;;) {
    panel.ShowCursorAt(3, 11);
    ui::FlushScreen();
    platform::InputEvent event = keyboard.Read(-1);
    if (event.kind == platform::InputEvent::Kind::Resize) {
      panel.WriteText(8, 1, "resizes: " + std::to_string(++resizes), 0x1F);
      continue;
    }
    if (event.kind != platform::InputEvent::Kind::Key) continue;
    if (event.key == 'q') return 0;
    if (event.key == 'm') ui::ShowMessage("A message box over the panel", " Smoke ", 0x4F);
    panel.WriteText(3, 11, Hex(event.key), 0x1F);
    history += Hex(event.key) + " ";
    if (history.size() > 70) history.erase(0, history.size() - 70);
    ui::ScreenWindow().WriteText(16, 0, history, 0x07);
  }
}

}  // namespace

int main() {
  std::unique_ptr<platform::Screen> screen = platform::OpenTerminalScreen();
  std::unique_ptr<platform::Keyboard> keyboard = screen ? platform::OpenTerminalKeyboard() : nullptr;
  if (!screen || !keyboard) {
    std::fputs("no terminal\n", stderr);
    return 1;
  }
  std::string message;
  if (!ui::StartWindowManager(*screen, message, keyboard.get())) {
    screen.reset();
    std::puts(message.c_str());
    return ui::kStartFailureExitCode;
  }
  ui::BindKeyboard(keyboard.get());
  keyboard->EnableMouse(true);
  return RunPanel(*keyboard);
}
