#include "qwk/message_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qwk/conference_table.h"
#include "qwk/packet_report.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

// Byte-wise comparison of the upper-cased texts (a prefix sorts first), at most
// `limit` characters of each.
int CompareUpper(std::string_view a, std::string_view b, size_t limit) {
  size_t lengthA = std::min(a.size(), limit);
  size_t lengthB = std::min(b.size(), limit);
  size_t common = std::min(lengthA, lengthB);
  for (size_t i = 0; i < common; ++i) {
    auto x = static_cast<unsigned char>(ui::UpperChar(a[i]));
    auto y = static_cast<unsigned char>(ui::UpperChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (lengthA == lengthB) return 0;
  return lengthA < lengthB ? -1 : 1;
}

// Equal texts share their pool reference, which spares comparing their characters.
template <typename Text>
int CompareTexts(const Text& a, const Text& b, size_t limit) {
  return a == b ? 0 : CompareUpper(a, b, limit);
}

int CompareKeys(const MessageEntry& a, const MessageEntry& b, SortOrder order) {
  switch (order) {
    case SortOrder::From: return CompareTexts(a.From, b.From, std::string_view::npos);
    case SortOrder::To: return CompareTexts(a.To, b.To, std::string_view::npos);
    case SortOrder::Subject: return CompareTexts(a.Subject, b.Subject, std::string_view::npos);
    default: return 0;
  }
}

size_t comparisons = 0;

struct Less {
  SortOrder order;
  bool operator()(const MessageEntry* a, const MessageEntry* b) const {
    ++comparisons;
    int byKey = CompareKeys(*a, *b, order);
    if (byKey != 0) return byKey < 0;
    return a->MsgNumber < b->MsgNumber;
  }
};

// Length of a reply mark at the start of text ("RE:", "RE^2:", "RE[2]:", upper-cased
// or not), 0 when there is none.
size_t ReplyMarkLength(std::string_view text) {
  if (text.size() < 3 || ui::UpperChar(text[0]) != 'R' || ui::UpperChar(text[1]) != 'E') return 0;
  size_t end = 2;
  const char open = text[end];
  if (open == '^' || open == '[') {
    ++end;
    const size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == digits) return 0;
    if (open == '[') {
      if (end >= text.size() || text[end] != ']') return 0;
      ++end;
    }
  }
  return end < text.size() && text[end] == ':' ? end + 1 : 0;
}

// The thread key: the first 19 characters of the thread subject, upper-cased, made once
// per distinct subject.
struct ThreadKey {
  std::array<char, kSubjectKeyLength> text{};
  uint8_t length = 0;

  explicit ThreadKey(std::string_view fullSubject) {
    const std::string_view subject = ThreadSubject(fullSubject);
    length = static_cast<uint8_t>(std::min<size_t>(subject.size(), kSubjectKeyLength));
    for (size_t i = 0; i < length; ++i) text[i] = ui::UpperChar(subject[i]);
  }
  std::string_view View() const { return std::string_view(text.data(), length); }
  size_t Hash() const {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char ch : View()) hash = (hash ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
    return static_cast<size_t>(hash);
  }
};

// Positions of first members by thread key: an open-addressed table of the keys met so
// far, so the cost grows with the number of keys however many entries share one.
class FirstPositions {
 public:
  explicit FirstPositions(size_t capacity) : mask_(std::bit_ceil(capacity * 2) - 1), slots_(mask_ + 1, -1) {}

  // The first position with this key; position itself when the key is new.
  int Of(const ThreadKey& key, int position) {
    size_t slot = key.Hash() & mask_;
    while (slots_[slot] >= 0 && keys_[static_cast<size_t>(slots_[slot])].View() != key.View()) {
      slot = (slot + 1) & mask_;
    }
    if (slots_[slot] < 0) {
      slots_[slot] = static_cast<int>(keys_.size());
      keys_.push_back(key);
      firsts_.push_back(position);
    }
    return firsts_[static_cast<size_t>(slots_[slot])];
  }

 private:
  size_t mask_;
  std::vector<int> slots_;  // index into keys_, -1 when free
  std::vector<ThreadKey> keys_;
  std::vector<int> firsts_;
};

// For each position, the first position of the list whose entry has the same key.
// Entries of one subject text share its pool reference, so each distinct subject is
// keyed once; the references met so far stand in an open-addressed table too.
std::vector<int> FirstPositionOfKey(MessageEntry* const* entries, int count) {
  struct Seen {
    uint32_t reference = 0;
    int first = -1;  // -1 when the slot is free
  };
  const size_t mask = std::bit_ceil(static_cast<size_t>(count) * 2) - 1;
  std::vector<Seen> seen(mask + 1);
  FirstPositions keys(static_cast<size_t>(count));
  std::vector<int> first(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const uint32_t reference = entries[i]->Subject.Reference();
    size_t slot = static_cast<size_t>((uint64_t{reference} * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (seen[slot].first >= 0 && seen[slot].reference != reference) slot = (slot + 1) & mask;
    if (seen[slot].first < 0) seen[slot] = {reference, keys.Of(ThreadKey(entries[i]->Subject), i)};
    first[static_cast<size_t>(i)] = seen[slot].first;
  }
  return first;
}

// An entry with its date, time and number as one key held beside it: the groups are
// ordered without reaching into the entries again.
struct DatedEntry {
  uint64_t when;  // date, then time; -1 (not valid) first, as in the entries
  int32_t number;
  MessageEntry* entry;

  explicit DatedEntry(MessageEntry* e)
      : when(uint64_t{OrderedBits(e->Date)} << 32 | OrderedBits(e->Time)), number(e->MsgNumber), entry(e) {}
  DatedEntry() : when(0), number(0), entry(nullptr) {}
  // A signed value as unsigned bits of the same order.
  static uint32_t OrderedBits(int32_t value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }
  bool operator<(const DatedEntry& other) const {
    return when != other.when ? when < other.when : number < other.number;
  }
};

// Orders a thread by date, time and number, equal ones keeping their order. Threads of up
// to 64 messages are ordered by insertion in place, which spares stable_sort's buffer; the
// limit bounds the moves per entry whatever the order.
void SortGroupByDate(DatedEntry* begin, DatedEntry* end) {
  constexpr ptrdiff_t kInsertionSortMax = 64;
  if (end - begin < 2) return;
  if (end - begin > kInsertionSortMax) {
    if (!std::is_sorted(begin, end)) std::stable_sort(begin, end);
    return;
  }
  for (DatedEntry* next = begin + 1; next < end; ++next) {
    const DatedEntry moving = *next;
    DatedEntry* place = next;
    for (; place != begin && moving < place[-1]; --place) *place = place[-1];
    *place = moving;
  }
}

}  // namespace

std::string_view ThreadSubject(std::string_view subject) {
  for (;;) {
    const size_t blanks = std::min(subject.find_first_not_of(' '), subject.size());
    subject.remove_prefix(blanks);
    const size_t mark = ReplyMarkLength(subject);
    if (mark == 0) return subject;
    subject.remove_prefix(mark);
  }
}

std::string ThreadKeyOf(const MessageEntry& message) { return std::string(ThreadKey(message.Subject).View()); }

// std::sort's time does not depend on how many entries are equal (a plain quicksort's
// does: thousands of messages of one sender took seconds). Lists mostly come in number
// order already (index files, the bookmark file's sort): one pass finds that out.
void SortEntries(MessageEntry** entries, int count, SortOrder order) {
  comparisons = 0;
  if (count > 1 && !std::is_sorted(entries, entries + count, Less{order})) {
    std::sort(entries, entries + count, Less{order});
  }
}

size_t LastSortComparisons() { return comparisons; }

// Groups ordered by their first member's position, by date, time and number inside a
// group, list order among equal ones. The groups are laid out by counting their members,
// so only the entries inside each group need sorting (none when already in order).
void ThreadSortEntries(MessageEntry** entries, int count) {
  if (count < 2) return;
  const std::vector<int> group = FirstPositionOfKey(entries, count);
  std::vector<int> groupStart(static_cast<size_t>(count) + 1, 0);
  for (int first : group) ++groupStart[static_cast<size_t>(first) + 1];
  for (size_t i = 1; i < groupStart.size(); ++i) groupStart[i] += groupStart[i - 1];
  std::vector<int> next(groupStart.begin(), groupStart.end() - 1);
  std::vector<DatedEntry> ordered(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    ordered[static_cast<size_t>(next[static_cast<size_t>(group[static_cast<size_t>(i)])]++)] = DatedEntry(entries[i]);
  }
  for (int first = 0; first < count; ++first) {
    SortGroupByDate(ordered.data() + groupStart[static_cast<size_t>(first)],
                    ordered.data() + groupStart[static_cast<size_t>(first) + 1]);
  }
  for (int i = 0; i < count; ++i) entries[i] = ordered[static_cast<size_t>(i)].entry;
}

void SortList(int conferenceIndex, SortOrder order) {
  ConferenceEntry& list = *ConferenceTable[conferenceIndex];
  int count = std::min<int>(list.MessageCount, static_cast<int>(list.Messages.size()));
  list.ThreadOrder = order == SortOrder::Thread;
  if (list.ThreadOrder) {
    ThreadSortEntries(list.Messages.data(), count);
  } else {
    SortEntries(list.Messages.data(), count, order);
  }
}

void ThreadSortList(int conferenceIndex) { SortList(conferenceIndex, SortOrder::Thread); }

void SortMessages() {
  uint8_t setting = ui::TheSettings.CONFSORT;
  SortOrder order = setting >= 1 && setting <= 5 ? static_cast<SortOrder>(setting)
                                                 : SortOrder::Thread;
  SortingNotice notice;
  for (int index = kPersonalIndex; index <= LastConference; ++index) {
    if (ConferenceTable[index]) SortList(index, order);
  }
}

}  // namespace qwk
