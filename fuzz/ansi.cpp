// Text with ANSI escape sequences shown in a window of the in-memory screen. The first
// byte chooses the window: the whole screen or a small one inside it.
#include "fuzz_support.h"
#include "platform/memory_screen.h"
#include "ui/ansi.h"
#include "ui/window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::MemoryScreen screen(25);
  static const bool ready = [] {
    std::string message;
    return ui::StartWindowManager(screen, message);
  }();
  if (!ready || size == 0) return 0;
  ui::Window window;
  bool small = (data[0] & 1) != 0;
  if (!window.Open(small ? 5 : 1, small ? 10 : 1, small ? 10 : 25, small ? 30 : 80, 0x07, ui::kNoFrame, 0x07, "",
                   0x07)) {
    return 0;
  }
  ui::AnsiReset();
  ui::CurrentTextAttr = 0x07;
  ui::AnsiShow(std::string(fuzz::Bytes(data + 1, size - 1)), window);
  window.Close();
  return 0;
}
