/*
 * Reads the arguments in one left-to-right pass into a CommandLine. RequestedAction,
 * PacketArgument and ConfigFileArgument each rerun ParseCommandLine and take one field, so they
 * always agree with each other. Help and version return at once, while usage problems are only
 * noted and the loop goes on. PacketPathFromArgument completes a bare packet name with the QWK
 * directory and ".QWK".
 */
#include "flow/command_line.h"

#include "flow/packet_path.h"
#include "ui/text_utilities.h"

namespace flow {

namespace {

bool IsDosConfigOption(const std::string& arg) {
  // Only the first three characters are upper-cased, so "/c:my.qx" is accepted. "/C:" alone names
  // an empty file, which a later option can still replace.
  return arg.size() >= 3 && ui::UpperCase(arg.substr(0, 3)) == "/C:";
}

// Options whose value is the next argument.
bool TakesValue(const std::string& arg) { return arg == "-c" || arg == "--config"; }

void NameConfigFile(CommandLine& line, const std::string& file) {
  // The first name wins: "-c A.QX -c B.QX" keeps A.QX.
  if (line.configFile.empty()) line.configFile = file;
}

// Notes the first usage problem; help and version still win when they come later.
void Complain(CommandLine& line, const std::string& problem) {
  // Only the first problem is kept; help or version still replaces it by returning a fresh result.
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
    // After "--", every argument, even "-h", is a packet candidate.
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      // Arguments after this one are not read: the packet and file name are only those seen so
      // far, and any earlier problem is dropped.
      return {CommandLineAction::kHelp, line.packet, line.configFile, ""};
    } else if (options && arg == "--version") {
      return {CommandLineAction::kVersion, line.packet, line.configFile, ""};
    } else if (options && TakesValue(arg)) {
      // With "-c" as the last argument, i reaches the end, so the loop ends after the complaint.
      if (++i == args.size()) {
        Complain(line, "option " + arg + " needs a file name");
      } else {
        NameConfigFile(line, args[i]);
      }
    } else if (options && IsDosConfigOption(arg)) {
      NameConfigFile(line, arg.substr(3));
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
         "  --                 end of the options: a packet named -x.qwk can follow\n"
         "\n"
         "Without a packet, the packet window lists the packets (names ending in .Q and\n"
         "two more characters, any case) of the QWK directory: the setting QWK, by\n"
         "default ../, seen from the work directory QX$WORK that orvo makes in the\n"
         "directory it starts in, so packets are looked for where orvo was started.\n"
         "CONFIG.QX is looked for in the start-up directory, the directory named by\n"
         "$ORVO, the current directory, the program's directory, along $PATH and last in\n"
         "~/.config/orvo ($XDG_CONFIG_HOME/orvo); when there is none, one with the\n"
         "defaults is written in ~/.config/orvo.\n"
         "See orvo(1).\n";
}

std::string PacketArgument(const std::vector<std::string>& args) { return ParseCommandLine(args).packet; }

std::string ConfigFileArgument(const std::vector<std::string>& args) { return ParseCommandLine(args).configFile; }

std::string PacketPathFromArgument(const std::string& argument, const std::string& qwkDirectory) {
  PacketPath parts = SplitPacketPath(argument);
  // With QWK directory "../", the argument "MYBBS" becomes "../MYBBS.QWK", while "x/MYBBS.q01"
  // keeps both its directory and its extension.
  if (parts.directory.empty()) parts.directory = ui::AddBackslash(qwkDirectory);
  if (parts.extension.empty()) parts.extension = ".QWK";
  return parts.Full();
}

}  // namespace flow
