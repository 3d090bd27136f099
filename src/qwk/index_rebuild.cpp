#include "qwk/index_rebuild.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/qwk_header.h"
#include "ui/binary_utilities.h"
#include "ui/io_errors.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr int kStatusColumn = 19;
constexpr int kPercentColumn = 42;

void AppendRecord(std::string& file, int32_t blockNumber, uint16_t conference) {
  uint8_t record[kIndexRecordSize];
  ui::LongToMbf(blockNumber, record);
  record[4] = static_cast<uint8_t>(conference & 0xFF);
  file.append(reinterpret_cast<const char*>(record), kIndexRecordSize);
}

// A list holds at most kMaxListMessages: records past that are never used, so they are
// neither kept nor written, and the memory of a rebuild stays bounded however big the
// message file is.
bool ListHasRoom(const std::string& records) {
  return records.size() < size_t{kMaxListMessages} * kIndexRecordSize;
}

bool IsPersonal(const char* block, std::string_view userName) {
  const std::string_view to = ui::TrimmedView(std::string_view(block + 21, kNameMax));
  return to.size() == userName.size() &&
         std::equal(to.begin(), to.end(), userName.begin(),
                    [](char a, char b) { return ui::UpperChar(a) == b; });
}

void ShowPercent(int64_t position, int64_t size, int& shown) {
  int percent = size > 0 ? static_cast<int>(position * 100 / size) : 100;
  if (percent == shown) return;
  shown = percent;
  ReportStatus(kPercentColumn, ui::IntToStr(percent, 3));
}

IndexRecords CollectIndexRecords(const HeaderVisitor& visitHeader) {
  IndexRecords indexes;
  // Messages of one conference mostly follow each other: its records are kept at hand.
  std::string* conferenceRecords = nullptr;
  uint16_t recordsConference = 0;
  const std::string userName = ui::UpperCase(ThePacketInfo.UserName);
  const uint16_t mask = ConferenceMask();
  const int64_t size = MessageFileSize();
  int shownPercent = -1;
  int64_t position = kBlockSize;
  while (const char* block = ReadMessageBlock(position)) {
    int32_t blockNumber = static_cast<int32_t>(position / kBlockSize + 1);
    if (!IsHeaderBlock(block)) {
      position += kBlockSize;
      continue;
    }
    ShowPercent(position, size, shownPercent);
    const QwkHeader header = HeaderFromBlock(block);
    uint16_t conference = header.ConferenceWord() & mask;
    if (conferenceRecords == nullptr || conference != recordsConference) {
      conferenceRecords = &indexes.conferences[conference];
      recordsConference = conference;
    }
    const bool listed = ListHasRoom(*conferenceRecords);
    if (listed) AppendRecord(*conferenceRecords, blockNumber, conference);
    const bool personal = ListHasRoom(indexes.personal) && IsPersonal(block, userName);
    if (personal) AppendRecord(indexes.personal, blockNumber, conference);
    if (listed || personal) visitHeader(block, blockNumber);
    // A count that is no number gives 1: the next block is looked at as a possible header.
    position += int64_t{header.BlockCount()} * kBlockSize;
  }
  return indexes;
}

// Each returns 0 or the DOS error code of the first failing operation.
int DeleteIndexFiles() {
  std::vector<platform::DirEntry> files;
  int code = platform::ListDirectory("*.NDX", platform::kListFiles, files);
  for (size_t i = 0; code == 0 && i < files.size(); ++i) code = platform::RemoveFile(files[i].name);
  return code;
}

// Each file is written in one piece, which gives the same files as appending record by
// record. Every spelling of each name was just deleted, so the files are made under
// their exact names without a case-insensitive lookup each.
int WriteIndexFiles(const IndexRecords& indexes) {
  for (const auto& [conference, records] : indexes.conferences) {
    int code = platform::WriteNewFile(IndexFileName(conference), records);
    if (code != 0) return code;
  }
  if (indexes.personal.empty()) return 0;
  return platform::WriteNewFile("PERSONAL.NDX", indexes.personal);
}

}  // namespace

std::string IndexFileName(uint16_t conferenceNumber) {
  return ui::IntToStrZero(conferenceNumber, 3) + ".NDX";
}

bool RebuildIndexFiles(IndexRecords& records, const HeaderVisitor& visitHeader) {
  ReportStatus(kStatusColumn, "Rebuilding index files:   %");
  ui::ClearIoErrors();
  records = {};
  int code = DeleteIndexFiles();
  if (code == 0) {
    records = CollectIndexRecords(visitHeader);
    code = ui::CheckIo() ? ui::LastIoError() : WriteIndexFiles(records);
  }
  ui::ClearIoErrors();
  if (code != 0) {
    ReportMessage(ui::IoErrorText(code) + "~error creating new index files.", " Error ");
  }
  return code == 0;
}

}  // namespace qwk
