// The written form of CONFIG.QX and writing it to ConfigDirectory + ConfigFileName.
#pragma once
#include <string>
#include <string_view>

#include "ui/settings.h"

namespace config {

// The whole file text: one "KEYWORD      = value" line (CR LF) per keyword in written
// order; empty function keys are left out.
std::string FormatConfiguration(const ui::Settings& settings);

// The file text that replaces oldText: each keyword's line in place of its first line
// there (a repeated one dropped), comments, blank and unknown lines kept where they are,
// and the keywords oldText lacks appended in written order.
std::string MergeConfiguration(std::string_view oldText, const ui::Settings& settings);

// The colours the file did not set that were filled with the monochrome defaults for a
// monochrome screen (shown; 0xFF for every other) and what a colour screen gets for them
// (stored): while unchanged they are written as stored, so the file never keeps what
// only a monochrome terminal shows.
struct MonochromeFill {
  ui::ColourSet shown;
  ui::ColourSet stored;
};
extern MonochromeFill MonochromeFilledColours;

// Rewrites the file with TheSettings (through a temporary file, so a failed write keeps
// the old one). On failure shows "Could not create " + the full name and returns false.
bool WriteConfiguration();

}  // namespace config
