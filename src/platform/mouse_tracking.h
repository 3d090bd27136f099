// Keeps a MouseStatus (buttons held, pointer cell) up to date from mouse events.
#pragma once
#include "platform/keyboard.h"

namespace platform {

void TrackMouse(const MouseEvent& event, MouseStatus& status);

}  // namespace platform
