// A pick list file loaded (in memory, or the tagline list's file-backed array), its first
// entry deleted and the file saved, which keeps the lines the list could not hold whole,
// then loaded again. The first byte chooses the storage and whether the list is upper-case.
#include <memory>

#include "fuzz_support.h"
#include "reading/pick_list.h"
#include "reading/virtual_tagline_list.h"

namespace {

std::unique_ptr<reading::PickListStorage> Storage(bool taglines) {
  if (!taglines) return std::make_unique<reading::MemoryPickList>();
  auto array = std::make_unique<reading::VirtualTaglineList>();
  if (!array->CreateUnnamed("TAGLINES.$$$")) return std::make_unique<reading::MemoryPickList>();
  return array;
}

void LoadAndClose(bool upperCase, bool taglines, bool deleteFirst) {
  reading::PickList list("LIST.QX", upperCase, Storage(taglines));
  list.Load();
  if (deleteFirst && list.Count() > 0) list.Delete(0);
  list.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), true);
  if (size == 0) return 0;
  bool upperCase = (data[0] & 1) != 0;
  bool taglines = (data[0] & 2) != 0;
  fuzz::WriteFile("LIST.QX", fuzz::Bytes(data + 1, size - 1));
  LoadAndClose(upperCase, taglines, true);
  LoadAndClose(upperCase, taglines, false);
  return 0;
}
