// Reading back the replies of an old reply packet when a packet is opened. A reply packet
// or reply file that cannot be read back whole is renamed aside, never deleted, so the
// replies in it are never lost.
#include <map>
#include <memory>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/qwk_header.h"
#include "qwk/reply_charset.h"
#include "qwk/reply_long_fields.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "ui/utilities.h"

namespace qwk {
namespace {

constexpr int kProfileOnlyConference = 32767;
constexpr size_t kBoardIdField = 8;
constexpr int kBadNames = 9;   // .BAD, .BAD2 ... .BAD9
constexpr int kOldNames = 99;  // .OLD, .OLD2 ... .OLD99

enum class OldReplies { kRead, kNothingThere, kUnreadable };

// How reading one old reply file went; problem says why it could not all be read.
struct ReadBack {
  OldReplies outcome = OldReplies::kNothingThere;
  std::string problem;
};

ReadBack Unreadable(const std::string& problem) { return {OldReplies::kUnreadable, problem}; }

std::string Field(const char* field, size_t size) { return ui::Trim(std::string_view(field, size)); }

// The block count of a reply's header, header included: the whole field (left- or
// right-aligned), else its first 3 characters. False when that is no number, or not one
// an entry can hold: such a header cannot say where its reply ends. Unlike a message of a
// packet, a reply keeps a count above 96 (earlier replies may take 97 or 98 blocks).
bool ReplyBlockCount(const QwkHeader& header, int& count) {
  constexpr int32_t kMostBlocks = 255;
  int32_t value = 0;
  if (!HeaderNumber(std::string_view(header.Blocks, sizeof header.Blocks), value) &&
      !HeaderNumber(std::string_view(header.Blocks, 3), value)) {
    return false;
  }
  if (value < 1 || value > kMostBlocks) return false;
  count = value;
  return true;
}

// A reply entry from a header block of a reply file; the text is read by the caller.
std::unique_ptr<ReplyEntry> EntryFromReplyHeader(const QwkHeader& header, int blocks) {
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
  entry->Blocks = static_cast<uint8_t>(blocks);
  entry->Flags = 0;
  return entry;
}

// Block 1 names the board; other software may write the ID in another case.
bool NamesThisBoard(const char* block) {
  std::string id = ui::Trim(std::string_view(ThePacketInfo.BoardId).substr(0, kBoardIdField));
  return ui::UpperCase(Field(block, kBoardIdField)) == ui::UpperCase(id);
}

// Reads exactly size bytes; false at the end of the file or when it runs short.
bool ReadBlocks(platform::File& file, char* buffer, size_t size, bool& cutShort) {
  size_t got = 0;
  bool read = file.Read(buffer, size, got) == 0 && got == size;
  cutShort = !read && got > 0;
  return read;
}

// Appends the replies of an open reply file to the store, every whole entry up to the
// first that is not.
ReadBack ReadReplyFile(platform::File& file) {
  char block[kBlockSize];
  bool cutShort = false;
  if (!ReadBlocks(file, block, sizeof block, cutShort)) return Unreadable("its reply file is empty");
  if (!NamesThisBoard(block)) return Unreadable("its reply file is not for " + ThePacketInfo.BoardId);
  while (ReadBlocks(file, block, sizeof block, cutShort)) {
    if (ReplyCount() >= kMaxReplies) return Unreadable("it holds more than 1000 replies");
    const QwkHeader header = HeaderFromBlock(block);
    int blocks = 0;
    if (!ReplyBlockCount(header, blocks)) {
      return Unreadable("reply " + ui::IntToStr(ReplyCount() + 1) + " has no usable block count");
    }
    std::unique_ptr<ReplyEntry> entry = EntryFromReplyHeader(header, blocks);
    entry->Text.resize(static_cast<size_t>(entry->Blocks - 1) * kBlockSize);
    if (!entry->Text.empty() && !ReadBlocks(file, entry->Text.data(), entry->Text.size(), cutShort)) {
      cutShort = true;
      break;
    }
    AppendReply(std::move(entry));
  }
  if (cutShort) return Unreadable("its last reply is cut short");
  return {OldReplies::kRead, ""};
}

// Gives the replies read from one reply file (from index first on) their whole To and
// Subject back: from the reply packet's HEADERS.DAT sections, else from the QWKE lines at
// the top of their texts, which are taken off (the writer puts them back). A section that
// says Utf8 makes its reply UTF-8 again: the text as it is (lines ended by LF), the
// header's CP437 values turned into UTF-8 where no whole value replaces them.
void RestoreLongFields(int first, const std::map<int32_t, LongFields>& sections) {
  int32_t headerOffset = kBlockSize;
  for (int i = first; i < ReplyCount(); ++i) {
    ReplyEntry& entry = ReplyAt(i);
    const auto section = sections.find(headerOffset);
    headerOffset += entry.Blocks * kBlockSize;
    const bool utf8 = section != sections.end() && section->second.Utf8;
    if (utf8) entry.Flags |= kFlagUtf8;
    LongFields fields;
    if (TakeQwkeFieldLines(entry.Text, entry, fields)) {
      entry.Blocks = 1 + static_cast<int32_t>(entry.Text.size() / kBlockSize);
    }
    if (section != sections.end()) {
      if (!section->second.To.empty()) fields.To = section->second.To;
      if (!section->second.Subject.empty()) fields.Subject = section->second.Subject;
      entry.InReplyTo = section->second.InReplyTo;
    }
    const auto headerValue = [utf8](const std::string& value) { return utf8 ? TextInUtf8(value, false) : value; };
    entry.To = fields.To.empty() ? headerValue(entry.To) : fields.To;
    entry.Subject = fields.Subject.empty() ? headerValue(entry.Subject) : fields.Subject;
    entry.From = headerValue(entry.From);
  }
}

// Reads the reply file at path, with the HEADERS.DAT at headersPath when not empty.
ReadBack ReadReplyFileAt(const std::string& path, const std::string& headersPath = "") {
  platform::File file;
  if (file.OpenRead(path, true) != 0) return Unreadable("it holds no " + BoardFileBase() + ".MSG");
  const int first = ReplyCount();
  ReadBack read = ReadReplyFile(file);
  file.Close();
  std::string headers;
  if (!headersPath.empty() && platform::ReadWholeFile(headersPath, headers, true) != 0) headers.clear();
  RestoreLongFields(first, ReadReplyHeadersFile(headers));
  return read;
}

// Removes the files an unpacker left in directory, then the directory.
void RemoveUnpackDirectory(const std::string& directory) {
  std::vector<platform::DirEntry> entries;
  platform::ListDirectory(ui::AddBackslash(directory) + "*.*", platform::kListFiles, entries);
  for (const platform::DirEntry& entry : entries) platform::RemoveFile(ui::AddBackslash(directory) + entry.name);
  platform::RemoveDirectory(directory);
}

// The files of directory named name in any case.
std::vector<std::string> FilesNamed(const std::string& directory, const std::string& name) {
  std::vector<platform::DirEntry> entries;
  platform::ListDirectory(ui::AddBackslash(directory) + "*.*", platform::kListFiles, entries);
  std::vector<std::string> names;
  for (const platform::DirEntry& entry : entries) {
    if (ui::UpperCase(entry.name) == ui::UpperCase(name)) names.push_back(entry.name);
  }
  return names;
}

// Unpacks the reply packet into a private directory and reads its reply file. A packet
// with several reply files whose names differ only in case is not read: reading one
// and rewriting the packet would lose the others' replies. What the
// unpacker had to say is kept in unpackReport for the one message box.
ReadBack ReadReplyPacket(const std::string& replyPacket, ArchiverReport& unpackReport) {
  const ReplyPacketServices& services = TheReplyPacketServices;
  std::string type = services.DetectArchiveType ? services.DetectArchiveType(replyPacket) : "ZIP";
  const std::string& target = services.unpackDirectory;
  if (platform::PathExists(target)) RemoveUnpackDirectory(target);
  platform::MakeDirectory(target);
  if (services.Unpack) unpackReport = services.Unpack(type, replyPacket, target);
  const std::string member = BoardFileBase() + ".MSG";
  const std::vector<std::string> headersFiles = FilesNamed(target, kHeadersFileName);
  const std::string headersPath = headersFiles.size() == 1 ? ui::AddBackslash(target) + headersFiles[0] : "";
  ReadBack read = FilesNamed(target, member).size() > 1
                      ? Unreadable("it holds more than one " + member)
                      : ReadReplyFileAt(ui::AddBackslash(target) + member, headersPath);
  RemoveUnpackDirectory(target);
  if (unpackReport.result != ArchiverResult::kDone) read = Unreadable("");
  return read;
}

bool IsProfileOnlyBoard() {
  return LastConference >= 0 && ConferenceTable.Contains(LastConference) && ConferenceTable[LastConference] &&
         ConferenceTable[LastConference]->Number == kProfileOnlyConference;
}

// Renames the file to name + suffix (then suffix + "2" ... up to count, when older ones
// are there, which are never replaced); the new bare name, or "" when it could not be
// renamed.
std::string KeepAside(const std::string& directory, const std::string& name, const char* suffix, int count) {
  for (int i = 1; i <= count; ++i) {
    std::string aside = name + suffix + (i > 1 ? ui::IntToStr(i) : "");
    if (platform::PathExists(directory + aside)) continue;
    bool renamed = platform::RenameFile(directory + name, directory + aside) == 0;
    return renamed ? aside : "";
  }
  return "";
}

// When the reply packet is older than the packet and the user agrees that its replies
// were uploaded, it is renamed aside (never deleted: an upload may have failed). The name
// it now has, or "" when it stays.
std::string SetOlderRepliesAside(const std::string& packetName, const std::string& packetPath) {
  const std::string replyPacket = RepDirectory + packetName;
  platform::FileInfo replyInfo, packetInfo;
  if (platform::StatPath(replyPacket, replyInfo) != 0 || platform::StatPath(packetPath, packetInfo) != 0) {
    return "";
  }
  if (replyInfo.stamp >= packetInfo.stamp) return "";
  const std::string& id = ThePacketInfo.BoardId;
  std::string question = "Replies found for " + id + " older than " + id + ".QWK - erase them?" +
                         "~(Please erase them if you have already uploaded them.)";
  const auto& ask = TheReplyPacketServices.AskYesNo;
  if (!ask || !ask(question)) return "";
  return KeepAside(RepDirectory, packetName, ".OLD", kOldNames);
}

// What the user is told about the files set aside, in one message box.
class AsideNotice {
 public:
  // Sets the file aside and notes it; false when it could not be renamed.
  bool Add(const std::string& name, const ReadBack& read, const std::string& unpackText = "") {
    std::string aside = KeepAside(RepDirectory, name, ".BAD", kBadNames);
    if (!unpackText.empty()) Line(unpackText + "~");
    Line(name + " could not be read back" + (read.problem.empty() ? "." : "~(" + read.problem + ")."));
    if (aside.empty()) {
      Line("It could not be renamed either, so the packet is not opened.");
      return false;
    }
    Line("It has been kept as " + aside + ".");
    return true;
  }
  void AddStale(const std::string& name) {
    std::string aside = KeepAside(RepDirectory, name, ".BAD", kBadNames);
    Line(name + " is newer than the reply packet" + (aside.empty() ? "." : ";~it has been kept as " + aside + "."));
  }
  void AddErased(const std::string& name, const std::string& aside) {
    Line("The replies of " + name + " are kept as " + aside + "~in case they have to be uploaded again.");
  }
  void Show() const {
    if (text_.empty()) return;
    std::string text = text_;
    if (ReplyCount() > 0) text += "~" + ui::IntToStr(ReplyCount()) + " replies were read back.";
    ReportMessage(text, " Warning ");
  }

 private:
  void Line(const std::string& line) { text_ += (text_.empty() ? "" : "~") + line; }
  std::string text_;
};

bool Newer(const std::string& path, const std::string& than) {
  platform::FileInfo info, other;
  return platform::StatPath(path, info) == 0 && platform::StatPath(than, other) == 0 && info.stamp > other.stamp;
}

}  // namespace

bool LoadOldReplies(const std::string& packetPath) {
  std::string base = BoardFileBase();
  if (base.empty()) return true;
  const std::string packetName = base + ".REP", fileName = base + ".MSG";
  const std::string replyPacket = RepDirectory + packetName, replyFile = RepDirectory + fileName;
  bool havePacket = platform::PathExists(replyPacket);
  AsideNotice notice;
  if (havePacket && !packetPath.empty() && !IsProfileOnlyBoard()) {
    const std::string aside = SetOlderRepliesAside(packetName, packetPath);
    if (!aside.empty()) notice.AddErased(packetName, aside);
    havePacket = aside.empty();
  }
  bool opened = true;
  OldReplies packetRead = OldReplies::kNothingThere;
  if (havePacket) {
    ArchiverReport unpackReport;
    ReadBack read = ReadReplyPacket(replyPacket, unpackReport);
    packetRead = read.outcome;
    if (packetRead == OldReplies::kUnreadable) opened = notice.Add(packetName, read, unpackReport.text);
  }
  // A reply file beside the packet: what an earlier close could neither pack nor write
  // directly, or a copy that was not deleted after packing.
  if (opened && platform::PathExists(replyFile)) {
    if (packetRead != OldReplies::kRead) {
      ReleaseReplies();  // the reply file was written from the whole store
      ReadBack read = ReadReplyFileAt(replyFile);
      if (read.outcome == OldReplies::kUnreadable) opened = notice.Add(fileName, read);
    } else if (Newer(replyFile, replyPacket)) {
      notice.AddStale(fileName);
    } else {
      platform::RemoveFile(replyFile);
    }
  }
  ui::ClearIoErrors();
  notice.Show();
  return opened;
}

}  // namespace qwk
