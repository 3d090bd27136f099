/*
 * Builds the messages shown when a configured command fails to run. ProgramName trims the line,
 * drops one SWAP: or NOSWAP: prefix matched in any case, and keeps the text up to the first space.
 * The not-installed text then looks up the part after the last slash in a fixed table to name a
 * package.
 */
#include "ui/program_errors.h"

#include <string_view>

#include "ui/io_errors.h"
#include "ui/text_utilities.h"

namespace ui {
namespace {

struct ProgramPackage {
  std::string_view program;
  std::string_view package;
};

// The programs of the default and suggested archiver commands.
constexpr ProgramPackage kPackages[] = {
    {"zip", "zip"},   {"unzip", "unzip"}, {"arc", "arc"},  {"lhasa", "lhasa"}, {"lha", "lhasa"},
    {"jlha", "jlha-utils"}, {"7zz", "7zip"}, {"7z", "7zip"}, {"arj", "arj"},
};

constexpr int kFileNotFound = 2;

std::string ProgramName(const std::string& commandLine) {
  std::string command = Trim(commandLine);
  for (std::string_view prefix : {"SWAP:", "NOSWAP:"}) {
    if (UpperCase(command.substr(0, prefix.size())) == prefix) {
      command = Trim(std::string_view(command).substr(prefix.size()));
      break;
    }
  }
  return command.substr(0, command.find(' '));
}

}  // namespace

std::string ProgramNotInstalledText(const std::string& commandLine) {
  const std::string program = ProgramName(commandLine);
  std::string text = program + " is not installed";
  // Without a slash, rfind returns npos and npos + 1 wraps to 0, so the whole name is compared;
  // "/usr/bin/lha" is compared as "lha" and names lhasa.
  const std::string_view base = std::string_view(program).substr(program.rfind('/') + 1);
  for (const ProgramPackage& known : kPackages) {
    if (base == known.program) return text + " (Debian package " + std::string(known.package) + ").";
  }
  return text + ".";
}

std::string ProgramNotStartedText(const std::string& commandLine, int code) {
  if (code == kFileNotFound) return ProgramNotInstalledText(commandLine);
  return ProgramName(commandLine) + " could not be started:~" + IoErrorText(code);
}

}  // namespace ui
