// Finding text in the messages of the open packet: the find prompt, the message test and
// the search with its progress window; find next and previous repeat the last find.
#pragma once
#include <string>
#include <vector>

#include "qwk/message_entry.h"

namespace reading {

constexpr int kMaxSearchWords = 10;
constexpr size_t kFindTextMax = 50;

// Kept for the whole run, across packets.
struct FindState {
  std::string text;                // the text last entered, upper-cased
  std::vector<std::string> words;  // its words between ";", trimmed, none empty
  bool allConferences = false;     // the last find came from the conference window
  int searchConference = 0;        // the conference being searched (a table index)
};
extern FindState TheFindState;

// Takes a new find text: upper-cased and split into at most 10 words.
void SetFindText(const std::string& text);

// Whether a search word occurs in the message's From, To, Subject or text (in that
// order for each word); sets FindHit to the place, or nowhere.
bool MessageTest(const qwk::MessageEntry& message, bool isReply);

// F: asks for the text and searches from the first message of "Replies" through every
// conference (allConferences), or in the current conference from the message after the
// current one to its end and then from its first message round to the current one (a
// status note says so when the hit lies there). True when a message was found: it is
// then the current message.
bool FindText(bool allConferences);

// N and L: the last find again, from the search conference's position onwards or
// backwards (from the message shown when the last search ran off an end). False at once
// when no find text was ever entered.
bool FindAgain(bool forward);

// The search itself from after position start of the search conference; true when
// found. With wrap a forward search in one conference that reaches its end goes on from
// its first message up to start.
bool SearchMessages(int start, bool forward, bool wrap = false);

}  // namespace reading
