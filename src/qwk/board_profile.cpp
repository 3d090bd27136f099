/*
 * Saves and loads the board profile: the packet-info block, the last conference index, one fixed
 * record per conference with its number and cut name, then long texts with the whole names and,
 * for boards that read more than plain QWK, the reply-target words. EncodePacketInfo and
 * DecodePacketInfo handle the fields in the same order. Reading changes the shared state
 * (ThePacketInfo, the conference table, TheRememberedReplyTarget) only after the header, the board
 * id and the size of the fixed records have passed their checks. The trailing long texts are
 * optional, so a profile in the fixed layout still loads.
 */
#include "qwk/board_profile.h"

#include "platform/files.h"
#include "qwk/byte_fields.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/packet_report.h"
#include "qwk/reply_target.h"
#include "ui/io_errors.h"

namespace qwk {
namespace {

bool DecodePacketInfo(FieldReader& reader, PacketInfo& info) {
  reader.Text(kBoardTextMax, info.BoardName);
  reader.Text(kBoardTextMax, info.BoardCity);
  reader.Text(kBoardTextMax, info.BoardPhone);
  reader.Text(kBoardTextMax, info.SysopName);
  reader.Int32(info.SerialNumber);
  reader.Text(kBoardIdMax, info.BoardId);
  reader.Int32(info.PacketDate);
  reader.Int32(info.PacketTime);
  reader.Text(kUserNameMax, info.UserName);
  reader.Text(kScreenFileMax, info.MenuName);
  reader.Text(kScreenFileMax, info.WelcomeFile);
  reader.Text(kScreenFileMax, info.NewsFile);
  reader.Text(kScreenFileMax, info.GoodbyeFile);
  // Every field is read in turn, and Ok decides the result once at the end.
  return reader.Ok();
}

}  // namespace

std::string EncodePacketInfo(const PacketInfo& info) {
  std::string block;
  block.reserve(kPacketInfoBlockSize);
  AppendText(block, info.BoardName, kBoardTextMax);
  AppendText(block, info.BoardCity, kBoardTextMax);
  AppendText(block, info.BoardPhone, kBoardTextMax);
  AppendText(block, info.SysopName, kBoardTextMax);
  AppendInt32(block, info.SerialNumber);
  AppendText(block, info.BoardId, kBoardIdMax);
  AppendInt32(block, info.PacketDate);
  AppendInt32(block, info.PacketTime);
  AppendText(block, info.UserName, kUserNameMax);
  AppendText(block, info.MenuName, kScreenFileMax);
  AppendText(block, info.WelcomeFile, kScreenFileMax);
  AppendText(block, info.NewsFile, kScreenFileMax);
  AppendText(block, info.GoodbyeFile, kScreenFileMax);
  return block;
}

std::string EncodeBoardProfile() {
  std::string profile = EncodePacketInfo(ThePacketInfo);
  // LastConference is an index, so 3 conferences store 2 here and write 3 records below; -1 writes
  // none.
  AppendInt16(profile, LastConference);
  for (int index = 0; index <= LastConference; ++index) {
    const ConferenceEntry& conference = *ConferenceTable[index];
    AppendInt16(profile, conference.Number);
    AppendText(profile, conference.Name, kProfileNameMax);
  }
  // The whole names after the fixed records, where a reader of the fixed layout stops.
  for (int index = 0; index <= LastConference; ++index) AppendLongText(profile, ConferenceTable[index]->Name);
  // What the board reads in replies, for writing to it without a packet; only boards that
  // read more than plain QWK have it.
  const ReplyTarget target = CurrentReplyTarget();
  // A default target appends nothing, and the reader then finds no long text after the names.
  if (target != ReplyTarget{}) AppendLongText(profile, ReplyTargetWords(target));
  return profile;
}

bool WriteBoardProfile(const std::string& path) {
  int code = platform::SafeRewrite(path, EncodeBoardProfile());
  // I/O errors are cleared whether or not the write worked; a failure is shown with the path.
  ui::ClearIoErrors();
  if (code == 0) return true;
  ReportMessage(ui::IoErrorText(code) + "~Could not create~" + path, "");
  return false;
}

bool ReadBoardProfile(const std::string& path) {
  std::string profile;
  int code = platform::ReadWholeFile(path, profile);
  ui::ClearIoErrors();
  if (code != 0) return false;
  FieldReader reader(profile);
  PacketInfo info;
  int16_t last = -1;
  // A last index below -1 is refused; -1 means no conferences.
  if (!DecodePacketInfo(reader, info) || !reader.Int16(last) || last < -1) return false;
  info.BoardId = SafeBoardId(info.BoardId);
  if (info.BoardId.empty()) return false;
  size_t records = static_cast<size_t>(last + 1);
  // All fixed records must fit before any global state changes: last = 2 needs 3 *
  // kProfileRecordSize bytes, which is why the record reads below are not checked one by one.
  if (profile.size() - reader.Position() < records * kProfileRecordSize) return false;
  ThePacketInfo = info;
  TheRememberedReplyTarget = {};
  StartConferenceTable(last);
  for (size_t i = 0; i < records; ++i) {
    int16_t number = 0;
    std::string name;
    reader.Int16(number);
    reader.Text(kProfileNameMax, name);
    AddConference(number, name);
  }
  // A profile of the fixed layout only keeps its cut names.
  std::string whole;
  int index = 0;
  // Whole names replace the cut ones in order and stop at the first missing long text.
  for (; index <= last && reader.LongText(whole); ++index) ConferenceTable[index]->Name = whole;
  // The reply target is read only when every whole name was there; otherwise it stays as cleared
  // above.
  if (index > last && reader.LongText(whole)) TheRememberedReplyTarget = ReplyTargetFromWords(whole);
  return true;
}

}  // namespace qwk
