/*
 * Decides where the configuration file lives. FindConfigFile takes a named file as given, or else
 * walks the list that ConfigSearchDirectories builds and takes the first regular file called
 * kDefaultConfigName. Either way, SplitConfigPath turns the path into an absolute directory with a
 * trailing separator and a bare file name. LoadConfiguration copies that result into the globals
 * here, which other code reads later.
 */
#include "config/config_location.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace config {

std::string ConfigDirectory;
// Starts with the default name, so it already holds a value before any file is found.
std::string ConfigFileName = kDefaultConfigName;
int DateOrder = 0;

std::string UserConfigDirectory() {
  const std::string base = platform::UserConfigHome();
  // An empty base gives an empty result, and callers treat that as "no user directory" and skip
  // it.
  return base.empty() ? "" : ui::AddBackslash(base) + "orvo/";
}

std::vector<std::string> ConfigSearchDirectories(const std::string& startupDirectory) {
  // The start-up directory is pushed without any check, so it is always the first candidate.
  std::vector<std::string> directories = {startupDirectory};
  const std::string fromEnvironment = ui::ExpandHome(platform::GetEnvironment("ORVO"));
  if (!fromEnvironment.empty()) directories.push_back(fromEnvironment);
  std::string current;
  if (platform::GetCurrentDirectory(current) == 0) directories.push_back(current);
  const std::string programDirectory = platform::ExecutableDirectory();
  if (!programDirectory.empty()) directories.push_back(programDirectory);
  const std::string path = platform::GetEnvironment("PATH");
  size_t start = 0;
  // Clamping find to size() lets the text after the last colon form a segment. Empty segments fail
  // colon > start and are skipped, so "/bin::/usr/bin" yields "/bin" and "/usr/bin", and an empty
  // PATH yields nothing.
  while (start <= path.size()) {
    const size_t colon = std::min(path.find(':', start), path.size());
    if (colon > start) directories.push_back(path.substr(start, colon - start));
    start = colon + 1;
  }
  const std::string own = UserConfigDirectory();
  if (!own.empty()) directories.push_back(own);
  return directories;
}

ConfigLocation SplitConfigPath(const std::string& path) {
  std::string full = path;
  // A relative path, including an empty one, is taken from the current directory.
  if (full.empty() || full[0] != '/') {
    std::string current;
    platform::GetCurrentDirectory(current);
    full = ui::AddBackslash(current) + full;
  }
  // When there is no slash, npos + 1 wraps to 0, so the directory is empty and the whole text
  // becomes the name.
  const size_t slash = full.rfind('/');
  ConfigLocation location;
  location.directory = full.substr(0, slash + 1);
  location.fileName = full.substr(slash + 1);
  // Resolving links and "..": only possible when the directory exists.
  std::string real;
  // The unresolved directory is kept when the directory is missing or RealPath fails.
  if (platform::PathExists(location.directory) &&
      platform::RealPath(location.directory, real) == 0) {
    location.directory = ui::AddBackslash(real);
  }
  return location;
}

ConfigLocation FindConfigFile(const std::string& namedFile, const std::string& startupDirectory) {
  // A named file counts as found even if it does not exist yet.
  if (!namedFile.empty()) {
    ConfigLocation location = SplitConfigPath(ui::ExpandHome(namedFile));
    location.found = true;
    return location;
  }
  for (const std::string& directory : ConfigSearchDirectories(startupDirectory)) {
    const std::string candidate = ui::AddBackslash(directory) + kDefaultConfigName;
    platform::FileInfo info;
    // isRegular rejects a directory that happens to carry the configuration file's name.
    if (platform::PathExists(candidate) && platform::StatPath(candidate, info) == 0 &&
        info.isRegular) {
      ConfigLocation location = SplitConfigPath(candidate);
      location.found = true;
      return location;
    }
  }
  // A default ConfigLocation: found is false and both strings are empty.
  return {};
}

}  // namespace config
