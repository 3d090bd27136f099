/*
 * Runs an entry field in a loop that handles F2 and Space itself and returns any other key that
 * ends the field. F2 asks the list to pick an entry. Space, while the field is still in replace
 * mode, moves the list position and puts that entry in the field. Entries pass through the
 * installed macro expander unless kPickAsStored is set.
 */
#include "ui/pick_list_field.h"

#include <algorithm>

#include "ui/entry_field.h"
#include "ui/text_utilities.h"

namespace ui {

namespace key = platform::key;
using platform::KeyCode;
constexpr KeyCode kF2 = key::F(2);

namespace {

// Stays empty until SetPickListMacroExpander is called, so ExpandPickListMacros returns its text
// unchanged until then.
MacroExpander macroExpander;

std::string Prepared(const std::string& entry, int flags) {
  return (flags & kPickAsStored) != 0 ? entry : ExpandPickListMacros(entry);
}

// The next entry for a Space: on the first Space the current entry is skipped when the
// field holds it already.
int NextCycleEntry(const EntryField& field, const PickListSource& list, bool firstSpace) {
  int count = list.Count();
  int position = list.Position();
  // A position out of range counts as 0. The caller makes sure count is above 0, so the modulo is
  // defined: with count 3 and position 2, the next entry is 0.
  if (position < 0 || position >= count) position = 0;
  if (!firstSpace) return (position + 1) % count;
  bool holdsCurrent = CompareText(*field.text, Prepared(list.Entry(position), field.flags)) == 0;
  return holdsCurrent ? (position + 1) % count : position;
}

}  // namespace

void SetPickListMacroExpander(MacroExpander expander) { macroExpander = std::move(expander); }

std::string ExpandPickListMacros(const std::string& text) {
  return macroExpander ? macroExpander(text) : text;
}

KeyCode EditWithPickList(Window& window, int row, int col, std::string& text, int maxLen, int flags,
                         int helpTopic, PickListSource& list, const PickListPlacement& placement,
                         const std::string& title, int width) {
  EntryField field;
  // kReturnSpace makes EditEntryField hand Space back to this loop instead of typing it.
  StartEntryField(field, window, row, col, text, maxLen, flags | kReturnSpace, helpTopic);
  if (width > 0) field.width = std::min(width, field.maxLen);
  bool firstSpace = true;
  for (;;) {
    KeyCode code = EditEntryField(field);
    if (code == kF2) {
      std::string chosen;
      if (list.Pick(text, placement, title, chosen)) SetEntryFieldText(field, Prepared(chosen, flags));
    } else if (code == ' ' && (field.flags & kReplace) != 0) {
      // With an empty list, Space is typed as an ordinary character.
      if (list.Count() == 0) {
        TypeIntoEntryField(field, ' ');
        continue;
      }
      int next = NextCycleEntry(field, list, firstSpace);
      // Cleared after the first Space, so each later Space always advances.
      firstSpace = false;
      list.SetPosition(next);
      SetEntryFieldText(field, Prepared(list.Entry(next), flags));
    } else {
      return code;
    }
  }
}

}  // namespace ui
