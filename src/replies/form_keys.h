// How the keys that end an entry field move between the fields of a reply dialog.
#pragma once
#include "platform/keys.h"
#include "ui/window.h"

namespace replies {

enum class FormMove { kNone, kNext, kPrevious, kUp, kDown, kClick };

// Enter and Tab go to the next field, Shift-Tab to the previous one, Up and Down move
// by rows, a left click selects what it hit.
FormMove MoveOf(platform::KeyCode code);

// The interior cell of window that the last click hit; false when it hit outside.
bool ClickInside(const ui::Window& window, int& row, int& col);

}  // namespace replies
