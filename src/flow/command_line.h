// The reader's command line: options ("-..." or the DOS form "/C:FILE") and the packet
// to open at start-up.
#pragma once
#include <string>
#include <vector>

namespace flow {

inline constexpr const char* kBanner = "ORVO 2.1a";

// What the command line asks for before anything starts.
enum class CommandLineAction { kRun, kHelp, kVersion };
CommandLineAction RequestedAction(const std::vector<std::string>& args);

// The text printed for -h / --help.
std::string UsageText();

// The argument that names the packet: the first one that is neither an option nor the
// file name after "-c" / "--config". Empty when there is none.
std::string PacketArgument(const std::vector<std::string>& args);

// The packet file an argument names: without a directory it is looked for in the QWK
// directory, without an extension it gets ".QWK". The name keeps its case.
std::string PacketPathFromArgument(const std::string& argument, const std::string& qwkDirectory);

}  // namespace flow
