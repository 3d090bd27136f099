// The conference window: the conferences of the open packet in three columns, from which
// the reader enters one (read mode) or a reply picks its conference (pick mode). Also the
// conference sort and the door's reset-pointer command.
#pragma once
#include <cstdint>
#include <string>

namespace reading {

// ReturnTo of every caller but PreviousConference.
constexpr int kNoReturnTo = -3;

// Runs the window. current is on entry the conference index to highlight and, when a
// conference was chosen (true), the chosen one. In read mode the chosen conference also
// becomes qwk::CurrentConference with its position on the message to show; choosing
// returnTo positions on its last visible message. False on Esc.
bool ConferenceWindow(bool readMode, int returnTo, int16_t& current);

// The 24-character line of the conference at a table index (-2 and -1 included).
std::string ConferenceItemText(int conferenceIndex);

// Reorders the real conferences: 1 by number, 2 by name, 3 by message count (busiest
// first). Positions stay with the table indexes.
void SortConferences(int order);

// Asks for the new high message number of the conference at index and stores the door
// command "RESET " + that number.
void ResetPointer(int conferenceIndex);

// Puts the mouse pointer on the message window's " Next " button.
void PointAtNextButton();

}  // namespace reading
