/*
 * Names a PC text attribute by its foreground and background colours.
 */
#include "ui/colour_name.h"

namespace ui {

namespace {
constexpr const char* kForegroundNames[16] = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",       "Magenta",
    "Brown",     "Gray",       "Dark gray",   "Light blue", "Light green", "Light cyan",
    "Light red", "Light magenta", "Yellow",   "White"};
constexpr const char* kBackgroundNames[8] = {"black", "blue",    "green", "cyan",
                                             "red",   "magenta", "brown", "gray"};
}  // namespace

std::string ColourName(uint8_t attr) {
  // The low four bits pick one of 16 foreground names and bits 4-6 one of 8 background names; bit
  // 7 is ignored, so 0x9E also gives "Yellow on blue".
  return std::string(kForegroundNames[attr & 0x0F]) + " on " + kBackgroundNames[(attr >> 4) & 0x07];
}

}  // namespace ui
