// Cost of the terminal backend's hot paths: turning frames into bytes and decoding input.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/frame_writer.h"
#include "platform/key_decoder.h"

namespace {

using platform::Cell;
constexpr int kRows = 50;
constexpr int kScreenColumns = platform::kMinScreenColumns;

std::vector<Cell> TextFrame(int variant) {
  std::vector<Cell> frame(kRows * kScreenColumns);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = {static_cast<uint8_t>(0x20 + (i * 7 + variant) % 0xDF), static_cast<uint8_t>(0x17 + (i / 13) % 3)};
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
