// Conference numbers as the reply dialogs show and check them.
#pragma once
#include <cstddef>
#include <string>

namespace replies {

// Name of the conference with this number; empty when there is none.
std::string ConferenceNameOf(int number);

// The conference table is open-ended (a reply packet started without a QWK packet): its
// last conference has number 32767, so any number goes.
bool OpenEndedConferences();

// What is shown beside a conference number, exactly width characters: its name (cut
// only where width has no room for it), blanks when the table is open-ended, "(invalid)"
// when no conference has the number.
std::string ConferenceLabel(int number, size_t width);

}  // namespace replies
