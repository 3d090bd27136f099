#include "flow/command_line.h"

#include "flow/packet_path.h"
#include "ui/text_utilities.h"

namespace flow {

namespace {

bool IsDosConfigOption(const std::string& arg) {
  return arg.size() >= 3 && ui::UpperCase(arg.substr(0, 3)) == "/C:";
}

bool IsOption(const std::string& arg) {
  return (arg.size() > 1 && arg[0] == '-') || IsDosConfigOption(arg);
}

// Options whose value is the next argument.
bool TakesValue(const std::string& arg) { return arg == "-c" || arg == "--config"; }

}  // namespace

CommandLineAction RequestedAction(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-h" || args[i] == "--help") return CommandLineAction::kHelp;
    if (args[i] == "--version") return CommandLineAction::kVersion;
    if (TakesValue(args[i])) ++i;
  }
  return CommandLineAction::kRun;
}

std::string UsageText() {
  return std::string(kBanner) +
         " - offline QWK mail reader\n"
         "\n"
         "Usage: orvo [options] [packet]\n"
         "\n"
         "  packet             a packet to open at once; without a directory it is taken\n"
         "                     from the QWK directory, without an extension .QWK is added\n"
         "  /C:FILE, -c FILE, --config FILE\n"
         "                     use FILE as the configuration file (default CONFIG.QX)\n"
         "  -h, --help         show this text\n"
         "  --version          show the version\n";
}

std::string PacketArgument(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (TakesValue(args[i])) {
      ++i;
    } else if (!IsOption(args[i])) {
      return args[i];
    }
  }
  return "";
}

std::string PacketPathFromArgument(const std::string& argument, const std::string& qwkDirectory) {
  PacketPath parts = SplitPacketPath(argument);
  if (parts.directory.empty()) parts.directory = ui::AddBackslash(qwkDirectory);
  if (parts.extension.empty()) parts.extension = ".QWK";
  return parts.Full();
}

}  // namespace flow
