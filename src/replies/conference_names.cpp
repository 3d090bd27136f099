/*
 * Turns conference numbers into what reply dialogs show, reading the shared QWK conference table;
 * ConferenceLabel chooses blanks, "(invalid)" or the name, then cuts and pads it to the field
 * width.
 */
#include "replies/conference_names.h"

#include "qwk/conference_table.h"
#include "ui/text_utilities.h"

namespace replies {

std::string ConferenceNameOf(int number) {
  int index = qwk::ConferenceIndex(number);
  // A negative index or an empty table slot gives an empty name rather than a lookup failure.
  return index >= 0 && qwk::ConferenceTable[index] ? qwk::ConferenceTable[index]->Name : "";
}

bool OpenEndedConferences() {
  constexpr int kOpenEndedNumber = 32767;
  int last = qwk::LastConference;
  return last >= 0 && qwk::ConferenceTable.Contains(last) && qwk::ConferenceTable[last] &&
         qwk::ConferenceTable[last]->Number == kOpenEndedNumber;
}

std::string ConferenceLabel(int number, size_t width) {
  std::string label;
  if (OpenEndedConferences()) {
    label = "";
  } else if (qwk::ConferenceIndex(number) < 0) {
    label = "(invalid)";
  } else {
    label = ConferenceNameOf(number);
  }
  return ui::PadRight(label.substr(0, width), width);
}

}  // namespace replies
