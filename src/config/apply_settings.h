// Making the settings take effect: mouse, scroll bars, opening animation, tagline marks.
#pragma once

#include "platform/keyboard.h"

namespace config {

// Applies ui::TheSettings: the mouse is used only when one is present and MOUSE is set;
// list windows get scroll bars in the SCROLL colour when there is a mouse or SCROLLBARS
// is set; STUPID gives the 10 ms opening animation; FIDOTAGS sets the tagline marks.
// keyboard may be null (no mouse at all).
void ApplySettings(platform::Keyboard* keyboard);

}  // namespace config
