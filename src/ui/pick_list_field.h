// An entry field backed by a pick list: F2 (or a click on the field) opens the list's
// editor to pick an entry, and Space as the first key cycles through the entries.
#pragma once
#include <functional>
#include <string>

#include "platform/keys.h"

namespace ui {

class Window;

// Where the pick-list window opens: interior row and column, height and width.
struct PickListPlacement {
  int row = 0;
  int col = 0;
  int height = 0;
  int width = 0;
};

// What an entry field needs of a pick list; the pick lists implement it.
class PickListSource {
 public:
  virtual ~PickListSource() = default;
  virtual int Count() const = 0;
  virtual std::string Entry(int index) const = 0;  // 0-based
  // The current entry (0-based), moved by picking and cycling.
  virtual int Position() const = 0;
  virtual void SetPosition(int index) = 0;
  // Shows the pick-list editor positioned for fieldText; true with the entry chosen.
  virtual bool Pick(const std::string& fieldText, const PickListPlacement& placement,
                    const std::string& title, std::string& chosen) = 0;
};

// Expands the text macros of a picked entry; installed by the macro module (identity
// until then).
using MacroExpander = std::function<std::string(const std::string&)>;
void SetPickListMacroExpander(MacroExpander expander);
// The text with its macros expanded by the installed expander (unchanged without one).
std::string ExpandPickListMacros(const std::string& text);

// EditString with kReturnSpace added and the pick list behind F2 and Space. An entry
// taken from the list replaces the text (expanded unless kPickAsStored), cut to maxLen,
// and the next typed character replaces it again. Returns the key that ended the field.
// A width above 0 shows that many columns, the text scrolling sideways within them.
platform::KeyCode EditWithPickList(Window& window, int row, int col, std::string& text, int maxLen,
                                   int flags, int helpTopic, PickListSource& list,
                                   const PickListPlacement& placement, const std::string& title,
                                   int width = 0);

}  // namespace ui
