#include "qwk/message_scan.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/index_rebuild.h"
#include "qwk/message_file.h"
#include "qwk/packet_report.h"
#include "qwk/qwk_header.h"
#include "ui/binary_utilities.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr int kStatusNameColumn = 19;
constexpr int kStatusCountColumn = 36;
constexpr int kCountRefreshEvery = 250;

std::string_view Field(const char* block, int offset, int length) {
  return std::string_view(block + offset, static_cast<size_t>(length));
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view TrimmedField(const char* block, int offset, int length) {
  const char* first = block + offset;
  const char* end = first + length;
  while (first < end && IsBlank(*first)) ++first;
  while (end > first && IsBlank(end[-1])) --end;
  return std::string_view(first, static_cast<size_t>(end - first));
}

void AssignUpperCase(std::string& target, std::string_view text) {
  target.assign(text);
  for (char& ch : target) ch = ui::UpperChar(ch);
}

// Headers of one packet share few dates and times; parsing each distinct text once
// keeps the scan of a large packet fast.
template <size_t Width>
class ParseMemo {
 public:
  template <typename Parse>
  int32_t Get(std::string_view text, Parse parse) {
    Slot& slot = slots_[Hash(text) % kSlots];
    if (!slot.used || text != std::string_view(slot.text, Width)) {
      text.copy(slot.text, Width);
      slot.value = parse(text);
      slot.used = true;
    }
    return slot.value;
  }

 private:
  static constexpr size_t kSlots = 2048;
  struct Slot {
    char text[Width];
    int32_t value;
    bool used = false;
  };
  static size_t Hash(std::string_view text) {
    size_t hash = 0;
    for (char ch : text) hash = hash * 31 + static_cast<uint8_t>(ch);
    return hash;
  }
  Slot slots_[kSlots];
};

ParseMemo<8> dateMemo;
ParseMemo<5> timeMemo;

int32_t NumberField(const char* block, int offset, int length) {
  int32_t value = 0;
  return ui::StrToLong(Field(block, offset, length), value) ? value : 0;
}

// Block number of an index record, 0 when it cannot point at a message.
int32_t RecordBlock(const char* record) {
  return ui::MbfToLong(reinterpret_cast<const uint8_t*>(record));
}

// The record's header must lie wholly inside MESSAGES.DAT and its text offset must fit
// in 32 bits.
bool BlockInsideFile(int32_t blockNumber) {
  if (blockNumber < 2) return false;
  int64_t textOffset = int64_t{blockNumber} * kBlockSize;
  return textOffset <= MessageFileSize() && textOffset <= std::numeric_limits<int32_t>::max();
}

// The header block of a record, nullptr when it does not lie wholly inside the file.
const char* HeaderOfBlock(int32_t blockNumber) {
  if (!BlockInsideFile(blockNumber)) return nullptr;
  return ReadMessageBlock(int64_t{blockNumber - 1} * kBlockSize);
}

// A new table-owned entry for the record, nullptr when its header cannot be read.
MessageEntry* BuildNewEntry(int32_t blockNumber) {
  const char* block = HeaderOfBlock(blockNumber);
  if (block == nullptr) return nullptr;
  MessageEntry& entry = NewMessageEntry();
  EntryFromHeader(block, blockNumber, ConferenceMask(), entry);
  return &entry;
}

// Reads an index file whole; an empty string when it cannot be read.
std::string ReadIndexFile(const std::string& name) {
  std::string records;
  if (platform::ReadWholeFile(name, records, true) != 0) records.clear();
  return records;
}

size_t ListLength(const std::string& records) {
  return std::min<size_t>(records.size() / kIndexRecordSize, kMaxListMessages);
}

void ShowListName(const std::string& text) { ReportStatus(kStatusNameColumn, text); }

void ShowRunningCount(size_t count, bool last) {
  if (last || count % kCountRefreshEvery == 0) {
    ReportStatus(kStatusCountColumn, ui::IntToStr(static_cast<int64_t>(count)));
  }
}

// Conference number named by an index file, -1 when the name is not a number >= 0.
int IndexFileNumber(const std::string& fileName) {
  std::string stem = fileName.substr(0, std::min<size_t>(fileName.find('.'), 8));
  int32_t number = -1;
  if (stem.empty() || !ui::StrToLong(stem, number) || number < 0) return -1;
  return number;
}

void LoadConferenceList(const std::string& fileName, std::vector<bool>& loaded) {
  int number = IndexFileNumber(fileName);
  if (number < 0 || !FindConference(number, true)) return;
  int index = CurrentConference;
  // Two files may name one conference (1.NDX and 001.NDX): the first in directory
  // order is used.
  if (loaded[static_cast<size_t>(index)]) return;
  std::string records = ReadIndexFile(fileName);
  if (records.size() < kIndexRecordSize) return;
  loaded[static_cast<size_t>(index)] = true;

  ConferenceEntry& conference = *ConferenceTable[index];
  ShowListName("(" + std::to_string(conference.Number) + ") " + conference.Name);
  size_t length = ListLength(records);
  conference.Messages.assign(length, nullptr);
  size_t built = 0;
  for (size_t j = 0; j < length; ++j) {
    MessageEntry* entry = BuildNewEntry(RecordBlock(&records[j * kIndexRecordSize]));
    if (entry != nullptr) conference.Messages[built++] = entry;
    ShowRunningCount(j + 1, j + 1 == length);
  }
  conference.Messages.resize(built);
  conference.MessageCount = static_cast<uint16_t>(built);
}

// Every loaded entry by text offset; among entries with one offset the first in table
// and list order comes first.
struct LoadedEntry {
  int32_t textOffset;
  int conferenceIndex;
  MessageEntry* entry;
};

std::vector<LoadedEntry> EntriesByOffset() {
  std::vector<LoadedEntry> entries;
  for (int index = 0; index <= LastConference; ++index) {
    const ConferenceEntry& conference = *ConferenceTable[index];
    for (size_t i = 0; i < conference.MessageCount; ++i) {
      MessageEntry* entry = conference.Messages[i];
      entries.push_back({entry->TextOffset, index, entry});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LoadedEntry& a, const LoadedEntry& b) {
                     return a.textOffset < b.textOffset;
                   });
  return entries;
}

const LoadedEntry* FindByOffset(const std::vector<LoadedEntry>& entries, int64_t offset) {
  auto found = std::lower_bound(entries.begin(), entries.end(), offset,
                                [](const LoadedEntry& a, int64_t value) {
                                  return a.textOffset < value;
                                });
  if (found == entries.end() || found->textOffset != offset) return nullptr;
  return &*found;
}

void LoadPersonalList() {
  std::string records = ReadIndexFile("PERSONAL.NDX");
  if (records.size() < kIndexRecordSize) return;
  ConferenceEntry& personal = *ConferenceTable[kPersonalIndex];
  ShowListName("(PER) " + personal.Name);
  size_t length = ListLength(records);
  std::vector<LoadedEntry> loaded = EntriesByOffset();
  personal.Messages.assign(length, nullptr);
  size_t filled = 0;
  for (size_t j = 0; j < length; ++j) {
    int32_t block = RecordBlock(&records[j * kIndexRecordSize]);
    const LoadedEntry* shared = FindByOffset(loaded, int64_t{block} * kBlockSize);
    if (shared != nullptr) {
      personal.Messages[filled++] = shared->entry;
      ++ConferenceTable[shared->conferenceIndex]->PersonalCount;
    } else {
      MessageEntry* own = BuildNewEntry(block);
      if (own != nullptr) personal.Messages[filled++] = own;
    }
  }
  personal.Messages.resize(filled);
  personal.MessageCount = static_cast<uint16_t>(filled);
  personal.PersonalCount = static_cast<uint16_t>(filled);
}

bool IndexFilesNeedRebuild(const std::vector<platform::DirEntry>& indexFiles) {
  if (indexFiles.empty()) return true;
  std::vector<platform::DirEntry> rebuildMarkers;
  platform::ListDirectory("*.RD", platform::kListFiles, rebuildMarkers);
  return !rebuildMarkers.empty();
}

}  // namespace

uint16_t ConferenceMask() {
  const auto& last = ConferenceTable[LastConference];
  return last && last->Number >= 256 ? 0xFFFF : 0x00FF;
}

bool IsHeaderBlock(const char* block) { return ui::IsNumber(Field(block, 1, 7)); }

void EntryFromHeader(const char* block, int32_t blockNumber, uint16_t mask, MessageEntry& entry) {
  entry.TextOffset = blockNumber * kBlockSize;
  entry.Status = block[0];
  entry.MsgNumber = NumberField(block, 1, 7);
  entry.Date = dateMemo.Get(Field(block, 8, 8), [](std::string_view text) {
    return platform::ParseDate(text, "mm-dd-yy");
  });
  entry.Time = timeMemo.Get(Field(block, 16, 5), [](std::string_view text) {
    return platform::ParseTime(text, "hh:mm");
  });
  AssignUpperCase(entry.To, TrimmedField(block, 21, kNameMax));
  AssignUpperCase(entry.From, TrimmedField(block, 46, kNameMax));
  entry.Subject.assign(TrimmedField(block, 71, kSubjectMax));
  entry.ReferTo = NumberField(block, 108, 8);
  const QwkHeader header = HeaderFromBlock(block);
  entry.Blocks = static_cast<uint8_t>(header.BlockCount());
  entry.ConfNumber = static_cast<uint16_t>(header.ConferenceWord() & mask);
  entry.Flags = 0;
}

bool BuildEntry(MessageEntry& entry, int32_t blockNumber) {
  const char* block = HeaderOfBlock(blockNumber);
  if (block == nullptr) return false;
  EntryFromHeader(block, blockNumber, ConferenceMask(), entry);
  return true;
}

void ScanMessages() {
  ReportStatus(0, "Scanning messages:");
  std::vector<platform::DirEntry> indexFiles;
  platform::ListDirectory("*.NDX", platform::kListFiles, indexFiles);
  if (IndexFilesNeedRebuild(indexFiles)) {
    if (!RebuildIndexFiles()) return;
    indexFiles.clear();
    platform::ListDirectory("*.NDX", platform::kListFiles, indexFiles);
  }
  std::vector<bool> loaded(static_cast<size_t>(std::max(LastConference + 1, 0)), false);
  for (const platform::DirEntry& file : indexFiles) {
    if (file.size < kIndexRecordSize) continue;
    LoadConferenceList(file.name, loaded);
  }
  LoadPersonalList();
}

}  // namespace qwk
