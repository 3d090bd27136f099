// Making the settings take effect: mouse, scroll bars, opening animation, tagline marks.
#pragma once

namespace config {

// Applies ui::TheSettings: the mouse is used only when one is present and MOUSE is set;
// list windows get scroll bars in the SCROLL colour when there is a mouse or SCROLLBARS
// is set; STUPID gives the 10 ms opening animation; FIDOTAGS sets the tagline marks.
// The mouse belongs to the keyboard bound for WaitKey; without one there is no mouse.
void ApplySettings();

}  // namespace config
