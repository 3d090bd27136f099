/*
 * UnpackZip opens the archive, reads its central directory and has PlanMembers judge every
 * member's name, features and sizes before any file is created. It then writes the planned members
 * in directory order through one shared MemberCopier. The first member that fails ends the run,
 * and every file created by this call, the failing one included, is removed. On success the plan's
 * result is returned, with leftOut naming the members not written under their recorded names.
 */
#include "archive/zip_unpacker.h"

#include "archive/member_copy.h"
#include "archive/member_name.h"
#include "archive/zip_directory.h"
#include "platform/file_handle.h"
#include "platform/files.h"

namespace archive {
namespace {

// Methods 0 (stored) and 8 (deflate) are the only ones unpacked; bit 0 of the general flags marks
// an encrypted member.
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kEncryptedFlag = 1;

struct PlannedMember {
  const ZipMember* member;
  std::string baseName;
};

UnpackResult Problem(UnpackStatus status, const std::string& member, const std::string& detail) {
  UnpackResult result;
  result.status = status;
  result.member = member;
  result.detail = detail;
  return result;
}

UnpackResult IoProblem(int ioError, const std::string& member) {
  UnpackResult result = Problem(UnpackStatus::kIoError, member, "");
  result.ioError = ioError;
  return result;
}

// Why the member cannot be unpacked here; empty when it can.
std::string UnsupportedFeature(const ZipMember& member) {
  if ((member.flags & kEncryptedFlag) != 0) return "encryption";
  if (member.method != kStored && member.method != kDeflated) {
    return "compression method " + std::to_string(member.method);
  }
  return {};
}

// Settles what is written under which name before anything is, so a member that cannot
// be unpacked, or is too big, leaves the target untouched.
UnpackResult PlanMembers(const ZipDirectory& directory, const UnpackLimits& limits,
                         std::vector<PlannedMember>& plan) {
  UnpackResult result;
  uint64_t total = 0;
  for (const ZipMember& member : directory.members) {
    std::string baseName;
    const NameVerdict verdict = JudgeMemberName(member, baseName);
    if (verdict == NameVerdict::kDirectory) continue;
    // Stripped members are still written under their base name but listed here; skipped ones are
    // listed and not written.
    if (verdict != NameVerdict::kWritten) result.leftOut.push_back(member.name);
    if (verdict == NameVerdict::kSkipped) continue;
    const std::string unsupported = UnsupportedFeature(member);
    if (!unsupported.empty()) return Problem(UnpackStatus::kUnsupported, member.name, unsupported);
    // Only members to be written are counted. With limits of 4 MiB a member and 8 MiB in all,
    // members of 3, 3 and 3 MiB reach 3, 6 and 9, so the third gives kTooLarge.
    total += member.size;
    // The recorded size is checked here, and the copier refuses data that unpacks past it, so the
    // limits hold for the bytes written.
    if (member.size > limits.memberBytes || total > limits.totalBytes) {
      UnpackResult tooLarge = Problem(UnpackStatus::kTooLarge, member.name, "");
      tooLarge.size = member.size;
      return tooLarge;
    }
    // The plan points into directory.members, so it stays valid only while the directory does;
    // UnpackZip keeps both in one scope.
    plan.push_back({&member, baseName});
  }
  return result;
}

const char* CopyProblemText(CopyOutcome outcome) {
  switch (outcome) {
    case CopyOutcome::kCutShort: return "is cut short";
    case CopyOutcome::kBadData: return "holds bad compressed data";
    case CopyOutcome::kWrongSize: return "is not the size recorded for it";
    case CopyOutcome::kWrongCrc: return "fails its CRC check";
    // The outcomes left to the default are not passed here: kDone and the I/O failures are handled
    // before this is called.
    default: return "";
  }
}

// Always with a directory in front, so no member name reads as a device.
std::string MemberPath(const std::string& targetDirectory, const std::string& baseName) {
  // An empty target gives "./NAME", and a trailing slash is not doubled: "OUT/" and "A.DAT" give
  // "OUT/A.DAT".
  const std::string directory = targetDirectory.empty() ? "." : targetDirectory;
  return directory + (directory.back() == '/' ? "" : "/") + baseName;
}

UnpackResult WriteMember(platform::File& archive, const ZipDirectory& directory, const ZipMember& member,
                         const std::string& path, MemberCopier& copier) {
  int64_t dataOffset = 0;
  if (FindMemberData(archive, directory, member, dataOffset) != ZipProblem::kNone) {
    return Problem(UnpackStatus::kDamaged, member.name, "is cut short");
  }
  platform::File out;
  if (const int code = out.Create(path); code != 0) return IoProblem(code, member.name);
  const CopyOutcome outcome = copier.Copy(archive, dataOffset, member, out);
  // The output is closed before the outcome is looked at, so it is closed on every path; a read or
  // write error is reported ahead of a close error.
  const int closed = out.Close();
  if (outcome == CopyOutcome::kReadFailed || outcome == CopyOutcome::kWriteFailed) {
    return IoProblem(copier.IoError(), member.name);
  }
  if (outcome != CopyOutcome::kDone) return Problem(UnpackStatus::kDamaged, member.name, CopyProblemText(outcome));
  // A close that fails after a good copy is still reported as an I/O error.
  return closed == 0 ? UnpackResult{} : IoProblem(closed, member.name);
}

}  // namespace

UnpackResult UnpackZip(const std::string& archivePath, const std::string& targetDirectory,
                       const UnpackLimits& limits) {
  platform::File archive;
  if (const int code = archive.OpenReadRegular(archivePath); code != 0) return IoProblem(code, "");
  ZipDirectory directory;
  std::string detail;
  switch (ReadZipDirectory(archive, directory, detail)) {
    case ZipProblem::kDamaged: return Problem(UnpackStatus::kDamaged, "", detail);
    case ZipProblem::kUnsupported: return Problem(UnpackStatus::kUnsupported, "", detail);
    case ZipProblem::kNone: break;
  }
  std::vector<PlannedMember> plan;
  UnpackResult result = PlanMembers(directory, limits, plan);
  if (result.status != UnpackStatus::kDone) return result;
  // One copier serves every member, so its buffers and inflate state are allocated once per
  // archive.
  MemberCopier copier;
  std::vector<std::string> paths;
  for (const PlannedMember& planned : plan) {
    // The path is recorded before writing, so the cleanup below also removes the failing member's
    // own partial file.
    paths.push_back(MemberPath(targetDirectory, planned.baseName));
    UnpackResult written = WriteMember(archive, directory, *planned.member, paths.back(), copier);
    if (written.status != UnpackStatus::kDone) {
      // Half a packet must not pass for one later (a resume would open it).
      for (const std::string& path : paths) platform::RemoveFile(path);
      return written;
    }
  }
  // The plan's result is returned so its leftOut list reaches the caller.
  return result;
}

}  // namespace archive
