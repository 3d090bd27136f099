// Costs of the window manager's hot paths on the in-memory screen: writing text into a
// partly covered window, opening and closing a dialog, and showing an ANSI screen.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/memory_screen.h"
#include "ui/ansi.h"
#include "ui/window.h"

namespace {

// Starts the window manager on a 50-row in-memory screen for one benchmark's scope. The screen
// member is built before the constructor body runs, so it exists when it is handed to
// StartWindowManager. The destructor body stops the manager before the screen member is destroyed.
struct RunningManager {
  RunningManager() {
    std::string message;
    ui::StartWindowManager(screen, message);
  }
  ~RunningManager() { ui::StopWindowManager(); }
  platform::MemoryScreen screen{50};
};

// Three framed windows overlap the full-screen page, so each of the 50 rows written per iteration
// crosses both covered and uncovered cells. Items processed counts rows, 50 per iteration.
void BM_WriteFullScreenUnderThreeWindows(benchmark::State& state) {
  RunningManager manager;
  ui::Window page, a, b, c;
  page.Open(0, 0, 50, 80, 0x07, ui::kNoFrame, 0x07, "", 0x07);
  a.Open(5, 5, 10, 30, 0x1F, ui::kSingleFrame, 0x1F, " A ", 0x1E);
  b.Open(20, 40, 10, 30, 0x1F, ui::kDoubleFrame, 0x1F, " B ", 0x1E);
  c.Open(30, 10, 5, 60, 0x1F, ui::kSingleFrame, 0x1F, " C ", 0x1E);
  const std::string line(80, 'x');
  for (auto _ : state) {
    for (int row = 0; row < 50; ++row) page.WriteText(row, 0, line, 0x07);
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_WriteFullScreenUnderThreeWindows);

void BM_OpenAndCloseDialogWithBarsAndLabels(benchmark::State& state) {
  RunningManager manager;
  ui::Window page;
  page.Open(0, 0, 50, 80, 0x07, ui::kNoFrame, 0x07, "", 0x07);
  // Each iteration builds, labels, sets the thumb of and closes a fresh panel over the same page,
  // so the timing covers the whole dialog cycle.
  for (auto _ : state) {
    ui::PanelWindow dialog;
    dialog.Open(10, 10, 20, 58, 0x1F, ui::kDoubleFrame, 0x1F, " Dialog ", 0x1E, 0, 0x13, 0x13);
    dialog.AddFrameLabel(" F1 Help ", 0x4F, ui::FrameLabel::kBottomCentre);
    dialog.SetVerticalThumb(10, 100);
    dialog.Close();
  }
}
BENCHMARK(BM_OpenAndCloseDialogWithBarsAndLabels);

void BM_AnsiWelcomeScreen(benchmark::State& state) {
  RunningManager manager;
  ui::Window window;
  window.Open(1, 1, 48, 78, 0x07, ui::kSingleFrame, 0x07, "", 0x07);
  // Builds 40 rows. Each row has a cursor move, bold with foreground 3x where x is row % 8, a blue
  // background, 60 copies of one of the bytes 0xB0 to 0xB2, and a reset. For example, row 9 gives
  // "\x1b[9;1H\x1b[1;31;44m".
  std::string screen = "\x1b[2J";
  for (int row = 1; row <= 40; ++row) {
    screen += "\x1b[" + std::to_string(row) + ";1H\x1b[1;3" + std::to_string(row % 8) + ";44m";
    screen += std::string(60, static_cast<char>(0xB0 + row % 3)) + "\x1b[0m\r\n";
  }
  // AnsiReset before each show makes every iteration start from the same parser state. Bytes
  // processed is the text's length once per iteration.
  for (auto _ : state) {
    ui::AnsiReset();
    ui::AnsiShow(screen, window);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(screen.size()));
}
BENCHMARK(BM_AnsiWelcomeScreen);

}  // namespace

BENCHMARK_MAIN();
