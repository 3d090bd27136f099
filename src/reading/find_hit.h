// Where the last find matched, shared by find and the message window, which marks the
// hit while it shows the message that was found.
#pragma once
#include <cstddef>
#include <cstdint>


namespace reading {

enum class HitField { kNowhere, kFrom, kTo, kSubject, kTextLine };

struct FindHitPlace {
  HitField field = HitField::kNowhere;
  int line = 0;    // kTextLine: the line of the loaded text (qwk::MessageLines)
  size_t column = 0;  // kTextLine: the byte where the match starts in that line
};

extern FindHitPlace FindHit;

// What the message window remembers of the message it shows; a find stores the found
// message's identity here so the hit stays marked.
extern int64_t ShownMessageIdentity;
// The identity of the entry at position of the list at conferenceIndex: MsgNumber +
// ConfNumber * 65536 for a message; for a reply (whose MsgNumber is its conference's
// number) its place in the reply store, as a value below -1.
int64_t MessageIdentity(int conferenceIndex, int position);

}  // namespace reading
