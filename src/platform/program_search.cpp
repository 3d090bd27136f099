// Finding a program by its DOS-style name.
#include "platform/environment.h"
#include "platform/file_internals.h"
#include "platform/files.h"
#include "platform/process.h"

namespace platform {
namespace {

// Only names longer than four characters lose a trailing ".EXE", ".COM" or ".BAT" (any case). So
// "EDIT.com" becomes "EDIT", while ".EXE" and names with other extensions come back unchanged.
std::string_view WithoutDosExtension(std::string_view name) {
  if (name.size() > 4 && name[name.size() - 4] == '.') {
    std::string_view extension = name.substr(name.size() - 3);
    for (std::string_view dos : {"EXE", "COM", "BAT"}) {
      if (NamesEqualIgnoringCase(extension, dos)) return name.substr(0, name.size() - 4);
    }
  }
  return name;
}

// Tries an exact case-insensitive match first, then compares with DOS extensions dropped from both
// sides. So "edit.exe" finds a file named "EDIT", and "edit" finds "Edit.Bat".
bool ProgramNameMatches(std::string_view program, std::string_view file) {
  return NamesEqualIgnoringCase(file, program) ||
         NamesEqualIgnoringCase(WithoutDosExtension(file), WithoutDosExtension(program));
}

// An empty directory means the current one, and a trailing '/' is added so both the "*" pattern
// and the entry names join onto it. The first entry in scan order that matches and is executable
// wins; a failed scan or no match gives an empty string.
std::string FindInDirectory(std::string directory, std::string_view program) {
  if (directory.empty()) directory = ".";
  if (directory.back() != '/') directory += '/';
  std::vector<DirEntry> entries;
  if (ScanDirectory(directory + "*", kListFiles, entries) != kIoOk) return {};
  for (const DirEntry& entry : entries) {
    std::string path = ResolvePath(directory) + entry.name;
    if (ProgramNameMatches(program, entry.name) && IsExecutableFile(path)) return path;
  }
  return {};
}

}  // namespace

// Searches the directory part of name first (for "bin/edit": "bin/" for "edit"), then the given
// directories, then PathDirectories(). A name ending in '/' leaves no program and gives an empty
// result.
std::string FindProgram(const std::string& name, const std::vector<std::string>& directories) {
  size_t slash = name.rfind('/');
  std::string program = slash == std::string::npos ? name : name.substr(slash + 1);
  if (program.empty()) return {};
  std::vector<std::string> searchList;
  if (slash != std::string::npos) searchList.push_back(name.substr(0, slash + 1));
  searchList.insert(searchList.end(), directories.begin(), directories.end());
  for (const std::string& directory : PathDirectories()) searchList.push_back(directory);
  for (const std::string& directory : searchList) {
    std::string found = FindInDirectory(directory, program);
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace platform
