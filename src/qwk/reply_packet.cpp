#include "qwk/reply_packet.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/dates.h"
#include "platform/directory_cleanup.h"
#include "platform/files.h"
#include "platform/io_errors.h"
#include "qwk/header_block_writer.h"
#include "qwk/kept_copies.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/part_marker.h"
#include "qwk/reply_long_fields.h"
#include "qwk/reply_store.h"
#include "qwk/reply_target.h"
#include "qwk/zip_writer.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/utilities.h"

namespace qwk {

std::string RepDirectory;

namespace {

const char kCreateError[] = "There was an error creating the reply file.~Your replies have NOT been saved on disk.";
const char kCloseError[] =
    "There was an error closing the reply file.~Your replies have NOT been properly saved on disk.";

uint32_t DosStampOfNow() { return platform::ToDosStamp(std::time(nullptr)); }

void ShowError(const std::string& text, const std::string& title) {
  ui::ClearIoErrors();
  ReportMessage(text, title);
}

// The entry's text as the reply file gets it: never a CR (a board may read everything up
// to one as a single line) nor a NUL; for a QWKE board the lines with the values longer
// than the header's fields go first. A UTF-8 reply's lines end in LF, as it is stored.
std::string WrittenText(const ReplyEntry& entry, bool qwkeLines) {
  // The header's block count and the text written always agree, even for a damaged entry.
  std::string text = entry.Text;
  text.resize(static_cast<size_t>(std::max<int>(1, entry.Blocks) - 1) * kBlockSize, ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\0', ' ');
  const std::string lines = qwkeLines ? QwkeFieldLines(entry) : "";
  if (lines.empty()) return text;
  return PaddedToBlocks(lines + std::string(QwkTextContent(text, ReplyLineEnd(entry))));
}

std::string EntryBlocks(const ReplyEntry& entry, const std::string& text) {
  HeaderBlockFields fields;
  fields.status = entry.Status;
  fields.number = entry.MsgNumber;
  fields.date = platform::FormatDate(entry.Date, "mm-dd-yy");
  fields.time = platform::FormatTime(entry.Time, "hh:mm");
  fields.to = ReplyHeaderField(entry.To, entry);
  fields.from = ReplyHeaderField(entry.From, entry);
  fields.subject = HeaderSubject(ReplyHeaderField(entry.Subject, entry));
  fields.referTo = entry.ReferTo;
  fields.blocks = 1 + static_cast<int>(text.size() / kBlockSize);
  fields.conference = entry.ConfNumber;
  return HeaderBytes(FormatHeaderBlock(fields)) + text;
}

constexpr size_t kShownPathMax = 60;

std::string BoardPath(const std::string& extension) { return RepDirectory + BoardFileBase() + extension; }

void DeleteIfPresent(const std::string& path) {
  if (platform::PathExists(path)) platform::RemoveFile(path);
  ui::CheckIo();
}

int WritePlainReplyFile(const std::string& path, const std::string& bytes, bool& created) {
  int code = CheckCreatable(path);
  created = code == 0;
  if (!created) return code;
  code = platform::SafeRewrite(path, bytes);
  ui::CheckIo();
  return code;
}

int WriteDirectReplyPacket(const std::string& path, const ReplyFiles& files, bool& created) {
  ZipWriter zip;
  uint32_t stamp = TheReplyPacketServices.DosStampNow ? TheReplyPacketServices.DosStampNow() : DosStampOfNow();
  int code = zip.Create(path, stamp);
  created = code == 0;
  if (!created) return code;
  zip.StartMember(BoardFileBase() + ".MSG");
  zip.Write(files.messages);
  zip.FinishMember();
  if (!files.headers.empty()) {
    zip.StartMember(kHeadersFileName);
    zip.Write(files.headers);
    zip.FinishMember();
  }
  code = zip.Close();
  ui::CheckIo();
  return code;
}

}  // namespace

ReplyPacketServices TheReplyPacketServices = [] {
  ReplyPacketServices services;
  services.AskYesNo = [](const std::string& question) { return ui::AskYesNoDefaultNo(question, ""); };
  return services;
}();

std::string BoardFileBase() { return ui::StripFileNameChars(ThePacketInfo.BoardId); }

ReplyFiles ReplyPacketFiles() {
  const ReplyTarget target = CurrentReplyTarget();
  bool headersFile = false;
  for (int i = 0; i < ReplyCount() && target.HeadersFile && !headersFile; ++i) {
    headersFile = NeedsHeadersSection(ReplyAt(i));
  }
  ReplyFiles files;
  files.messages = ThePacketInfo.BoardId.substr(0, kBlockSize);
  files.messages.resize(kBlockSize, ' ');
  for (int i = 0; i < ReplyCount(); ++i) {
    const ReplyEntry& entry = ReplyAt(i);
    // Once there is a HEADERS.DAT, every reply needs its section: a board may refuse one without.
    if (headersFile) files.headers += HeadersSection(static_cast<int32_t>(files.messages.size()), entry);
    files.messages += EntryBlocks(entry, WrittenText(entry, target.QwkeKludges));
  }
  return files;
}

std::string ReplyFileBytes() { return ReplyPacketFiles().messages; }

namespace {

// How writing the store went: whether the file could be created and the error code.
struct WriteOutcome {
  bool created = true;
  int code = 0;
};

WriteOutcome WriteStore(ReplyWriteMode mode) {
  bool unsafeName = BoardFileBase().empty();
  if (ReplyCount() == 0) {
    if (!unsafeName) DeleteIfPresent(BoardPath(".REP"));
    return {};
  }
  if (unsafeName) return {false, platform::kIoPathNotFound};
  const ReplyFiles files = ReplyPacketFiles();
  WriteOutcome outcome;
  outcome.code = mode == ReplyWriteMode::kPlain
                     ? WritePlainReplyFile(BoardPath(".MSG"), files.messages, outcome.created)
                     : WriteDirectReplyPacket(BoardPath(".REP"), files, outcome.created);
  return outcome;
}

}  // namespace

bool WriteReplyPacket(ReplyWriteMode mode) {
  const WriteOutcome outcome = WriteStore(mode);
  if (outcome.created && outcome.code == 0) return true;
  ShowError(outcome.created ? kCloseError : kCreateError, " Error ");
  return false;
}

namespace {

// The copy this open keeps in a place for kept copies while the reply directory cannot be
// written, so a crash before the next good write loses nothing; empty when there is none.
std::string keptCopy;

// Writes the store as a reply packet into this open's kept copy, else into the first place
// for kept copies that has none yet (an older one is never replaced); where, or empty.
std::string WriteKeptCopy() {
  const platform::QuietCriticalErrors quiet;  // a full disk is told once, by the caller
  const ReplyFiles files = ReplyPacketFiles();
  std::vector<std::string> candidates;
  if (!keptCopy.empty()) candidates.push_back(keptCopy);
  for (const std::string& directory : KeptCopyDirectories()) {
    const std::string path = directory + BoardFileBase() + ".REP";
    if (path != BoardPath(".REP") && !platform::PathExists(path)) candidates.push_back(path);
  }
  for (const std::string& path : candidates) {
    bool created = false;
    const int code = WriteDirectReplyPacket(path, files, created);
    ui::ClearIoErrors();
    if (created && code == 0) return keptCopy = path;
    if (created && path != keptCopy) platform::RemoveFile(path);
    ui::ClearIoErrors();
  }
  return "";
}

// The replies are in the reply directory again: this open's kept copy is not needed.
void DropKeptCopy() {
  if (keptCopy.empty()) return;
  platform::RemoveFile(keptCopy);
  ui::ClearIoErrors();
  keptCopy.clear();
}

std::string Shown(const std::string& path) { return ui::ShortenMiddle(ui::BoxFileName(path), kShownPathMax); }

// Says where the replies are kept at the close, when the reply directory took none of them.
void KeepRepliesAside() {
  const std::string kept = WriteKeptCopy();
  keptCopy.clear();
  if (kept.empty()) {
    ShowError("Your replies could not be kept anywhere.", " Error ");
    return;
  }
  ShowError("Your replies are kept in~" + Shown(kept) + "~Upload that file, or move it beside the packet.", " Warning ");
}

// Packs the reply file in a private directory together with HEADERS.DAT, which must not
// meet another board's (or a downloaded packet's) in the reply directory, and puts the
// reply packet in place.
bool PackWithHeadersFile(const std::string& archiveType, const ReplyFiles& files) {
  const ReplyPacketServices& services = TheReplyPacketServices;
  const std::string& directory = services.packDirectory;
  if (!services.PackSeveral) return false;
  const std::string packet = BoardFileBase() + ".REP", replyFile = BoardFileBase() + ".MSG";
  platform::RemoveTree(directory);
  std::string archive;
  const bool packed = platform::MakeDirectory(directory) == 0 &&
                      platform::WriteWholeFile(directory + "/" + replyFile, files.messages) == 0 &&
                      platform::WriteWholeFile(directory + "/" + kHeadersFileName, files.headers) == 0 &&
                      services.PackSeveral(archiveType, directory, packet, {replyFile, kHeadersFileName}) &&
                      platform::ReadWholeFile(directory + "/" + packet, archive) == 0 &&
                      platform::SafeRewrite(BoardPath(".REP"), archive) == 0;
  platform::RemoveTree(directory);
  ui::ClearIoErrors();
  return packed;
}

// Packs the reply file (and HEADERS.DAT when there is one) into the reply packet with the
// packer of archiveType; true when the reply packet was made.
bool PackReplyFiles(const std::string& archiveType, const ReplyFiles& files) {
  if (!files.headers.empty()) return PackWithHeadersFile(archiveType, files);
  const auto& pack = TheReplyPacketServices.Pack;
  return pack && pack(archiveType, RepDirectory, BoardFileBase() + ".REP", BoardFileBase() + ".MSG");
}

}  // namespace

bool SaveChangedReplies() {
  const WriteOutcome outcome = WriteStore(ReplyWriteMode::kDirect);
  if (outcome.created && outcome.code == 0) {
    DropKeptCopy();
    return true;
  }
  const std::string failure = Shown(BoardPath(".REP")) + "~could not be written (" + ui::IoErrorText(outcome.code) +
                              ").~They are written at the next store or when the packet is closed.";
  const std::string kept = ReplyCount() > 0 ? WriteKeptCopy() : "";
  if (kept.empty()) {
    ShowError("The replies are in Replies but not yet on disk:~" + failure, " Error ");
  } else {
    ShowError("The replies are in Replies and a copy is kept in~" + Shown(kept) + "~but " + failure, " Error ");
  }
  return false;
}

void FinishReplyPacket(const std::string& archiveType) {
  std::string replyFile = BoardPath(".MSG");
  std::string replyPacket = BoardPath(".REP");
  if (ReplyCount() == 0) {
    // A reply file read back at opening held replies that are all killed now.
    if (!BoardFileBase().empty()) DeleteIfPresent(replyFile);
    WriteReplyPacket(ReplyWriteMode::kPlain);
    DropKeptCopy();
    return;
  }
  const WriteOutcome plain = WriteStore(ReplyWriteMode::kPlain);
  if (!plain.created || plain.code != 0) {
    // Keep the replies on disk: the direct packet needs no packer. Only when that fails
    // too are they not where the user expects them.
    const WriteOutcome direct = WriteStore(ReplyWriteMode::kDirect);
    if (direct.created && direct.code == 0) {
      ui::ClearIoErrors();
      DeleteIfPresent(replyFile);
      DropKeptCopy();
    } else {
      ShowError(plain.created ? kCloseError : kCreateError, " Error ");
      KeepRepliesAside();
    }
    return;
  }
  DropKeptCopy();
  DeleteIfPresent(replyPacket);
  if (!PackReplyFiles(archiveType, ReplyPacketFiles())) {
    bool direct = WriteReplyPacket(ReplyWriteMode::kDirect);
    ShowError("Could not pack replies!~Your " + BoardFileBase() + ".REP file has been~" +
                  "created anyway, but you will want to check~your packer configuration.",
              " Warning ");
    // Without any reply packet the reply file is the only copy left on disk; the next
    // opening reads it back.
    if (!direct) return;
  }
  DeleteIfPresent(replyFile);
}

}  // namespace qwk
