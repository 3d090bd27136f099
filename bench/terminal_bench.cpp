// Cost of the terminal backend's hot paths: turning frames into bytes and decoding input;
// and of drawing the message window on the largest screen (300x100).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/memory_screen.h"
#include "qwk/message_text.h"
#include "reading/message_pager.h"
#include "reading/quote_colours.h"
#include "ui/settings.h"

namespace {

using platform::Cell;
constexpr int kRows = 50;
constexpr int kScreenColumns = platform::kMinScreenColumns;

std::vector<Cell> TextFrame(int variant) {
  std::vector<Cell> frame(kRows * kScreenColumns);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = {platform::Cp437ToUnicode(static_cast<uint8_t>(0x20 + (i * 7 + variant) % 0xDF)),
                static_cast<uint8_t>(0x17 + (i / 13) % 3)};
  }
  return frame;
}

// Every cell differs: a full repaint, as after a resize.
void BM_RenderFullRepaint(benchmark::State& state) {
  std::vector<Cell> frame = TextFrame(0);
  platform::FrameWriter writer(kRows, kScreenColumns, {});
  for (auto _ : state) {
    writer.Invalidate();
    benchmark::DoNotOptimize(writer.Render(frame, {}));
  }
}
BENCHMARK(BM_RenderFullRepaint);

// A list scrolled by a line: every row changes (two frames alternate).
void BM_RenderScroll(benchmark::State& state) {
  std::vector<Cell> frames[2] = {TextFrame(0), TextFrame(kScreenColumns)};
  platform::FrameWriter writer(kRows, kScreenColumns, {});
  int which = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(writer.Render(frames[which], {}));
    which ^= 1;
  }
}
BENCHMARK(BM_RenderScroll);

// A highlight bar moving in a menu: two rows change.
void BM_RenderMovingBar(benchmark::State& state) {
  std::vector<Cell> frame = TextFrame(0);
  platform::FrameWriter writer(kRows, kScreenColumns, {});
  writer.Render(frame, {});
  int row = 0;
  for (auto _ : state) {
    for (int col = 10; col < 60; ++col) frame[row * kScreenColumns + col].attr ^= 0x70;
    row = (row + 1) % kRows;
    for (int col = 10; col < 60; ++col) frame[row * kScreenColumns + col].attr ^= 0x70;
    benchmark::DoNotOptimize(writer.Render(frame, {row, 10, platform::kCursorNormal}));
  }
}
BENCHMARK(BM_RenderMovingBar);

// Every cell of the largest screen differs: a full repaint at 300x100.
void BM_RenderFullRepaint300x100(benchmark::State& state) {
  constexpr int kRowsWide = platform::kMaxScreenRows;
  constexpr int kColumnsWide = platform::kMaxScreenColumns;
  std::vector<Cell> frame(kRowsWide * kColumnsWide);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = {platform::Cp437ToUnicode(static_cast<uint8_t>(0x20 + (i * 7) % 0xDF)), 0x17};
  }
  platform::FrameWriter writer(kRowsWide, kColumnsWide, {});
  for (auto _ : state) {
    writer.Invalidate();
    benchmark::DoNotOptimize(writer.Render(frame, {}));
  }
}
BENCHMARK(BM_RenderFullRepaint300x100);

// The message window at 300x100 on a message of 900-character lines: redrawing the text
// rows (a scroll), and laying the text out again with the header (a new message).
class WideMessageWindow {
 public:
  WideMessageWindow() {
    std::string message;
    ui::StartWindowManager(screen_, message);
    ui::ApplyColourDefaults(ui::TheSettings.colours, true);
    std::string text;
    for (int line = 0; line < 200; ++line) {
      std::string words;
      for (int i = 0; words.size() < 900; ++i) words += "word" + std::to_string(line * 100 + i) + " ";
      text += (line % 5 == 0 ? "> " : "") + words + "\xE3";
    }
    qwk::SplitMessageText(text);
    reading::OpenMessageView(view_);
    LayOut();
  }
  // What a new message costs besides its header: quote colours, rows and drawing.
  void LayOut() {
    reading::QuoteColours();
    view_.rows = reading::MessageRows(view_.text.Width());
    reading::DrawMessageText(view_);
  }
  ~WideMessageWindow() {
    reading::CloseMessageView(view_);
    ui::StopWindowManager();
  }
  reading::MessageView& View() { return view_; }

 private:
  platform::MemoryScreen screen_{platform::kMaxScreenRows, platform::kMaxScreenColumns};
  reading::MessageView view_;
};

void BM_MessageWindowRedraw300x100(benchmark::State& state) {
  WideMessageWindow window;
  int top = 0;
  for (auto _ : state) {
    window.View().topLine = top;
    top ^= 1;
    reading::DrawMessageText(window.View());
    ui::FlushScreen();
  }
}
BENCHMARK(BM_MessageWindowRedraw300x100);

void BM_MessageWindowNewMessage300x100(benchmark::State& state) {
  WideMessageWindow window;
  for (auto _ : state) {
    window.LayOut();
    ui::FlushScreen();
  }
}
BENCHMARK(BM_MessageWindowNewMessage300x100);

// A pasted paragraph mixed with cursor keys and mouse reports.
void BM_DecodeInput(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += "Typed text \xc3\xa9\xe2\x94\x80 \x1b[A\x1b[1;5C\x1b[<0;12;5M\x1b[<0;12;5m";
  for (auto _ : state) {
    std::string_view rest = input;
    while (!rest.empty()) {
      platform::DecodedInput d = platform::DecodeInput(rest, false);
      benchmark::DoNotOptimize(d);
      rest.remove_prefix(d.used);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_DecodeInput);

}  // namespace

BENCHMARK_MAIN();
