// Bulk marking: sets the Marked flag of every message of a conference, or of those whose
// To, From or Subject matches a typed text, or clears every mark of the conference.
#pragma once
#include <string>

namespace reading {

enum class BulkMark { kAll, kTo, kFrom, kSubject, kClear };

// The " Bulk marking " menu and its match prompt for the conference at a table index.
void BulkMarking(int conferenceIndex);

// Applies one choice with its (upper-cased) match text; an empty text marks nothing.
void ApplyBulkMark(int conferenceIndex, BulkMark how, const std::string& match);

}  // namespace reading
