// Reading CONFIG.QX at start-up: find it, read it into ui::TheSettings, fill in the
// defaults, write a fresh file when there was none, and make the settings take effect.
#pragma once
#include <string>
#include <vector>

#include "config/config_parser.h"

namespace config {

// Steps of ReadConfiguration up to writing a new file, without showing anything but a
// failed write: sets DateOrder, ConfigDirectory, ConfigFileName and ui::TheSettings and
// collects the problems of the file's lines. True when a file was found or named.
bool LoadConfiguration(const std::string& namedFile, const std::string& startupDirectory,
                       bool colourScreen, std::vector<ConfigProblem>& problems);

// The start-up step: LoadConfiguration with the start-up directory and the screen's
// colour mode, each problem in an " Error " box in black on grey (the colours are not
// loaded yet), then ApplySettings. namedFile is the file the command line names (empty
// for none). The window manager must be running.
void ReadConfiguration(const std::string& namedFile);

}  // namespace config
