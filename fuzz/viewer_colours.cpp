// A text file as the file viewer shows it: split into lines, each rendered into screen
// rows with its ANSI and @-colour codes, from a start colour given by the first byte.
#include "fuzz_support.h"
#include "reading/colour_line.h"
#include "reading/line_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ui::Attr startAttr = data[0];
  reading::ViewText text{std::string(fuzz::Bytes(data + 1, size - 1))};
  std::vector<reading::LineStart> starts = reading::BuildLineIndex(text, startAttr, reading::kMaxViewerLines);
  for (const reading::LineStart& start : starts) {
    reading::RenderColourLine(text.LineFrom(start.position), start.attr);
  }
  return 0;
}
