#include "flow/command_line.h"

#include "flow/packet_path.h"
#include "ui/text_utilities.h"

namespace flow {

namespace {

bool IsDosConfigOption(const std::string& arg) {
  return arg.size() >= 3 && ui::UpperCase(arg.substr(0, 3)) == "/C:";
}

// Options whose value is the next argument.
bool TakesValue(const std::string& arg) { return arg == "-c" || arg == "--config"; }

// Notes the first usage problem; help and version still win when they come later.
void Complain(CommandLine& line, const std::string& problem) {
  if (line.action != CommandLineAction::kRun) return;
  line.action = CommandLineAction::kBadUsage;
  line.problem = problem;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      return {CommandLineAction::kHelp, line.packet, ""};
    } else if (options && arg == "--version") {
      return {CommandLineAction::kVersion, line.packet, ""};
    } else if (options && TakesValue(arg)) {
      if (++i == args.size()) Complain(line, "option " + arg + " needs a file name");
    } else if (options && IsDosConfigOption(arg)) {
      continue;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      Complain(line, "unknown option " + arg);
    } else if (line.packet.empty()) {
      line.packet = arg;
    }
  }
  return line;
}

CommandLineAction RequestedAction(const std::vector<std::string>& args) { return ParseCommandLine(args).action; }

std::string UsageText() {
  return std::string(kBanner) +
         " - offline QWK mail reader\n"
         "\n"
         "Usage: orvo [options] [packet]\n"
         "\n"
         "  packet             a packet to open at once; without a directory it is taken\n"
         "                     from the QWK directory, without an extension .QWK is added\n"
         "  -c FILE, --config FILE, /C:FILE\n"
         "                     use FILE as the configuration file instead of CONFIG.QX\n"
         "  -h, --help         show this text and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "Without a packet, the packet window lists the packets (any name ending in .Q and two\n"
         "more characters, any case: MYBBS.QWK, \"MYBBS (1).qwk\") of the\n"
         "QWK directory: the setting QWK, by default ../, seen from the work directory\n"
         "QX$WORK that orvo makes in the directory it starts in, so packets are looked\n"
         "for where orvo was started. CONFIG.QX is looked for in the start-up directory, the\n"
         "directory named by $ORVO, the current directory, the program's directory and\n"
         "along $PATH; when there is none, one with the defaults is written in the\n"
         "start-up directory. See orvo(1).\n";
}

std::string PacketArgument(const std::vector<std::string>& args) { return ParseCommandLine(args).packet; }

std::string PacketPathFromArgument(const std::string& argument, const std::string& qwkDirectory) {
  PacketPath parts = SplitPacketPath(argument);
  if (parts.directory.empty()) parts.directory = ui::AddBackslash(qwkDirectory);
  if (parts.extension.empty()) parts.extension = ".QWK";
  return parts.Full();
}

}  // namespace flow
