// Reading back the replies of an old reply packet when a packet is opened.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/packet_info.h"
#include "qwk/qwk_header.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "ui/utilities.h"

namespace qwk {
namespace {

constexpr int kProfileOnlyConference = 32767;
constexpr size_t kBoardIdField = 8;

std::string Field(const char* field, size_t size) { return ui::Trim(std::string_view(field, size)); }

// A reply entry from a header block of a reply file; the text is read by the caller.
std::unique_ptr<ReplyEntry> EntryFromReplyHeader(const QwkHeader& header) {
  auto entry = std::make_unique<ReplyEntry>();
  int32_t conference = ui::StrToInt(Field(header.Number, sizeof header.Number));
  entry->Status = header.Status;
  entry->MsgNumber = conference;
  entry->ConfNumber = static_cast<uint16_t>(conference);
  entry->Date = platform::ParseDate(std::string_view(header.Date, sizeof header.Date), "mm-dd-yy");
  entry->Time = platform::ParseTime(std::string_view(header.Time, sizeof header.Time), "hh:mm");
  entry->To = Field(header.To, sizeof header.To);
  entry->From = Field(header.From, sizeof header.From);
  entry->Subject = Field(header.Subject, sizeof header.Subject);
  entry->ReferTo = ui::StrToInt(Field(header.ReferTo, sizeof header.ReferTo));
  entry->Blocks = static_cast<uint8_t>(header.BlockCount());
  entry->Flags = 0;
  return entry;
}

// Appends the replies of an open reply file to the store: nothing when block 1 names
// another board; a header or text cut short by the end of the file ends the reading.
void ReadReplyFile(platform::File& file) {
  char block[kBlockSize];
  if (file.ReadExact(block, sizeof block) != 0) return;
  if (Field(block, kBoardIdField) != ThePacketInfo.BoardId) return;
  while (ReplyCount() < kMaxReplies && file.ReadExact(block, sizeof block) == 0) {
    std::unique_ptr<ReplyEntry> entry = EntryFromReplyHeader(HeaderFromBlock(block));
    entry->Text.resize(static_cast<size_t>(entry->Blocks - 1) * kBlockSize);
    if (!entry->Text.empty() && file.ReadExact(entry->Text.data(), entry->Text.size()) != 0) return;
    AppendReply(std::move(entry));
  }
}

// Removes the files an unpacker left in directory, then the directory.
void RemoveUnpackDirectory(const std::string& directory) {
  std::vector<platform::DirEntry> entries;
  platform::ListDirectory(ui::AddBackslash(directory) + "*.*", platform::kListFiles, entries);
  for (const platform::DirEntry& entry : entries) platform::RemoveFile(ui::AddBackslash(directory) + entry.name);
  platform::RemoveDirectory(directory);
}

bool IsProfileOnlyBoard() {
  return LastConference >= 0 && ConferenceTable.Contains(LastConference) && ConferenceTable[LastConference] &&
         ConferenceTable[LastConference]->Number == kProfileOnlyConference;
}

// True when the user chose to erase replies older than the packet.
bool EraseOlderReplies(const std::string& replyPacket, const std::string& packetPath) {
  platform::FileInfo replyInfo, packetInfo;
  if (platform::StatPath(replyPacket, replyInfo) != 0 || platform::StatPath(packetPath, packetInfo) != 0) {
    return false;
  }
  if (replyInfo.stamp >= packetInfo.stamp) return false;
  const std::string& id = ThePacketInfo.BoardId;
  std::string question = "Replies found for " + id + " older than " + id + ".QWK - erase them?" +
                         "~(Please erase them if you have already uploaded them.)";
  const auto& ask = TheReplyPacketServices.AskYesNo;
  if (!ask || !ask(question)) return false;
  platform::RemoveFile(replyPacket);
  return true;
}

}  // namespace

bool LoadOldReplies(const std::string& packetPath) {
  std::string base = BoardFileBase();
  std::string replyPacket = RepDirectory + base + ".REP";
  bool found = !base.empty() && platform::PathExists(replyPacket);
  if (found && !packetPath.empty() && !IsProfileOnlyBoard() && EraseOlderReplies(replyPacket, packetPath)) {
    found = false;
  }
  if (!found) {
    ui::ClearIoErrors();
    return true;
  }
  const ReplyPacketServices& services = TheReplyPacketServices;
  std::string type = services.DetectArchiveType ? services.DetectArchiveType(replyPacket) : "ZIP";
  if (platform::PathExists(RepDirectory + base + ".MSG")) platform::RemoveFile(RepDirectory + base + ".MSG");
  const std::string& target = services.unpackDirectory;
  if (platform::PathExists(target)) RemoveUnpackDirectory(target);
  platform::MakeDirectory(target);
  bool unpacked = services.Unpack && services.Unpack(type, replyPacket, target);
  if (unpacked) {
    platform::File file;
    if (file.OpenRead(ui::AddBackslash(target) + base + ".MSG", true) == 0) {
      ReadReplyFile(file);
      file.Close();
    }
  }
  RemoveUnpackDirectory(target);
  ui::ClearIoErrors();
  return unpacked;
}

}  // namespace qwk
