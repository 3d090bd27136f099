// Texts that say why a program the user set up could not be run.
#pragma once
#include <string>

namespace ui {

// "NAME is not installed (Debian package PACKAGE)." for the first word of commandLine
// (a SWAP: or NOSWAP: prefix left out); the package is named only for the archivers and
// tools the defaults use.
std::string ProgramNotInstalledText(const std::string& commandLine);

// Why the program of commandLine could not be started: the text above when the program
// was not found (code 2), else the error's text.
std::string ProgramNotStartedText(const std::string& commandLine, int code);

}  // namespace ui
