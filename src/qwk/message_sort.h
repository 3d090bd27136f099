// Orders of the message lists: the sort behind the Number, From, To and Subject
// orders, the thread order, and the sort of every list of the open packet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "qwk/message_entry.h"

namespace qwk {

// Values of the setting CONFSORT.
enum class SortOrder : uint8_t { Thread = 1, Number = 2, From = 3, To = 4, Subject = 5 };

// Number of subject characters that make a thread (the Subject order compares whole
// subjects).
constexpr int kSubjectKeyLength = 19;

// Sorts the first `count` references in place (Number, From, To or Subject order). Not
// stable: every order falls back on MsgNumber, so only entries equal in both may swap.
void SortEntries(MessageEntry** entries, int count, SortOrder order);
// Comparisons the last SortEntries made: its cost, whatever the keys.
size_t LastSortComparisons();

// The subject without its leading reply marks ("Re:", "RE:", "Re^2:", "Re[2]:", any
// case, any number of them) and blanks.
std::string_view ThreadSubject(std::string_view subject);
// What makes messages one thread: the first 19 characters of ThreadSubject, upper-cased.
// The thread order and the thread moves both compare these.
std::string ThreadKeyOf(const MessageEntry& message);

// Gathers entries of one thread key at the place of the first of them, ordered by date,
// time and MsgNumber, entries equal in all three keeping their list order.
void ThreadSortEntries(MessageEntry** entries, int count);

// Sorts the list at a table index (the thread order included).
void SortList(int conferenceIndex, SortOrder order);
void ThreadSortList(int conferenceIndex);

// Orders Personal and every conference list by the CONFSORT setting, each when it is
// first used; Replies keep the order in which they were stored.
void SortMessages();

}  // namespace qwk
