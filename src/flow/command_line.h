// The reader's command line: options ("-..." or the DOS form "/C:FILE") and the packet
// to open at start-up.
#pragma once
#include <string>
#include <vector>

#include "ui/command_line_action.h"
#include "ui/version.h"

namespace flow {

inline constexpr const char* kBanner = "ORVO " ORVO_VERSION;

using ui::CommandLineAction;

struct CommandLine {
  CommandLineAction action = CommandLineAction::kRun;
  std::string packet;      // the first argument that is no option; empty when there is none
  std::string configFile;  // named by the first "/C:FILE", "-c FILE" or "--config FILE"
  std::string problem;  // why the action is kBadUsage
};

// Reads the arguments after the program name. "--" ends the options; help and version
// are answered even after an unknown option. "/C:" is recognised in any case.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

CommandLineAction RequestedAction(const std::vector<std::string>& args);

// The text printed for -h / --help, and after a usage error.
std::string UsageText();

// The argument that names the packet: the first one that is neither an option nor the
// file name after "-c" / "--config". Empty when there is none.
std::string PacketArgument(const std::vector<std::string>& args);

// The configuration file the options name; empty when they name none.
std::string ConfigFileArgument(const std::vector<std::string>& args);

// The packet file an argument names: without a directory it is looked for in the QWK
// directory, without an extension it gets ".QWK". The name keeps its case.
std::string PacketPathFromArgument(const std::string& argument, const std::string& qwkDirectory);

}  // namespace flow
