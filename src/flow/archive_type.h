// Recognising a packet's archive family from its first bytes.
#pragma once
#include <string>
#include <string_view>

namespace flow {

// The families: "ZIP", "ARC", "LZH", "ARJ", "ZOO"; "" when not recognised.
inline constexpr size_t kArchiveHeadSize = 5;

// The family of an archive that starts with head (its first kArchiveHeadSize bytes; a
// shorter head is not recognised). Later tests win over earlier ones, in this order:
// "PK" 3 4 or "PK" 5 6 ZIP, 0x1A ARC, "-lh" at offset 2 LZH, "ZOO" ZOO, 0x60 0xEA ARJ.
std::string ArchiveTypeOfHead(std::string_view head);

// The family of the file; "" when it cannot be opened or is shorter than the head.
std::string ArchiveType(const std::string& path);

// True when the file is longer than one byte and starts with the signature of the family
// (an ARC archive also needs a storage method 1-9 after it, as 0x1A 0 is an empty one).
bool HasArchiveSignature(const std::string& path, const std::string& archiveType);

}  // namespace flow
