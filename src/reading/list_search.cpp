#include "reading/list_search.h"

#include "ui/text_utilities.h"

namespace reading {

int FindInList(const ListSource& items, int from, const std::string& findText, bool forward) {
  const int count = items.Count();
  if (findText.empty() || count == 0) return -1;
  const int direction = forward ? 1 : count - 1;
  for (int step = 1; step <= count; ++step) {
    const int index = (from + direction * step) % count;
    if (items.Selectable(index) &&
        ui::UpperCase(items.Text(index)).find(findText) != std::string::npos) {
      return index;
    }
  }
  return -1;
}

}  // namespace reading
