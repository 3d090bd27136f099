// What name, if any, a ZIP member is written under: its base name alone, so nothing
// lands outside the target directory, and never a link, directory or hidden file.
#pragma once
#include <string>

#include "archive/zip_directory.h"

namespace archive {

enum class NameVerdict {
  kWritten,  // written under the base name; a plain path is dropped without a word
  kStripped,  // written under the base name, but the name tried to leave the directory
  kSkipped,   // not written: a link, a device, a hidden file or a name that is no file
  kDirectory, // a directory entry: nothing to write, nothing to tell
};

// The verdict on the member; baseName is the name to write when there is one.
NameVerdict JudgeMemberName(const ZipMember& member, std::string& baseName);

}  // namespace archive
