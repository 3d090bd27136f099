/*
 * Saves and restores, per packet, the reading place and the low flag byte of every message in the
 * conference table. The file is the 21-byte header followed by one flag byte per message, list by
 * list from Personal upward, each list in message-number order and capped at kMaxListMessages.
 * LoadBookmarks and SaveBookmarks walk the lists through the same ForEachListWithMessages, so the
 * bytes line up; ReadShare reads only the flag bytes.
 */
#include "qwk/bookmarks.h"

#include <algorithm>
#include <string_view>

#include "platform/files.h"
#include "qwk/byte_fields.h"
#include "qwk/conference_table.h"
#include "qwk/message_sort.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "ui/io_errors.h"

namespace qwk {

BookmarkHeader TheBookmarkHeader;

namespace {

BookmarkHeader OpenPacketHeader() {
  BookmarkHeader header;
  header.BoardId = ThePacketInfo.BoardId;
  header.PacketDate = ThePacketInfo.PacketDate;
  header.PacketTime = ThePacketInfo.PacketTime;
  return header;
}

// Field order and widths must match SaveBookmarks. LoadBookmarks takes the flags at
// kBookmarkHeaderSize, not at the reader's position, so these fields must add up to that size. The
// position passes through int16, so values up to 65535 survive.
bool DecodeHeader(FieldReader& reader, BookmarkHeader& header) {
  int16_t position = 0;
  reader.Text(kBoardIdMax, header.BoardId);
  reader.Int32(header.PacketDate);
  reader.Int32(header.PacketTime);
  reader.Int16(header.Conference);
  reader.Int16(position);
  header.Position = static_cast<uint16_t>(position);
  return reader.Ok();
}

bool SamePacket(const BookmarkHeader& a, const BookmarkHeader& b) {
  return a.BoardId == b.BoardId && a.PacketDate == b.PacketDate && a.PacketTime == b.PacketTime;
}

// A saved place that the table cannot show falls back to the start of Personal.
void KeepPlaceInsideTable(BookmarkHeader& header) {
  // Replies (-2) never stays the saved place; an empty slot or an index out of range also falls
  // back to Personal.
  bool listExists = header.Conference >= kPersonalIndex && header.Conference <= LastConference &&
                    ConferenceTable[header.Conference];
  if (!listExists) {
    header.Conference = kPersonalIndex;
    header.Position = 0;
  } else if (header.Position >= ConferenceTable[header.Conference]->MessageCount) {
    header.Position = 0;
  }
}

template <typename Visit>
void ForEachListWithMessages(Visit visit) {
  for (int index = kPersonalIndex; index <= LastConference; ++index) {
    ConferenceEntry* list = ConferenceTable[index].get();
    if (list != nullptr && list->MessageCount > 0) {
      // Sorting by number here fixes the byte order for both load and save, and it leaves each
      // list in that order.
      SortList(index, SortOrder::Number);
      visit(*list);
    }
  }
}

size_t StoredCount(const ConferenceEntry& list) {
  return std::min<size_t>(list.MessageCount, kMaxListMessages);
}

}  // namespace

void LoadBookmarks(const std::string& path) {
  TheBookmarkHeader = OpenPacketHeader();
  std::string data;
  int code = platform::ReadWholeFile(path, data);
  ui::ClearIoErrors();
  if (code != 0) return;
  FieldReader reader(data);
  BookmarkHeader stored;
  // A file shorter than the header fails here, which also keeps the substr below within the data.
  if (!DecodeHeader(reader, stored) || !SamePacket(stored, TheBookmarkHeader)) return;
  KeepPlaceInsideTable(stored);
  TheBookmarkHeader = stored;

  SortingNotice notice;
  std::string_view flags = std::string_view(data).substr(kBookmarkHeaderSize);
  ForEachListWithMessages([&flags](ConferenceEntry& list) {
    size_t count = std::min(StoredCount(list), flags.size());
    for (size_t i = 0; i < count; ++i) {
      MessageEntry& entry = *list.Messages[i];
      // Only the low byte comes from the file, and the flag bits above it are kept. ReadCount is
      // added to, not set.
      entry.Flags = static_cast<uint16_t>((entry.Flags & ~0xFF) | static_cast<uint8_t>(flags[i]));
      if (entry.IsRead()) ++list.ReadCount;
    }
    // A file with fewer flags than messages leaves the remaining messages untouched. Flags are
    // consumed per list, so the next list starts where this one stopped.
    flags.remove_prefix(count);
  });
}

bool SaveBookmarks(const std::string& path, uint32_t packetStamp) {
  BookmarkHeader header = OpenPacketHeader();
  // Contains also accepts the Replies index -2, which LoadBookmarks turns back into Personal.
  if (ConferenceTable.Contains(CurrentConference)) {
    header.Conference = CurrentConference;
    header.Position = CurrentPosition[CurrentConference];
  }
  std::string data;
  AppendText(data, header.BoardId, kBoardIdMax);
  AppendInt32(data, header.PacketDate);
  AppendInt32(data, header.PacketTime);
  AppendInt16(data, header.Conference);
  AppendInt16(data, static_cast<int16_t>(header.Position));
  ForEachListWithMessages([&data](ConferenceEntry& list) {
    for (size_t i = 0; i < StoredCount(list); ++i) {
      data.push_back(static_cast<char>(list.Messages[i]->Flags & 0xFF));
    }
  });
  int code = platform::SafeRewrite(path, data);
  if (code == 0) code = platform::SetFileStamp(path, packetStamp);
  ui::ClearIoErrors();
  if (code == 0) return true;
  ReportMessage("Could not write bookmark file", " Error ");
  return false;
}

int ReadShare(const std::string& path) {
  std::string data;
  int code = platform::ReadWholeFile(path, data);
  ui::ClearIoErrors();
  if (code != 0 || data.size() < kBookmarkHeaderSize) return 0;
  std::string_view flags = std::string_view(data).substr(kBookmarkHeaderSize);
  // A packet without messages (one that unpacked short, say) was not read at all.
  if (flags.empty()) return 0;
  size_t read = std::count_if(flags.begin(), flags.end(), [](char flag) {
    return (static_cast<uint8_t>(flag) & kFlagsRead) != 0;
  });
  // The percentage is an integer rounded down: 2 read out of 3 flags gives 66.
  return static_cast<int>(read * 100 / flags.size());
}

}  // namespace qwk
