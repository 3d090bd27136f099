#include "archive/member_name.h"

namespace archive {
namespace {

// The host a member was made on (the high byte of "version made by") and, for Unix, the
// file type bits of the mode kept in the high half of the external attributes.
constexpr unsigned kUnixHost = 3;
constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixDirectory = 0040000;
constexpr uint32_t kUnixRegular = 0100000;
constexpr uint32_t kDosDirectoryAttribute = 0x10;

// The Unix file type a member made on Unix records (0 when none is recorded).
uint32_t UnixType(const ZipMember& member) {
  if ((member.madeBy >> 8) != kUnixHost) return 0;
  return (member.externalAttributes >> 16) & kUnixTypeMask;
}

bool IsDirectoryEntry(const ZipMember& member) {
  const bool slash = !member.name.empty() && (member.name.back() == '/' || member.name.back() == '\\');
  return slash || UnixType(member) == kUnixDirectory || (member.externalAttributes & kDosDirectoryAttribute) != 0;
}

// A name that climbs out of the directory it is unpacked in, or starts at the root.
bool LeavesTheDirectory(const std::string& name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

NameVerdict JudgeMemberName(const ZipMember& member, std::string& baseName) {
  if (IsDirectoryEntry(member)) return NameVerdict::kDirectory;
  const size_t slash = member.name.find_last_of("/\\");
  baseName = slash == std::string::npos ? member.name : member.name.substr(slash + 1);
  const uint32_t type = UnixType(member);
  const bool plainFile = type == 0 || type == kUnixRegular;
  const bool usableName = !baseName.empty() && baseName[0] != '.' && baseName.find('\0') == std::string::npos;
  if (!plainFile || !usableName) return NameVerdict::kSkipped;
  return LeavesTheDirectory(member.name) ? NameVerdict::kStripped : NameVerdict::kWritten;
}

}  // namespace archive
