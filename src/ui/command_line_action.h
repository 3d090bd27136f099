// What a program's command line asks for before the program takes the terminal.
#pragma once

namespace ui {

enum class CommandLineAction { kRun, kHelp, kVersion, kBadUsage };

}  // namespace ui
