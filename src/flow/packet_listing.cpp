/*
 * Builds the packet window's listing: a QWK directory and name patterns are expanded and split,
 * the directory is searched for packet files and then for subdirectories, each entry becomes a
 * row, and the rows are sorted by the PACKETSORT setting. ExpandPath and SplitListedPattern
 * produce the ListedDirectory that ReadDirectory searches. Packet rows come first in the vector
 * and directory rows after them, with one kMaxPacketRows limit shared by both. Sorting is stable,
 * so rows that compare equal keep the order the searches returned.
 */
#include "flow/packet_listing.h"

#include <algorithm>

#include "flow/packet_path.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/io_errors.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace flow {
namespace {

// Splits on every '/' and keeps empty parts, so "/a/" gives "", "a", "" and an empty path gives
// one empty part; looping while start <= size yields the final empty part after a trailing slash,
// which ExpandPath relies on.
std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Packets rank before directories.
int KindRank(const PacketListRow& row) { return row.kind == PacketRowKind::kPacket ? 0 : 1; }

// Date and time to the minute, as the row shows them.
uint32_t ShownMinute(uint32_t stamp) { return stamp >> 5; }

bool NameOrder(const PacketListRow& a, const PacketListRow& b) {
  if (KindRank(a) != KindRank(b)) return KindRank(a) < KindRank(b);
  return ui::CompareText(platform::ShownFileName(a.name), platform::ShownFileName(b.name)) < 0;
}

// Newest minute first; rows stamped in the same minute keep their found order, because seconds are
// dropped and the sort is stable.
bool DateOrder(const PacketListRow& a, const PacketListRow& b) {
  if (KindRank(a) != KindRank(b)) return KindRank(a) < KindRank(b);
  return ShownMinute(a.stamp) > ShownMinute(b.stamp);
}

// ".Q" and two more characters, any case. The bookmark files beside the packets (.QXB)
// have the same shape but are the reader's own, not packets.
bool IsPacketExtension(const std::string& extension) {
  return extension.size() == 4 && (extension[1] == 'Q' || extension[1] == 'q') &&
         ui::CompareText(extension, ".QXB") != 0;
}

// Appends the entries that are listed as rows until the list is full.
template <typename IsListed, typename MakeRow>
void AddRows(const std::vector<platform::DirEntry>& entries, std::vector<PacketListRow>& rows,
             IsListed isListed, MakeRow makeRow) {
  for (const platform::DirEntry& entry : entries) {
    // The limit counts packet and directory rows together, so directories get only the room the
    // packets leave.
    if (static_cast<int>(rows.size()) >= kMaxPacketRows) return;
    if (isListed(entry)) rows.push_back(makeRow(entry));
  }
}

}  // namespace

std::string ExpandPath(const std::string& path) {
  std::string absolute = path;
  if (absolute.empty() || absolute[0] != '/') {
    std::string current;
    if (platform::GetCurrentDirectory(current) != 0) current = "/";
    absolute = ui::AddBackslash(current) + absolute;
  }
  std::vector<std::string> kept;
  const std::vector<std::string> parts = SplitComponents(absolute);
  // Empty parts from leading or doubled slashes are dropped except the last one, which keeps a
  // trailing "/", and ".." at the root is ignored. Example: "/home/u/../qwk/" splits into "",
  // "home", "u", "..", "qwk", "" and keeps "home", "qwk", "", giving "/home/qwk/".
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (part != "." && (!part.empty() || last)) {
      kept.push_back(part);
    }
  }
  // A final "." or ".." names a directory: keep the trailing "/".
  if (!parts.empty() && (parts.back() == "." || parts.back() == "..")) kept.push_back("");
  std::string expanded;
  for (const std::string& part : kept) expanded += "/" + part;
  return expanded.empty() ? "/" : expanded;
}

ListedDirectory SplitListedPattern(const std::string& fullPattern) {
  ListedDirectory listing;
  // Without a "/", npos + 1 wraps to 0, so the directory is empty and the whole pattern is the
  // name; without a ".", the extension pattern is empty.
  const size_t slash = fullPattern.rfind('/');
  listing.directory = fullPattern.substr(0, slash + 1);
  const std::string name = fullPattern.substr(slash + 1);
  const size_t dot = name.rfind('.');
  listing.namePattern = name.substr(0, dot);
  listing.extensionPattern = dot == std::string::npos ? "" : name.substr(dot + 1);
  return listing;
}

bool IsListedPacketName(const ListedDirectory& listing, const std::string& name) {
  const PacketPath parts = SplitPacketPath(name);
  return !name.empty() && name[0] != '.' && IsPacketExtension(parts.extension) &&
         platform::WildcardMatch(listing.namePattern, parts.name) &&
         platform::WildcardMatch(listing.extensionPattern, parts.extension.substr(1));
}

ListedDirectory QwkListing() {
  return SplitListedPattern(ExpandPath(ui::QwkDirectory() + "*.Q??"));
}

int ReadDirectory(const ListedDirectory& listing, std::vector<PacketListRow>& rows) {
  rows.clear();
  std::vector<platform::DirEntry> entries;
  int code = platform::ListDirectory(listing.Pattern(), platform::kListFiles, entries);
  AddRows(
      entries, rows, [&](const platform::DirEntry& entry) { return IsListedPacketName(listing, entry.name); },
      [&](const platform::DirEntry& entry) { return PacketRow(listing.directory, entry); });
  // Subdirectories are searched only when the packet search succeeded, and only the "." entry is
  // skipped; the returned code is that of the last search made.
  if (code == 0) {
    code = platform::ListDirectory(listing.directory + "*", platform::kListDirectories, entries);
    AddRows(
        entries, rows, [](const platform::DirEntry& entry) { return entry.name != "."; }, DirectoryRow);
  }
  ui::ClearIoErrors();
  SortPacketRows(rows, SettingSortOrder(ui::TheSettings.PACKETSORT));
  return code;
}

void SortPacketRows(std::vector<PacketListRow>& rows, int order) {
  // kSortNone, or any other value, leaves the rows in the order found.
  if (order == kSortByName) std::stable_sort(rows.begin(), rows.end(), NameOrder);
  if (order == kSortByDate) std::stable_sort(rows.begin(), rows.end(), DateOrder);
}

PacketSortOrder SettingSortOrder(int packetSort) {
  switch (packetSort) {
    case 2: return kSortByName;
    case 3: return kSortByDate;
    default: return kSortNone;
  }
}

}  // namespace flow
