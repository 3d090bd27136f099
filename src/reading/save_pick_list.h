// The SAVELIST.QX pick list behind the Save to, Print to and View fields of the viewer.
#pragma once
#include "ui/pick_list_field.h"

namespace reading {

// The loaded SAVELIST.QX, or an empty list while the pick lists are not loaded.
ui::PickListSource& SavePickList();

inline constexpr ui::PickListPlacement kSaveListPlacement{11, 24, 10, 50};
inline constexpr const char* kSaveListTitle = " Save Files ";

}  // namespace reading
