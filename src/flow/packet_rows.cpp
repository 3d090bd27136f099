/*
 * Builds the packet window's rows from directory entries and formats them. Each packet row holds
 * the size, the stamp's date and time, and whether a reply packet waits; it also records whether a
 * bookmark file stamped like the packet exists, and in that case the read share taken from it. A
 * row's text is its name cut to the width PacketNameColumns picks, followed by the prebuilt
 * details.
 */
#include "flow/packet_rows.h"

#include <algorithm>

#include "config/config_location.h"
#include "flow/packet_path.h"
#include "platform/dates.h"
#include "platform/file_name_text.h"
#include "qwk/bookmarks.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace flow {
namespace {

constexpr int kSizeColumns = 5;
constexpr int kShareColumns = 3;
constexpr const char* kNoShare = "     ";
constexpr const char* kReplyMark = "REP";

// Packed DOS date and time fields.
int StampYear(uint32_t stamp) { return static_cast<int>(stamp >> 25) + 1980; }
int StampMonth(uint32_t stamp) { return static_cast<int>((stamp >> 21) & 0x0F); }
int StampDay(uint32_t stamp) { return static_cast<int>((stamp >> 16) & 0x1F); }
int StampHours(uint32_t stamp) { return static_cast<int>((stamp >> 11) & 0x1F); }
int StampMinutes(uint32_t stamp) { return static_cast<int>((stamp >> 5) & 0x3F); }

// A packet counts as opened when its bookmark file carries the packet's own stamp, which
// ReadPacket writes on closing; a newer packet under the same name has another stamp and shows as
// new again.
bool FileStampedLike(const std::string& path, uint32_t stamp) {
  platform::FileInfo info;
  return platform::StatPath(path, info) == 0 && info.isRegular && info.stamp == stamp;
}

// The REP setting's directory is searched only when that setting is not empty.
bool ReplyPacketWaits(const std::string& directory, const std::string& base) {
  const std::string name = base + ".REP";
  if (platform::PathExists(directory + name)) return true;
  const std::string repDirectory = ui::RepSettingDirectory();
  return !repDirectory.empty() && platform::PathExists(repDirectory + name);
}

std::string DateAndTime(uint32_t stamp) { return StampDateText(stamp) + " " + StampTimeText(stamp); }

// The name in its column with a blank after it: a longer name keeps its start and its
// extension and marks the cut with "~". Widths count shown characters.
std::string NameColumn(const std::string& fileName, size_t columns) {
  // One column is kept for the trailing blank. Example: with columns 13, "longboardname.qwk" is 17
  // long, so the tail is "~.qwk" (the extension cut to 12 / 2 = 6), the name keeps 12 - 5 = 7
  // characters, and the result is "longboa~.qwk ".
  const size_t width = columns - 1;
  const std::string name = platform::ShownFileName(fileName);
  if (name.size() <= width) return ui::PadRight(name, columns);
  const PacketPath parts = SplitPacketPath(name);
  const std::string tail = "~" + parts.extension.substr(0, width / 2);
  return parts.name.substr(0, width - tail.size()) + tail + " ";
}

}  // namespace

std::string BaseName(const std::string& fileName) { return SplitPacketPath(fileName).name; }

std::string BookmarkPath(const std::string& directory, const std::string& packetName) {
  return directory + BaseName(packetName) + ".QXB";
}

std::string StampDateText(uint32_t stamp) {
  const int32_t day = platform::DayNumber(StampYear(stamp), StampMonth(stamp), StampDay(stamp));
  return platform::FormatDate(day, platform::DateOrderMask(config::DateOrder));
}

std::string StampTimeText(uint32_t stamp) {
  return platform::FormatTime(platform::TimeOfDay(StampHours(stamp), StampMinutes(stamp), 0),
                              "hh:mm");
}

PacketListRow PacketRow(const std::string& directory, const platform::DirEntry& file) {
  const std::string base = BaseName(file.name);
  const std::string bookmarks = BookmarkPath(directory, file.name);
  PacketListRow row;
  row.kind = PacketRowKind::kPacket;
  row.name = file.name;
  row.stamp = file.stamp;
  row.isNew = !FileStampedLike(bookmarks, file.stamp);
  const std::string share =
      row.isNew ? kNoShare : ui::IntToStr(qwk::ReadShare(bookmarks), kShareColumns) + "% ";
  // The size rounds up to whole KB: 1025 bytes show as 2k and an empty file as 0k.
  row.details = ui::IntToStr((file.size + 1023) / 1024, kSizeColumns) +
             "k " + DateAndTime(file.stamp) + " " + share +
             (ReplyPacketWaits(directory, base) ? kReplyMark : "");
  return row;
}

PacketListRow DirectoryRow(const platform::DirEntry& entry) {
  PacketListRow row;
  row.kind = PacketRowKind::kDirectory;
  row.name = entry.name;
  row.stamp = entry.stamp;
  row.details = "<dir>  " + DateAndTime(entry.stamp);
  return row;
}

size_t PacketNameColumns(const std::vector<PacketListRow>& rows, size_t maxColumns) {
  size_t columns = kPacketNameColumns;
  for (const PacketListRow& row : rows) columns = std::max(columns, platform::ShownFileName(row.name).size() + 1);
  // The outer max keeps at least kPacketNameColumns even when maxColumns is smaller; a longest
  // name of 20 with maxColumns 40 gives 21.
  return std::max(kPacketNameColumns, std::min(columns, maxColumns));
}

std::string PacketRowText(const PacketListRow& row, size_t nameColumns) {
  return NameColumn(row.name, nameColumns) + row.details;
}

}  // namespace flow
