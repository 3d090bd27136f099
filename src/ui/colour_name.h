// Names of PC text attributes as the configuration window shows them.
#pragma once
#include <cstdint>
#include <string>

namespace ui {

// Foreground name, " on ", background name ("Yellow on blue" for 0x1E); blink is not named.
std::string ColourName(uint8_t attr);

}  // namespace ui
