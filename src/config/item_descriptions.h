// The one-line descriptions of the configuration window's items, kept scrambled in the
// program: a table of a 16-bit count, a 16-bit offset per text and the texts as
// length-prefixed strings, each scrambled with ui::ScrambleBytes keyed by its index.
#pragma once
#include <string>

namespace config {

// Texts 0-64 describe the items of those numbers; text 65 is shared by the function keys
// (items 65-71); the texts after it describe the items after those.
inline constexpr int kDescriptionCount = 68;
inline constexpr int kFunctionKeyDescription = 65;

// The plain description of an item number (0 to kItemCount-1); empty for any other number.
std::string ItemDescription(int itemNumber);

}  // namespace config
