// Clearing the private directories archivers unpack into. Nothing here follows a
// symbolic link: a link is removed, never what it points at.
#pragma once
#include <string>

namespace platform {

// Removes every entry of the directory that is not a directory (files, links, devices,
// hidden names included), before an unpacker runs there. Returns 0 or the first error.
int RemoveAllButDirectories(const std::string& directory);

// Removes every entry that is not a regular file (links, directories with all they hold,
// devices), after an unpacker ran. Returns 0 or the first error.
int RemoveAllButRegularFiles(const std::string& directory);

// Removes a directory with everything in it.
int RemoveTree(const std::string& path);

// Makes a new, empty directory "<parent>/<prefix>XXXXXX" that only this user can enter;
// `path` receives its name.
int MakeUniqueDirectory(const std::string& parent, const std::string& prefix, std::string& path);

}  // namespace platform
