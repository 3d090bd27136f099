// The file viewer's search over its screen lines: a miss (the whole indexed text read)
// on one long line, where every screen line is part of the same file line, and on many
// ordinary lines; and walking every hit with N on a long line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "reading/line_index.h"
#include "reading/viewer_search.h"

namespace {

constexpr ui::Attr kTextAttr = 0x07;

struct IndexedText {
  explicit IndexedText(std::string contents)
      : text(std::move(contents)),
        index(reading::BuildLineIndex(text, kTextAttr, reading::kMaxViewerLines)) {}
  reading::ViewText text;
  std::vector<reading::LineStart> index;
};

std::string Words(size_t length) {
  std::string text;
  while (text.size() < length) text += "lorem ipsum dolor sit amet ";
  text.resize(length);
  return text;
}

void BM_MissOnOneLongLine(benchmark::State& state) {
  const IndexedText indexed(Words(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        reading::FindScreenLine(indexed.text, indexed.index, "NOT THERE", 0, 1));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The largest size is the most of a file the viewer reads; only its first 10,000 screen
// lines are indexed and searched.
BENCHMARK(BM_MissOnOneLongLine)
    ->Arg(40 << 10)
    ->Arg(400 << 10)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_MissOnManyLines(benchmark::State& state) {
  std::string contents;
  for (int i = 0; i < reading::kMaxViewerLines; ++i) contents += Words(78) + "\r\n";
  const IndexedText indexed(contents);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        reading::FindScreenLine(indexed.text, indexed.index, "NOT THERE", 0, 1));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contents.size()));
}
BENCHMARK(BM_MissOnManyLines)->Unit(benchmark::kMillisecond);

// N from the top to the end: one hit every 800 bytes of a 400 KB line.
void BM_EveryHitWithNOnALongLine(benchmark::State& state) {
  std::string contents = Words(400 << 10);
  for (size_t at = 400; at + 6 < contents.size(); at += 800) contents.replace(at, 6, "NEEDLE");
  const IndexedText indexed(contents);
  for (auto _ : state) {
    int hits = 0;
    for (int line = reading::FindScreenLine(indexed.text, indexed.index, "NEEDLE", 0, 1);
         line >= 0; line = reading::FindScreenLine(indexed.text, indexed.index, "NEEDLE", line + 1, 1)) {
      ++hits;
    }
    state.counters["hits"] = hits;
  }
}
BENCHMARK(BM_EveryHitWithNOnALongLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
