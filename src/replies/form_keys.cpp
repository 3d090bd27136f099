/*
 * Maps the key that ended an entry field to a dialog move, and turns the last click into
 * window-relative coordinates for the kClick case.
 */
#include "replies/form_keys.h"

#include "ui/wait_key.h"

namespace replies {

FormMove MoveOf(platform::KeyCode code) {
  namespace key = platform::key;
  switch (code) {
    case key::kEnter:
    case key::kTab:
    case key::kWaitKeyTab:
      return FormMove::kNext;
    case key::kShiftTab:
      return FormMove::kPrevious;
    case key::kUp:
      return FormMove::kUp;
    case key::kDown:
      return FormMove::kDown;
    case key::kMouseLeft:
      return FormMove::kClick;
    default:
      return FormMove::kNone;
  }
}

bool ClickInside(const ui::Window& window, int& row, int& col) {
  int screenRow = 0;
  int screenCol = 0;
  ui::LastClickPosition(screenRow, screenCol);
  // Screen coordinates minus the window's origin: for a window at row 5, a click on screen row 7
  // gives row 2, inside when below Height.
  row = screenRow - window.Row();
  col = screenCol - window.Col();
  return row >= 0 && col >= 0 && row < window.Height() && col < window.Width();
}

}  // namespace replies
