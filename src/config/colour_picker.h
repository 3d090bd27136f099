// The colour picker: a grid of the 8 backgrounds by the 16 foregrounds in which the user
// moves a marker to choose a screen attribute.
#pragma once
#include <cstdint>
#include <functional>

namespace config {

// Lets the user pick value; changed runs after every change so the caller can show it.
// True when accepted; on Esc value is back to what it was and the result is false.
bool ColourPicker(uint8_t& value, const std::function<void()>& changed);

}  // namespace config
