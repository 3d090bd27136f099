// Entry fields shared by the reply dialogs: a text with an optional pick list behind F2,
// and a conference number with the conference list behind F2.
#pragma once
#include <cstdint>
#include <string>

#include "platform/keys.h"
#include "reading/pick_lists.h"
#include "ui/pick_list_field.h"
#include "ui/window.h"

namespace replies {

// The pick list of id when the lists are loaded, else nullptr.
ui::PickListSource* LoadedPickList(reading::PickListId id);

struct PickListChoice {
  ui::PickListSource* list = nullptr;  // nullptr: a plain text field
  ui::PickListPlacement placement;
  std::string title;
};

// Edits a text, with list behind F2 when there is one. Returns the key that ended it. A
// width above 0 shows that many columns, a longer text scrolling sideways within them.
platform::KeyCode EditTextField(ui::Window& window, int row, int col, std::string& text, int maxLen, int flags,
                                int helpTopic, const PickListChoice& pick, int width = 0);

// Edits a conference number (0 to the highest conference number) of 5 digits. F2 opens
// the conference list (unless the table is open-ended) positioned on the number, or on
// fallback when no conference has it, and takes the picked conference. Returns the key
// that ended the field (F2 included).
platform::KeyCode EditConferenceField(ui::Window& window, int row, int col, int16_t& conference, int16_t fallback,
                                      int helpTopic);

}  // namespace replies
