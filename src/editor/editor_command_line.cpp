/*
 * Scans the arguments left to right. Help and version return at once, even after an unknown
 * option. After "--" every argument counts as a file, and a lone "-" is a file at any point
 * because an option needs more than one character.
 */
#include "editor/editor_command_line.h"

namespace editor {

EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& args) {
  EditorCommandLine line;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      return {ui::CommandLineAction::kHelp, {}, ""};
    } else if (options && arg == "--version") {
      return {ui::CommandLineAction::kVersion, {}, ""};
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      // Only the first unknown option is reported; replacing the result drops the files gathered
      // so far.
      if (line.action == ui::CommandLineAction::kRun) line = {ui::CommandLineAction::kBadUsage, {}, "unknown option " + arg};
    } else if (line.action == ui::CommandLineAction::kRun) {
      // Once the usage is bad, later names are not collected.
      line.files.push_back(arg);
    }
  }
  return line;
}

std::string EditorUsageText() {
  return std::string(kEditorBanner) +
         " - reply editor of the ORVO mail reader\n"
         "\n"
         "Usage: orve [options] file [second-file]\n"
         "\n"
         "  file               the text to edit; a file that does not exist is new\n"
         "  second-file        a second file, in the second window (Alt-N, F2)\n"
         "  -h, --help         show this text and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "When started by orvo, orve also shows the reply's header, which orvo leaves\n"
         "in HEADER.DAT of the current directory. See orve(1).\n";
}

}  // namespace editor
