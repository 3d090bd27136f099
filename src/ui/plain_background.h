// A terminal without colours shows every background other than that of ordinary window
// interiors in reverse video; this tells it which background that is.
#pragma once
#include <cstdint>

namespace ui {

// Takes the background of windowAttr and repaints the screen when it changed.
void UsePlainBackground(uint8_t windowAttr);

}  // namespace ui
