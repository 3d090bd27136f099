#include "qwk/message_scan.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/extended_fields.h"
#include "qwk/index_rebuild.h"
#include "qwk/message_file.h"
#include "qwk/packet_report.h"
#include "qwk/qwk_header.h"
#include "qwk/reading_order.h"
#include "ui/binary_utilities.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr int kStatusNameColumn = 19;
constexpr int kStatusCountColumn = 36;

std::string_view Field(const char* block, int offset, int length) {
  return std::string_view(block + offset, static_cast<size_t>(length));
}

template <size_t Capacity>
PooledText<Capacity> UpperCaseText(std::string_view text) {
  char upper[Capacity];
  const size_t length = std::min(text.size(), Capacity);
  std::transform(text.begin(), text.begin() + static_cast<ptrdiff_t>(length), upper, ui::UpperChar);
  PooledText<Capacity> pooled;
  pooled = std::string_view(upper, length);
  return pooled;
}

template <size_t Capacity>
PooledText<Capacity> TrimmedText(std::string_view text) {
  PooledText<Capacity> pooled;
  pooled = ui::TrimmedView(text);
  return pooled;
}

// Decoded header text fields by their raw bytes: most headers repeat a name or subject
// met shortly before, and a hit spares trimming, upper-casing and the pool's lookup. The
// raw bytes are held as three words and the last byte, which both hash and compare.
template <size_t Width>
class RawFieldMemo {
 public:
  using Text = PooledText<Width>;
  template <typename Decode>
  Text Get(const char* field, Decode decode) {
    const Key key = KeyOf(field);
    Slot& slot = slots_[Hash(key) & (kSlots - 1)];
    if (!slot.used || !(slot.key == key)) {
      slot.key = key;
      slot.text = decode(std::string_view(field, Width));
      slot.used = true;
    }
    return slot.text;
  }
  void Clear() { slots_.fill(Slot{}); }

 private:
  static constexpr size_t kSlots = 1024;
  static_assert(Width > 8 && Width <= 25, "three words and the last byte hold the field");
  struct Key {
    uint64_t words[3] = {};
    uint8_t last = 0;
    bool operator==(const Key& other) const {
      return ((words[0] ^ other.words[0]) | (words[1] ^ other.words[1]) | (words[2] ^ other.words[2])) == 0 &&
             last == other.last;
    }
  };
  static Key KeyOf(const char* field) {
    Key key;
    std::memcpy(key.words, field, Width - 1);
    key.last = static_cast<uint8_t>(field[Width - 1]);
    return key;
  }
  static size_t Hash(const Key& key) {
    const uint64_t hash = (key.words[0] * 0x9E3779B97F4A7C15ull) ^ (key.words[1] * 0xC2B2AE3D27D4EB4Full) ^
                          (key.words[2] * 0x165667B19E3779F9ull) ^ key.last;
    return static_cast<size_t>(hash >> 32);
  }
  struct Slot {
    Key key;
    bool used = false;
    Text text;
  };
  std::array<Slot, kSlots> slots_{};
};

// The memos of the name and subject fields, emptied together when the pool is released,
// which voids the references they hold.
struct TextFieldMemos {
  RawFieldMemo<kNameMax> names;
  RawFieldMemo<kSubjectMax> subjects;
  uint32_t generation = 0;

  void ForgetIfPoolReleased() {
    if (generation == TextPoolGeneration()) return;
    names.Clear();
    subjects.Clear();
    generation = TextPoolGeneration();
  }
};

TextFieldMemos textMemos;

// Headers of one packet share few dates: each distinct text is parsed once. The eight
// characters of a date make one 64-bit key.
class DateMemo {
 public:
  int32_t Get(const char* text) {
    uint64_t key = 0;
    std::memcpy(&key, text, sizeof key);
    Slot& slot = slots_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
    if (!slot.used || slot.key != key) {
      slot.key = key;
      slot.value = platform::ParseDate(std::string_view(text, sizeof key), "mm-dd-yy");
      slot.used = true;
    }
    return slot.value;
  }

 private:
  static constexpr int kSlotBits = 11;
  struct Slot {
    uint64_t key = 0;
    int32_t value = 0;
    bool used = false;
  };
  std::array<Slot, size_t{1} << kSlotBits> slots_;
};

DateMemo dateMemo;

// Times ("hh:mm") are too many for the memo's slots; their four digits index a table
// of every one instead.
class TimeMemo {
 public:
  int32_t Get(std::string_view text) {
    int key = DigitKey(text);
    if (key < 0) return Parse(text);
    if (!known_[static_cast<size_t>(key)]) {
      values_[static_cast<size_t>(key)] = Parse(text);
      known_[static_cast<size_t>(key)] = true;
    }
    return values_[static_cast<size_t>(key)];
  }

 private:
  static int32_t Parse(std::string_view text) { return platform::ParseTime(text, "hh:mm"); }
  static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
  // hhmm as a number, -1 when the text is not two digits, a colon and two digits.
  static int DigitKey(std::string_view text) {
    if (text.size() != 5 || text[2] != ':') return -1;
    int key = 0;
    constexpr size_t kDigitAt[] = {0, 1, 3, 4};
    for (size_t i : kDigitAt) {
      if (!IsDigit(text[i])) return -1;
      key = key * 10 + (text[i] - '0');
    }
    return key;
  }
  static constexpr size_t kKeys = 10000;
  std::array<int32_t, kKeys> values_{};
  std::bitset<kKeys> known_;
};

TimeMemo timeMemo;

int32_t NumberField(const char* block, int offset, int length) {
  int32_t value = 0;
  return HeaderNumber(Field(block, offset, length), value) ? value : 0;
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

// Reads the records of an index file that a list can use, at most `size` bytes (what the
// directory listing gave, so the read stops there); an empty string when it cannot be read.
std::string ReadIndexFile(const std::string& name, size_t size = SIZE_MAX) {
  std::string records;
  constexpr size_t kUsedBytes = size_t{kMaxListMessages} * kIndexRecordSize;
  if (platform::ReadWholeFile(name, records, true, std::min(size, kUsedBytes)) != 0) records.clear();
  return records;
}

// Records of an index file of that many bytes that a list can take.
size_t ListLength(size_t bytes) {
  return std::min<size_t>(bytes / kIndexRecordSize, kMaxListMessages);
}

// The list's name, whole: a long one moves the count right of it, and the blanks written
// after a name cover what the name and count before it left.
int statusCountColumn = kStatusCountColumn;
constexpr int kStatusCountRoom = 6;

void ShowListName(const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int covered = statusCountColumn + kStatusCountRoom - kStatusNameColumn;
  ReportStatus(kStatusNameColumn, ui::PadRight(text, static_cast<size_t>(std::max(length, covered))));
  statusCountColumn = std::max(kStatusCountColumn, kStatusNameColumn + length + 1);
}

void ShowListLength(size_t length) {
  ReportStatus(statusCountColumn, ui::IntToStr(static_cast<int64_t>(length)));
}

// Conference number named by an index file, -1 when the name is not a number >= 0.
int IndexFileNumber(const std::string& fileName) {
  std::string stem = fileName.substr(0, std::min<size_t>(fileName.find('.'), 8));
  int32_t number = -1;
  if (stem.empty() || !ui::StrToLong(stem, number) || number < 0) return -1;
  return number;
}

// An index record whose header is still to be read, as one key whose lower half orders
// the records of one block: the conference lists first in table and list order (the
// first of them is the entry Personal shares), then Personal. Lists hold at most 10,000
// slots and the table at most 16,000 conferences, so each fits its 16 bits.
constexpr uint64_t kPersonalRank = 0xFFFF;

PendingRecord Pending(int32_t block, int listIndex, size_t slot) {
  uint64_t rank = listIndex == kPersonalIndex ? kPersonalRank : static_cast<uint64_t>(listIndex);
  return uint64_t{static_cast<uint32_t>(block)} << 32 | rank << 16 | slot;
}
int PendingList(PendingRecord record) {
  uint64_t rank = (record >> 16) & 0xFFFF;
  return rank == kPersonalRank ? kPersonalIndex : static_cast<int>(rank);
}
size_t PendingSlot(PendingRecord record) { return record & 0xFFFF; }

// Makes the list's slots (empty until their headers are read) and queues its records.
void QueueList(const std::string& records, int listIndex, PendingRecords& pending) {
  ConferenceEntry& list = *ConferenceTable[listIndex];
  size_t length = ListLength(records.size());
  list.Messages.assign(length, nullptr);
  pending.StartRun();
  for (size_t j = 0; j < length; ++j) {
    pending.Add(Pending(RecordBlock(&records[j * kIndexRecordSize]), listIndex, j));
  }
  ShowListLength(length);
}

// Table index of the conference whose list an index file of that number fills; -1 when
// the table has no such conference or its list is filled already (two files may name
// one conference, 1.NDX and 001.NDX: the first in directory order is used).
int ListToFill(int number, const std::vector<bool>& loaded) {
  if (number < 0 || !FindConference(number, true)) return -1;
  return loaded[static_cast<size_t>(CurrentConference)] ? -1 : CurrentConference;
}

void QueueConferenceList(int index, const std::string& records, std::vector<bool>& loaded,
                         PendingRecords& pending) {
  if (records.size() < kIndexRecordSize) return;
  loaded[static_cast<size_t>(index)] = true;
  const ConferenceEntry& conference = *ConferenceTable[index];
  ShowListName("(" + std::to_string(conference.Number) + ") " + conference.Name);
  QueueList(records, index, pending);
}

void QueuePersonalList(const std::string& records, PendingRecords& pending) {
  if (records.size() < kIndexRecordSize) return;
  ShowListName("(PER) " + ConferenceTable[kPersonalIndex]->Name);
  QueueList(records, kPersonalIndex, pending);
}

void QueueIndexFiles(const std::vector<platform::DirEntry>& indexFiles, std::vector<bool>& loaded,
                     PendingRecords& pending) {
  size_t count = 0;
  for (const platform::DirEntry& file : indexFiles) {
    count += ListLength(static_cast<size_t>(std::max<int64_t>(file.size, 0)));
  }
  pending.Reserve(count);
  for (const platform::DirEntry& file : indexFiles) {
    if (file.size < kIndexRecordSize) continue;
    int index = ListToFill(IndexFileNumber(file.name), loaded);
    if (index < 0) continue;
    QueueConferenceList(index, ReadIndexFile(file.name, static_cast<size_t>(file.size)), loaded, pending);
  }
  QueuePersonalList(ReadIndexFile("PERSONAL.NDX"), pending);
}

// The records just written by a rebuild, taken as they are instead of read back; each
// list's records are freed once queued.
void QueueRebuiltIndexes(IndexRecords& records, std::vector<bool>& loaded,
                         PendingRecords& pending) {
  size_t count = ListLength(records.personal.size());
  for (const auto& [number, conferenceRecords] : records.conferences) count += ListLength(conferenceRecords.size());
  pending.Reserve(count);
  for (auto& [number, conferenceRecords] : records.conferences) {
    int index = ListToFill(number, loaded);
    if (index >= 0) QueueConferenceList(index, conferenceRecords, loaded, pending);
    std::string().swap(conferenceRecords);
  }
  QueuePersonalList(records.personal, pending);
}

// Fills the slots of the records of one block with the message's entry. The first slot
// takes `entry`, every further conference slot a copy of its own; Personal shares the
// first conference slot's entry, or has `entry` when no conference list holds it.
void FillSlots(const PendingRecord* first, const PendingRecord* end, MessageEntry& entry) {
  MessageEntry* shared = nullptr;
  int sharedList = 0;
  for (const PendingRecord* record = first; record != end; ++record) {
    int listIndex = PendingList(*record);
    MessageEntry* slotEntry = &entry;
    if (listIndex == kPersonalIndex && shared != nullptr) {
      slotEntry = shared;
      ++ConferenceTable[sharedList]->PersonalCount;
    } else if (record != first) {
      slotEntry = &NewMessageEntry();
      *slotEntry = entry;
    }
    if (shared == nullptr && listIndex != kPersonalIndex) {
      shared = slotEntry;
      sharedList = listIndex;
    }
    ConferenceTable[listIndex]->Messages[PendingSlot(*record)] = slotEntry;
  }
}

// Fills the slots of every record in file order; entryOfBlock gives the entry of a
// header block, asked in ascending order, or nullptr when there is none.
template <typename EntryOfBlock>
void FillPendingSlots(PendingRecords& pending, EntryOfBlock entryOfBlock) {
  pending.VisitInReadingOrder([&](int32_t blockNumber, const PendingRecord* first, const PendingRecord* end) {
    if (MessageEntry* entry = entryOfBlock(blockNumber)) FillSlots(first, end, *entry);
  });
}

void ReadPendingHeaders(PendingRecords& pending) {
  const uint16_t mask = ConferenceMask();
  FillPendingSlots(pending, [mask](int32_t blockNumber) -> MessageEntry* {
    const char* block = HeaderOfBlock(blockNumber);
    if (block == nullptr) return nullptr;
    MessageEntry& entry = NewMessageEntry();
    EntryFromHeader(block, blockNumber, mask, entry);
    return &entry;
  });
}

// The entries a rebuild made as it passed the headers: table entries from `first` on,
// in file order.
void TakeBuiltEntries(PendingRecords& pending, size_t first) {
  size_t next = first;
  const size_t end = MessageEntryCount();
  FillPendingSlots(pending, [&next, end](int32_t blockNumber) -> MessageEntry* {
    const int64_t textOffset = int64_t{blockNumber} * kBlockSize;
    while (next < end && MessageEntryAt(next).TextOffset < textOffset) ++next;
    return next < end && MessageEntryAt(next).TextOffset == textOffset ? &MessageEntryAt(next) : nullptr;
  });
}

// Drops the slots whose header could not be read, keeping the list order.
void CloseGaps(ConferenceEntry& list) {
  auto& slots = list.Messages;
  slots.erase(std::remove(slots.begin(), slots.end(), nullptr), slots.end());
  list.MessageCount = static_cast<uint16_t>(slots.size());
}

void CloseAllGaps() {
  for (int index = 0; index <= LastConference; ++index) {
    if (ConferenceTable[index]) CloseGaps(*ConferenceTable[index]);
  }
  ConferenceEntry& personal = *ConferenceTable[kPersonalIndex];
  CloseGaps(personal);
  personal.PersonalCount = personal.MessageCount;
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

bool IsHeaderBlock(const char* block) {
  int32_t number = 0;
  return HeaderNumber(Field(block, 1, 7), number);
}

void EntryFromHeader(const char* block, int32_t blockNumber, uint16_t mask, MessageEntry& entry) {
  entry.TextOffset = blockNumber * kBlockSize;
  entry.Status = block[0];
  entry.MsgNumber = NumberField(block, 1, 7);
  entry.Date = dateMemo.Get(block + 8);
  entry.Time = timeMemo.Get(Field(block, 16, 5));
  const auto name = [](std::string_view field) { return UpperCaseText<kNameMax>(HeaderFieldText(field)); };
  const auto subject = [](std::string_view field) { return TrimmedText<kSubjectMax>(HeaderFieldText(field)); };
  textMemos.ForgetIfPoolReleased();
  entry.To = textMemos.names.Get(block + 21, name);
  entry.From = textMemos.names.Get(block + 46, name);
  entry.Subject = textMemos.subjects.Get(block + 71, subject);
  entry.ReferTo = NumberField(block, 108, 8);
  const QwkHeader header = HeaderFromBlock(block);
  entry.Blocks = header.StatedBlockCount();
  entry.ConfNumber = static_cast<uint16_t>(header.ConferenceWord() & mask);
  entry.Flags = 0;
  CompleteEntryFields(Field(block, kHeaderFieldsStart, kHeaderFieldsLength), entry);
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
  std::vector<bool> loaded(static_cast<size_t>(std::max(LastConference + 1, 0)), false);
  PendingRecords pending;
  if (!IndexFilesNeedRebuild(indexFiles)) {
    QueueIndexFiles(indexFiles, loaded, pending);
    ReadPendingHeaders(pending);
    CloseAllGaps();
    return;
  }
  // The rebuild passes every header: the entries are made then, sparing a second pass
  // over MESSAGES.DAT.
  const size_t firstBuilt = MessageEntryCount();
  const uint16_t mask = ConferenceMask();
  IndexRecords records;
  const bool rebuilt = RebuildIndexFiles(records, [mask](const char* block, int32_t blockNumber) {
    if (BlockInsideFile(blockNumber)) EntryFromHeader(block, blockNumber, mask, NewMessageEntry());
  });
  if (!rebuilt) return;
  QueueRebuiltIndexes(records, loaded, pending);
  TakeBuiltEntries(pending, firstBuilt);
  CloseAllGaps();
}

}  // namespace qwk
