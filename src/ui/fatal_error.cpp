#include "ui/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/cp437.h"
#include "platform/terminal_session.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace {

constexpr uint8_t kFatalMessageAttr = 0x8F;
constexpr uint8_t kFatalPromptAttr = 0x0F;
constexpr const char* kPressAnyKey = ">>> Press any key to exit...";

std::function<void(int)> processExit;
std::function<void(const std::string&)> messagePrinter;
std::function<void()> exitAction;

void PrintLine(const std::string& line) {
  if (messagePrinter) {
    messagePrinter(line);
  } else {
    // The line is screen text; the terminal it goes to takes UTF-8 in a UTF-8 locale.
    const std::string shown = platform::LocaleIsUtf8() ? platform::Cp437TextToUtf8(line) : line;
    std::fprintf(stderr, "%s\n", shown.c_str());
  }
}

// Writes a full-width line of the screen, as text output at the bottom would appear.
void WriteScreenLine(platform::Screen& screen, int row, const std::string& text, uint8_t attr) {
  for (int col = 0; col < screen.Columns(); ++col) {
    bool inText = col < static_cast<int>(text.size());
    const uint8_t ch = inText ? static_cast<uint8_t>(text[static_cast<size_t>(col)]) : ' ';
    screen.Put(row, col, {platform::Cp437ToUnicode(ch), inText ? attr : uint8_t{0x07}});
  }
}

bool AnyKeyOrButton(const platform::InputEvent& event) {
  return event.kind == platform::InputEvent::Kind::Key ||
         (event.kind == platform::InputEvent::Kind::Mouse &&
          event.mouse.kind == platform::MouseEvent::Kind::Press);
}

void ShowOnScreenAndWait(const std::string& line) {
  platform::Screen& screen = ManagedScreen();
  int last = ScreenRows() - 1;
  WriteScreenLine(screen, last - 1, line, kFatalMessageAttr);
  WriteScreenLine(screen, last, kPressAnyKey, kFatalPromptAttr);
  screen.SetCursor(last, static_cast<int>(std::string(kPressAnyKey).size()));
  screen.SetCursorShape(NormalCursorShape());
  screen.Flush();
  if (KeyboardBound()) {
    while (!AnyKeyOrButton(TheKeyboard().Read(-1))) {
    }
  }
  screen.Suspend();
}

constexpr size_t kMemoryReserve = 256 * 1024;
char* memoryReserve = nullptr;

void OnOutOfMemory() {
  delete[] memoryReserve;
  memoryReserve = nullptr;
  std::set_new_handler(nullptr);  // failing again throws instead of coming back here
  FatalError(kOutOfMemory);
  throw std::bad_alloc();  // reached only when a test replaced the process exit
}

}  // namespace

void InstallOutOfMemoryHandler() {
  if (memoryReserve == nullptr) memoryReserve = new char[kMemoryReserve];
  std::set_new_handler(OnOutOfMemory);
}

void FatalError(const std::string& message) {
  std::string line = ">>> " + message + " <<<";
  if (WindowManagerRunning()) ShowOnScreenAndWait(line);
  PrintLine(line);
  ExitProgram(1);
}

void* AllocOrDie(size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) FatalError(kOutOfMemory);
  return block;
}

void ExitProgram(int code) {
  if (exitAction) exitAction();
  // After a failure the terminal has been handed back already; the platform restores the
  // cursor on every exit path.
  if (WindowManagerRunning() && code == 0) {
    platform::Screen& screen = ManagedScreen();
    for (int row = 0; row < ScreenRows(); ++row) {
      for (int col = 0; col < ScreenColumns(); ++col) screen.Put(row, col, {});
    }
    screen.SetCursor(0, 0);
    screen.SetCursorShape(NormalCursorShape());
    screen.Flush();
  }
  if (processExit) {
    processExit(code);
  } else {
    std::exit(code);
  }
}

void SetProcessExit(std::function<void(int)> exitProcess) { processExit = std::move(exitProcess); }

void SetFatalMessagePrinter(std::function<void(const std::string&)> printLine) {
  messagePrinter = std::move(printLine);
}

void SetExitAction(std::function<void()> action) { exitAction = std::move(action); }

}  // namespace ui
