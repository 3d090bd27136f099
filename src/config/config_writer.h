// The written form of CONFIG.QX and writing it to ConfigDirectory + ConfigFileName.
#pragma once
#include <string>

#include "ui/settings.h"

namespace config {

// The whole file text: one "KEYWORD      = value" line (CR LF) per keyword in written
// order; empty function keys are left out.
std::string FormatConfiguration(const ui::Settings& settings);

// Rewrites the file with TheSettings (through a temporary file, so a failed write keeps
// the old one). On failure shows "Could not create " + the full name and returns false.
bool WriteConfiguration();

}  // namespace config
