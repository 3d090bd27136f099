// Pick lists behind entry fields: the SAVELIST.QX list of the Save to, Print to and View
// fields, and any loaded list, standing in as empty before the lists are loaded.
#pragma once
#include <string>

#include "reading/pick_lists.h"
#include "ui/pick_list_field.h"

namespace reading {

// The loaded pick list, or an empty list while the pick lists are not loaded.
ui::PickListSource& PickListOrEmpty(PickListId id);

// The loaded SAVELIST.QX, or an empty list while the pick lists are not loaded.
ui::PickListSource& SavePickList();

inline constexpr ui::PickListPlacement kSaveListPlacement{11, 24, 10, 50};
inline constexpr const char* kSaveListTitle = " Save Files ";

// The path field of the Save to, Print to and View windows (row 1 from col, the first
// typed character replacing the text), with SAVELIST.QX behind it. Returns the key that
// ended the field.
platform::KeyCode EditSaveListPath(ui::Window& window, int col, std::string& path, int maxLen,
                                   int helpTopic);

}  // namespace reading
