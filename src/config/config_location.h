// Where the configuration file is: the command-line name or the first CONFIG.QX found
// along the search places, and the globals that describe it.
#pragma once
#include <string>
#include <vector>

namespace config {

// Directory of the configuration file with a trailing "/"; the reader's other data files
// (pick lists and the like) live here too.
extern std::string ConfigDirectory;
// The file's name and extension, "CONFIG.QX" unless the command line names another.
extern std::string ConfigFileName;
// 0 month-day-year, 1 day-month-year, 2 year-month-day, from the locale; not stored.
extern int DateOrder;

inline constexpr const char* kDefaultConfigName = "CONFIG.QX";

// The user's own configuration directory, $XDG_CONFIG_HOME/orvo/ (~/.config/orvo/ by
// default) with a trailing "/"; empty when the home directory is unknown.
std::string UserConfigDirectory();

// The directories searched for CONFIG.QX, in order: the start-up directory, $ORVO, the
// current directory, the program's own directory, every directory of PATH, then the
// user's configuration directory.
std::vector<std::string> ConfigSearchDirectories(const std::string& startupDirectory);

struct ConfigLocation {
  bool found = false;     // named on the command line, or found along the search places
  std::string directory;  // full path with a trailing "/"
  std::string fileName;
};

// Finds the configuration file. A file named on the command line (namedFile) is used
// whether it exists or not; otherwise the first existing CONFIG.QX along the search places.
ConfigLocation FindConfigFile(const std::string& namedFile, const std::string& startupDirectory);

// Splits a path into its full directory (with "/") and its file name; a relative path
// is taken from the current directory.
ConfigLocation SplitConfigPath(const std::string& path);

}  // namespace config
