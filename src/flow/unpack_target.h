// Keeping an unpacker inside its target directory: the directory is emptied of
// everything but subdirectories before the run, and afterwards everything that is not a
// plain visible file is removed (links, devices, directories the archive made).
#pragma once
#include <string>
#include <vector>

namespace flow {

// Removes every entry of directory that is not a directory (links included, because
// some archivers write through a link left in place). Returns the names of the
// directories that stay, for RemoveUnpackLeftovers.
std::vector<std::string> PrepareUnpackTarget(const std::string& directory);

// Removes from directory every entry that is not a regular file with a visible name
// (one not starting with "."), except the directories listed in keptDirectories.
void RemoveUnpackLeftovers(const std::string& directory,
                           const std::vector<std::string>& keptDirectories);

}  // namespace flow
