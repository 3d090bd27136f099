// The part marker of a split reply's subject (" 2/3"): the parts of a reply too long for
// one message are stored as entries whose subjects end in " 1/3", " 2/3", " 3/3". A
// subject that fits the header's 25 characters carries the marker over the end of those;
// a longer one, kept whole for a board that reads long subjects, ends in it, and its
// header field gets the marker over the end of its first 25 characters.
#pragma once
#include <string>
#include <string_view>

namespace qwk {

// " 2/3": a blank, the part number, '/', the number of parts; from 10 parts on, where
// that would take more than 5 characters, without the blank ("10/12").
std::string PartMarker(int part, int parts);

// The subject with the part marker written over the end of its first 25 characters
// (padded with blanks to 25 first).
std::string MarkedSubject(std::string_view subject, int part, int parts);

// Reads the part marker at the end of a subject; false when it ends in none.
bool ReadPartMarker(std::string_view subject, int& part, int& parts);

// The subject without the part marker at its end, trimmed.
std::string SubjectStem(std::string_view subject);

// The subject of a split reply for a board that reads long subjects: the 25-character
// form when the whole subject and its marker fit, else the whole subject, a blank and
// the marker.
std::string LongMarkedSubject(std::string_view subject, int part, int parts);

// The 25-byte header field of a reply's subject: the subject itself when it fits, else
// its first 25 characters, with the part marker of a long split subject over their end.
std::string HeaderSubject(std::string_view subject);

}  // namespace qwk
