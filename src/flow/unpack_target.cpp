/*
 * Both functions list the raw entries of one directory and remove some of them by path.
 * PrepareUnpackTarget runs before an unpacker and returns the names of the directories that
 * survive, and RemoveUnpackLeftovers needs those names so that it removes only the directories
 * made during the run.
 */
#include "flow/unpack_target.h"

#include <algorithm>

#include "platform/directory_entries.h"
#include "ui/text_utilities.h"

namespace flow {
namespace {

std::string EntryPath(const std::string& directory, const std::string& name) {
  // An empty directory argument means the current directory, so entry paths are built on ".".
  return ui::AddBackslash(directory.empty() ? "." : directory) + name;
}

}  // namespace

std::vector<std::string> PrepareUnpackTarget(const std::string& directory) {
  std::vector<platform::RawEntry> entries;
  platform::ListRawEntries(directory, entries);
  std::vector<std::string> directories;
  for (const platform::RawEntry& entry : entries) {
    if (entry.type == platform::EntryType::kDirectory) {
      directories.push_back(entry.name);
    } else {
      platform::RemoveEntry(EntryPath(directory, entry.name));
    }
  }
  return directories;
}

void RemoveUnpackLeftovers(const std::string& directory,
                           const std::vector<std::string>& keptDirectories) {
  std::vector<platform::RawEntry> entries;
  platform::ListRawEntries(directory, entries);
  for (const platform::RawEntry& entry : entries) {
    // A directory survives only if its name was recorded before the run; one the archive created
    // is not in keptDirectories and is removed.
    bool kept = entry.type == platform::EntryType::kDirectory &&
                std::find(keptDirectories.begin(), keptDirectories.end(), entry.name) !=
                    keptDirectories.end();
    // Hidden regular files, whose names start with ".", are removed as well.
    bool plainFile = entry.type == platform::EntryType::kRegular && entry.name[0] != '.';
    if (!kept && !plainFile) platform::RemoveEntry(EntryPath(directory, entry.name));
  }
}

}  // namespace flow
