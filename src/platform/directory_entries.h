// Directory contents exactly as they are on disk, for directories an archiver writes
// into: hidden names are listed and symbolic links are reported as links, never followed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class EntryType : uint8_t { kRegular, kDirectory, kSymlink, kOther };

struct RawEntry {
  std::string name;  // without directory
  EntryType type = EntryType::kOther;
};

// Every entry of the directory except "." and "..", in byte order of the names. Returns 0
// or a DOS error code; nothing is recorded as pending.
int ListRawEntries(const std::string& directory, std::vector<RawEntry>& entries);

// Removes the entry whatever it is; a directory goes with everything inside it, and links
// met on the way are removed themselves, never followed. Returns 0 or the DOS code of the
// first failure; nothing is recorded as pending.
int RemoveEntry(const std::string& path);

}  // namespace platform
