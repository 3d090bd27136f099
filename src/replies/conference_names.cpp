#include "replies/conference_names.h"

#include "qwk/conference_table.h"
#include "ui/text_utilities.h"

namespace replies {

std::string ConferenceNameOf(int number) {
  int index = qwk::ConferenceIndex(number);
  return index >= 0 && qwk::ConferenceTable[index] ? qwk::ConferenceTable[index]->Name : "";
}

bool OpenEndedConferences() {
  constexpr int kOpenEndedNumber = 32767;
  int last = qwk::LastConference;
  return last >= 0 && qwk::ConferenceTable.Contains(last) && qwk::ConferenceTable[last] &&
         qwk::ConferenceTable[last]->Number == kOpenEndedNumber;
}

std::string ConferenceLabel(int number) {
  constexpr size_t kWidth = 10;
  if (OpenEndedConferences()) return std::string(kWidth, ' ');
  if (qwk::ConferenceIndex(number) < 0) return "(invalid) ";
  return ui::PadRight(ConferenceNameOf(number), kWidth);
}

}  // namespace replies
