/*
 * Provides the helpers the fuzz targets share: splitting and joining multi-file inputs, and one
 * scratch directory per process. That directory is created on first use, entered on every call and
 * removed at exit. It also opens, reads and closes a packet through the qwk globals.
 * OpenPacketHere expects the packet files already written into the current directory, and
 * ClosePacket releases the message file, replies and conference table that it and later readers
 * built. Failing to create, enter or write into the scratch directory aborts through Fail.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/directory_cleanup.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/packet_report.h"
#include "qwk/message_text.h"
#include "qwk/reply_store.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"

namespace fuzz {
namespace {

constexpr size_t kMaxNameLength = 12;

// Disallowed characters are dropped, not replaced, and a dot is kept only after some kept
// character. Keeping stops at 12 characters, so "../x.DAT" becomes "x.DAT".
std::string SafeName(std::string_view name) {
  std::string safe;
  for (char c : name) {
    bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '$' || (c == '.' && !safe.empty());
    if (allowed && safe.size() < kMaxNameLength) safe += c;
  }
  return safe;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz support: %s\n", what.c_str());
  std::abort();
}

std::string scratchDirectory;

void RemoveScratchDirectory() {
  if (!scratchDirectory.empty()) platform::RemoveTree(scratchDirectory);
}

}  // namespace

std::vector<Member> SplitMembers(std::string_view input) {
  std::vector<Member> members;
  size_t marker = input.find(kMemberMarker);
  while (marker != std::string_view::npos) {
    size_t nameStart = marker + kMemberMarker.size();
    size_t nameEnd = input.find('\n', nameStart);
    // A marker with no line end after its name stops the split, and its bytes are dropped.
    if (nameEnd == std::string_view::npos) break;
    size_t next = input.find(kMemberMarker, nameEnd + 1);
    size_t dataEnd = next == std::string_view::npos ? input.size() : next;
    Member member{SafeName(input.substr(nameStart, nameEnd - nameStart)),
                  std::string(input.substr(nameEnd + 1, dataEnd - nameEnd - 1))};
    // A member whose cleaned name is empty is dropped, but its bytes are still skipped because the
    // next marker is searched for first.
    if (!member.name.empty()) members.push_back(std::move(member));
    marker = next;
  }
  return members;
}

std::string JoinMembers(const std::vector<Member>& members) {
  std::string input;
  for (const Member& member : members) {
    input.append(kMemberMarker);
    input += member.name + "\n" + member.data;
  }
  return input;
}

std::string_view Bytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

const std::string& EnterScratchDirectory() {
  if (scratchDirectory.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. The atexit removal is registered once, only
    // after the directory exists.
    std::string parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    if (platform::MakeUniqueDirectory(parent, "orvo-fuzz-", scratchDirectory) != 0) {
      Fail("cannot make a scratch directory in " + parent);
    }
    std::atexit(RemoveScratchDirectory);
  }
  // Entered on every call, not only the first, since code run between calls may change the current
  // directory.
  if (platform::ChangeDirectory(scratchDirectory) != 0) Fail("cannot enter " + scratchDirectory);
  return scratchDirectory;
}

void ClearScratchDirectory() {
  std::vector<platform::DirEntry> entries;
  platform::ListDirectory(scratchDirectory + "/*.*", platform::kListFiles | platform::kListDirectories,
                          entries);
  for (const platform::DirEntry& entry : entries) {
    // Skips ".." so the parent of the scratch directory is never removed.
    if (entry.name != "..") platform::RemoveTree(scratchDirectory + "/" + entry.name);
  }
}

void WriteFile(const std::string& name, std::string_view data) {
  if (platform::WriteWholeFile(name, data) != 0) Fail("cannot write " + name);
}

void QuietReports() {
  qwk::SetReportHandlers([](int, const std::string&) {}, [](const std::string&, const std::string&) {});
}

bool OpenPacketHere() {
  // When either read fails, ClosePacket releases whatever part was already built before returning
  // false.
  if (!qwk::ReadControlFile(false, true, "") || qwk::OpenMessageFile("MESSAGES.DAT") != 0) {
    ClosePacket();
    return false;
  }
  qwk::ScanMessages();
  return true;
}

void ClosePacket() {
  qwk::CloseMessageFile();
  qwk::ReleaseReplies();
  qwk::ReleaseConferenceTable();
}

void ReadEveryMessage() {
  // Walks every list from kPersonalIndex through LastConference. It needs an open packet, since it
  // dereferences each table entry.
  for (int index = qwk::kPersonalIndex; index <= qwk::LastConference; ++index) {
    const qwk::ConferenceEntry& list = *qwk::ConferenceTable[index];
    for (int i = 0; i < list.MessageCount; ++i) {
      qwk::LoadMessageText(*list.Messages[i], false);
      qwk::DetectEscapeCharacter();
    }
  }
}

void ReadPacketOf(const std::vector<Member>& files) {
  ClearScratchDirectory();
  for (const Member& file : files) WriteFile(file.name, file.data);
  if (!OpenPacketHere()) return;
  ReadEveryMessage();
  ClosePacket();
}

void WriteSamplePacket() {
  // The packet is built once per process, and its files are written anew on each call.
  static const qwkgen::BuiltPacket packet = [] {
    qwkgen::RealisticOptions options;
    options.messages = 40;
    options.conferences = 4;
    options.boardId = kSampleBoardId;
    return qwkgen::BuildPacket(qwkgen::RealisticPacket(options));
  }();
  for (const qwkgen::GenFile& file : packet.files) WriteFile(file.name, file.bytes);
}

}  // namespace fuzz
