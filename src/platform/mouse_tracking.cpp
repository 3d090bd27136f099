/*
 * Updates a MouseStatus from one event: the pointer cell always follows it, and a press or release
 * sets or clears its button's flag, while motion and MouseButton::None leave the flags alone.
 */
#include "platform/mouse_tracking.h"

namespace platform {

void TrackMouse(const MouseEvent& event, MouseStatus& status) {
  status.row = event.row;
  status.col = event.col;
  if (event.kind == MouseEvent::Kind::Motion) return;
  bool down = event.kind == MouseEvent::Kind::Press;
  switch (event.button) {
    case MouseButton::Left: status.left = down; break;
    case MouseButton::Right: status.right = down; break;
    case MouseButton::Middle: status.middle = down; break;
    case MouseButton::None: break;
  }
}

}  // namespace platform
