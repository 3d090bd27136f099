/*
 * Defines the global settings record and the colour keyword table, and fills each colour still at
 * 0xFF from one of two default tables.
 */
#include "ui/settings.h"

namespace ui {

Settings TheSettings;

const std::array<const char*, ColourSet::kCount> kColourKeywords = {
    "TEXT",  "QUOTE",   "MHEADER", "WINDOW", "BORDER", "HEADER", "SCROLL", "BUTTON", "HIGHLIGHT",
    "FIELD", "EDIT",    "MESSAGE", "HELP",   "STATUS", "HDATE",  "HFROM",  "HTO",    "HSUBJ",
    "HNUMBER", "HREFER", "HREAD",  "HPVT",   "HCONF",  "HFLAG",  "HQXN"};

namespace {
// Colour and monochrome defaults in ColourSet order; WINDOW (index 3) copies TEXT.
constexpr uint8_t kColourDefaults[ColourSet::kCount] = {
    0x1E, 0x17, 0x1E, 0x00, 0x1F, 0x70, 0x17, 0x3E, 0x3E, 0x3E, 0x4F, 0x4E, 0x70,
    0x70, 0x1F, 0x1B, 0x1A, 0x1E, 0x1F, 0x1C, 0x1B, 0x4F, 0x1F, 0x1F, 0x1F};
constexpr uint8_t kMonoDefaults[ColourSet::kCount] = {
    0x0F, 0x07, 0x07, 0x00, 0x07, 0x70, 0x07, 0x70, 0x70, 0x0F, 0x70, 0x70, 0x70,
    0x70, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};
constexpr int kWindowIndex = 3;
}  // namespace

void ApplyColourDefaults(ColourSet& colours, bool colourScreen) {
  const uint8_t* defaults = colourScreen ? kColourDefaults : kMonoDefaults;
  for (int i = 0; i < ColourSet::kCount; ++i) {
    // WINDOW is skipped here and set after the loop from TEXT, so it takes TEXT's final value. If
    // both are unset on a colour screen, WINDOW becomes 0x1E; the tables' entry at index 3 is
    // never read.
    if (i != kWindowIndex && colours.At(i) == 0xFF) colours.At(i) = defaults[i];
  }
  if (colours.WINDOW == 0xFF) colours.WINDOW = colours.TEXT;
}

}  // namespace ui
