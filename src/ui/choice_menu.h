// The choice menu: a small framed pop-up list of choices ("Yes~No", "ZIP~ARC~LZH~ARJ").
#pragma once
#include <string>

namespace ui {

// Opens the menu with its interior at (row, col) of the screen (moved as little as needed
// to fit on the screen with its frame) and the item of index
// (0-based) highlighted. Enter, Space, '+', '=' and F10 choose the highlighted item, a
// letter the next item starting with it, a click on the highlighted item chooses it and
// on another highlights it; Esc leaves. index follows the highlight in every case. True
// when a choice was made.
bool ChoiceMenu(int row, int col, const std::string& title, const std::string& choices,
                int helpContext, int& index);

}  // namespace ui
