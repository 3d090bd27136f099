/*
 * Checks the sorts on lists of MessageEntry pointers. ThreadSortEntries gathers entries whose
 * subjects share a thread key, and ThreadSubject and ThreadKeyOf give that key. SortEntries orders
 * by number, sender or subject, and SortMessages applies the configured order to the conference
 * table. Each test builds entries in an EntryList, sorts its pointer array in place and reads the
 * numbers back in list order. Several tests compare with std::stable_sort or std::sort on random
 * lists, so ties and invalid dates are covered.
 */
#include "qwk/message_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "qwk/conference_table.h"
#include "ui/settings.h"

namespace qwk {
namespace {

// Entries with subjects and numbers, and the list of references the sorts work on.
class EntryList {
 public:
  // Appends an entry and its pointer. To is set from From, so sender and recipient match.
  MessageEntry* Add(int32_t number, const std::string& subject, const std::string& from = "A") {
    MessageEntry& entry = entries_.emplace_back();
    entry.MsgNumber = number;
    entry.Subject = subject;
    entry.From = from;
    entry.To = from;
    list_.push_back(&entry);
    return &entry;
  }
  std::vector<int32_t> Numbers() const {
    std::vector<int32_t> numbers;
    for (const MessageEntry* entry : list_) numbers.push_back(entry->MsgNumber);
    return numbers;
  }
  // Pointer array and count in the form the sort functions take. They reorder list_ itself, which
  // Numbers and list then read.
  MessageEntry** data() { return list_.data(); }
  int size() const { return static_cast<int>(list_.size()); }
  std::vector<MessageEntry*>& list() { return list_; }

 private:
  // A deque keeps each entry at a fixed address when more are appended, so the pointers in list_
  // stay valid.
  std::deque<MessageEntry> entries_;
  std::vector<MessageEntry*> list_;
};

TEST(ThreadSortTest, GathersSubjectsAtTheirFirstMember) {
  // Trace of the first case: the Hello thread (7, 3, 5, matched without regard to case or reply
  // marks) first appears at list position 1, after Other. Its members therefore come there in
  // number order 3, 5, 7, ahead of Other two and x. In the third case both long subjects share
  // their first 19 characters, "A subject that is l", so 1 and 2 form one thread ahead of 9.
  struct Case {
    std::vector<std::pair<int, std::string>> input;
    std::vector<int32_t> expected;
  } cases[] = {
      {{{1, "Other"}, {7, "Re: Hello"}, {2, "Other two"}, {3, "RE: HELLO"}, {4, "x"}, {5, "Re: hello"}},
       {1, 3, 5, 7, 2, 4}},
      {{{7, "Hello"}, {3, "Hello"}, {9, "Hello"}}, {3, 7, 9}},
      // Only the first 19 characters decide.
      {{{2, "A subject that is long one"}, {9, "B"}, {1, "A subject that is lXng two"}},
       {1, 2, 9}},
  };
  for (const Case& c : cases) {
    EntryList entries;
    for (const auto& [number, subject] : c.input) entries.Add(number, subject);
    ThreadSortEntries(entries.data(), entries.size());
    EXPECT_EQ(entries.Numbers(), c.expected);
  }
}

TEST(ThreadSubjectTest, LeadingReplyMarksAndBlanksAreDropped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Re: Hello", "Hello"},          {"RE: Hello", "Hello"},        {"re:Hello", "Hello"},
      {"Re^2: Hello", "Hello"},        {"Re[12]: Hello", "Hello"},    {"  Re: Re: RE^3:  Hello", "Hello"},
      {"Hello Re: there", "Hello Re: there"}, {"Re^: Hello", "Re^: Hello"}, {"Re[2: Hello", "Re[2: Hello"},
      {"Reply: Hello", "Reply: Hello"}, {"Re:", ""},
  };
  // The mark is dropped only when written as Re:, Re^n: or Re[n]: with digits, repeated and with
  // blanks around it. A Re inside the text, a missing digit or bracket, or Reply: leaves the
  // subject as it was, and a bare Re: gives an empty subject.
  for (const auto& [subject, expected] : cases) EXPECT_EQ(ThreadSubject(subject), expected) << subject;
}

// An original stands with its replies, and "Re:" no longer takes room from the 19
// characters that decide.
TEST(ThreadSortTest, ReplyMarksDoNotSplitOrMergeThreads) {
  EntryList entries;
  // With the marks dropped, the first 19 characters are "Question about mode" and "Question about
  // tele". So 1, 4 and 5 form one thread at entry 1's position while 3 stays apart. Counting "Re:
  // " would make both read "Re: Question about " and merge them.
  entries.Add(1, "Re: Question about modem");
  entries.Add(2, "Other");
  entries.Add(3, "Re: Question about teleph");
  entries.Add(4, "Question about modem");
  entries.Add(5, "Re^2: question about modem");
  ThreadSortEntries(entries.data(), entries.size());
  EXPECT_EQ(entries.Numbers(), (std::vector<int32_t>{1, 4, 5, 2, 3}));
  // Entries 1 and 5 differ in reply mark and in the case of the q, yet their keys match.
  EXPECT_EQ(ThreadKeyOf(*entries.list()[0]), ThreadKeyOf(*entries.list()[2]));
}

TEST(ThreadSortTest, AThreadIsOrderedByDateThenTimeThenNumber) {
  EntryList entries;
  struct Dated {
    int32_t number, date, time;
  };
  // Expected order 8, 7, 9, 3: date 100 comes first; within it, time 30 comes before 60; and at
  // equal date and time, 7 comes before 9 on number.
  for (const Dated& d : {Dated{9, 100, 60}, Dated{3, 101, 0}, Dated{7, 100, 60}, Dated{8, 100, 30}}) {
    MessageEntry* entry = entries.Add(d.number, "Re: Plans");
    entry->Date = d.date;
    entry->Time = d.time;
  }
  ThreadSortEntries(entries.data(), entries.size());
  EXPECT_EQ(entries.Numbers(), (std::vector<int32_t>{8, 7, 9, 3}));
}

TEST(ThreadSortTest, EqualNumbersKeepTheirListOrder) {
  EntryList entries;
  // Both entries numbered 5 fall in the Same thread without regard to case, and equal numbers must
  // keep list order. So the pointers are compared rather than the numbers, and Other follows at
  // position 2.
  MessageEntry* first = entries.Add(5, "Same");
  entries.Add(1, "Other");
  MessageEntry* second = entries.Add(5, "same");
  ThreadSortEntries(entries.data(), entries.size());
  EXPECT_EQ(entries.list()[0], first);
  EXPECT_EQ(entries.list()[1], second);
}

// Threads short and long, with dates and times not valid (-1) and equal keys: the order
// of a stable sort by date, time and number.
TEST(ThreadSortTest, AThreadAgreesWithAStableSortByDateTimeAndNumber) {
  // The fixed seed keeps the random lists repeatable. Numbers 0 to 4, dates -1 to 2 and times -1
  // to 1 give many equal keys, and the one subject puts every entry in a single thread.
  std::mt19937 random(2024);
  for (int length : {2, 3, 17, 64, 65, 300}) {
    EntryList entries;
    for (int i = 0; i < length; ++i) {
      MessageEntry* entry = entries.Add(static_cast<int32_t>(random() % 5), "Re: Plans");
      entry->Date = static_cast<int32_t>(random() % 4) - 1;
      entry->Time = static_cast<int32_t>(random() % 3) - 1;
    }
    // The copy is taken before sorting, so the stable reference starts from the same list order
    // that ThreadSortEntries sees.
    std::vector<MessageEntry*> expected = entries.list();
    std::stable_sort(expected.begin(), expected.end(), [](const MessageEntry* a, const MessageEntry* b) {
      return std::tie(a->Date, a->Time, a->MsgNumber) < std::tie(b->Date, b->Time, b->MsgNumber);
    });
    ThreadSortEntries(entries.data(), entries.size());
    EXPECT_EQ(entries.list(), expected) << "length " << length;
  }
}

TEST(SortEntriesTest, KeysFallBackOnNumbers) {
  EntryList entries;
  entries.Add(3, "beta", "BOB");
  entries.Add(1, "Alpha", "BOB");
  entries.Add(2, "alpha", "AL");
  entries.Add(4, "alphabet", "ALBERT");
  // Long subjects are ordered by the whole text, past the 19 characters of a thread.
  entries.Add(0, "A long subject of many words: the second", "ZED");
  entries.Add(5, "A long subject of many words: the first", "ZED");
  struct Case {
    SortOrder order;
    std::vector<int32_t> expected;
  } cases[] = {
      {SortOrder::Number, {0, 1, 2, 3, 4, 5}},
      {SortOrder::From, {2, 4, 1, 3, 0, 5}},
      {SortOrder::Subject, {5, 0, 1, 2, 4, 3}},
  };
  for (const Case& c : cases) {
    // The three sorts run one after another on the same list, so each starts from the order the
    // previous one left. From gives AL, ALBERT, then BOB with 1 before 3 and ZED with 0 before 5
    // on number. Subject puts the long subjects first, since a blank sorts before L, with 5 before
    // 0 because they differ only past 19 characters. Then come Alpha and alpha as 1 then 2 on
    // number, then alphabet and beta.
    SortEntries(entries.data(), entries.size(), c.order);
    EXPECT_EQ(entries.Numbers(), c.expected) << static_cast<int>(c.order);
  }
}

// 10,000 messages of one sender with one number took seconds to sort: the cost must stay
// near n log n whatever the keys.
TEST(SortEntriesTest, CostDoesNotDependOnEqualKeys) {
  constexpr int kCount = 10000;
  for (bool allEqual : {true, false}) {
    SCOPED_TRACE(allEqual);
    EntryList entries;
    // 7919 shares no factor with 10,000, so (i * 7919) % kCount visits every number from 0 to 9999
    // once, a shuffled list. The other run gives every entry number 7 and one sender.
    for (int i = 0; i < kCount; ++i) entries.Add(allEqual ? 7 : (i * 7919) % kCount, "Same", "SAME SENDER");
    SortEntries(entries.data(), entries.size(), SortOrder::From);
    // The bound is 3 × 10,000 × 14 = 420,000 comparisons, counted by LastSortComparisons for the
    // last sort.
    EXPECT_LT(LastSortComparisons(), size_t{3} * kCount * 14);  // 14 > log2(10,000)
    const std::vector<int32_t> numbers = entries.Numbers();
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  }
}

// The sort must give the order of a correct sort for any input: sorted, reversed,
// many equal keys and random lists of every small length.
TEST(SortEntriesTest, AgreesWithAReferenceSort) {
  std::mt19937 random(12345);
  // Lengths run from 0 to 40 one by one, then 77, 114 and on by 37 up to 299. Variant 0 has
  // ascending numbers and variant 1 descending ones. Variant 2 has random numbers with 20 sender
  // letters, and variant 3 random numbers with only two letters, so most senders repeat.
  for (int length = 0; length < 300; length += (length < 40 ? 1 : 37)) {
    for (int variant = 0; variant < 4; ++variant) {
      EntryList entries;
      for (int i = 0; i < length; ++i) {
        int32_t number = variant == 0 ? i : variant == 1 ? length - i : static_cast<int32_t>(random() % 50);
        std::string from(1, static_cast<char>('a' + random() % (variant == 3 ? 2 : 20)));
        entries.Add(number, "", from);
      }
      // The reference orders by upper-cased sender, then number. Equal pairs cannot be told apart,
      // so only the order of keys is checked, not which entry object comes first.
      std::vector<std::tuple<std::string, int32_t>> expected;
      for (MessageEntry* entry : entries.list()) {
        std::string key = entry->From;
        std::transform(key.begin(), key.end(), key.begin(), ::toupper);
        expected.emplace_back(key, entry->MsgNumber);
      }
      std::sort(expected.begin(), expected.end());
      SortEntries(entries.data(), entries.size(), SortOrder::From);
      std::vector<std::tuple<std::string, int32_t>> actual;
      for (MessageEntry* entry : entries.list()) {
        std::string key = entry->From;
        std::transform(key.begin(), key.end(), key.begin(), ::toupper);
        actual.emplace_back(key, entry->MsgNumber);
      }
      ASSERT_EQ(actual, expected) << "length " << length << " variant " << variant;
    }
  }
}

TEST(SortMessagesTest, SortsEveryListButReplies) {
  // The table is filled at indexes 0, -1 and -2. Lists 0 and -1 must come out sorted by number,
  // while list -2, the replies by the test's name, keeps 5 before 1.
  StartConferenceTable(0);
  AddConference(1, "One");
  EntryList conference;
  conference.Add(9, "x");
  conference.Add(2, "y");
  EntryList replies;
  replies.Add(5, "r");
  replies.Add(1, "r");
  ConferenceTable[0]->Messages = conference.list();
  ConferenceTable[0]->MessageCount = 2;
  ConferenceTable[-1]->Messages = conference.list();
  ConferenceTable[-1]->MessageCount = 2;
  ConferenceTable[-2]->Messages[0] = replies.list()[0];
  ConferenceTable[-2]->Messages[1] = replies.list()[1];
  ConferenceTable[-2]->MessageCount = 2;
  // CONFSORT selects the order SortMessages applies. The settings and the table are reset at the
  // end so later tests start from defaults.
  ui::TheSettings.CONFSORT = static_cast<uint8_t>(SortOrder::Number);
  SortMessages();
  EXPECT_EQ(ConferenceTable[0]->Messages[0]->MsgNumber, 2);
  EXPECT_EQ(ConferenceTable[-1]->Messages[0]->MsgNumber, 2);
  EXPECT_EQ(ConferenceTable[-2]->Messages[0]->MsgNumber, 5);
  ui::TheSettings = ui::Settings();
  ReleaseConferenceTable();
}

}  // namespace
}  // namespace qwk
