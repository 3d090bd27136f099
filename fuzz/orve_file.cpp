// A text file loaded into ORVE's edit window: split into lines, long lines wrapped, and
// inserted into an existing text at a line chosen by the first byte, read as UTF-8 or
// CP437 as that byte also says.
#include "editor/text_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), true);
  if (size == 0) return 0;
  fuzz::WriteFile("TEXT.TXT", fuzz::Bytes(data + 1, size - 1));
  editor::EditShared shared;
  editor::EditWindow window;
  window.Shared = &shared;
  window.Height = 20;
  window.Utf8 = data[0] >= 0x80;
  window.Lines = {U"First line", U"", U"Last line"};
  editor::LoadLine(window);
  editor::LoadResult result = editor::LoadFile(window, "TEXT.TXT", data[0] % 5);
  editor::LoadMessage("TEXT.TXT", result);
  editor::StoreLine(window);
  editor::JoinTextLines(window.Lines, editor::kDosLineEnd, window.Utf8);
  return 0;
}
