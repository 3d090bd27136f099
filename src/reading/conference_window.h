// The conference window: the conferences of the open packet in columns wide enough for
// their names, from which the reader enters one (read mode; conferences without messages
// or replies only with SHOWEMPTY, which H toggles) or a reply picks its conference (pick
// mode, every conference). Also the
// conference sort and the door's reset-pointer command.
#pragma once
#include <cstddef>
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

// The name width of the conference window at 80 columns: 10 characters and a blank.
constexpr int kTodaysNameWidth = 11;

// The name of the conference at a table index: "Replies" and "Personal" for -2 and -1.
std::string ConferenceName(int conferenceIndex);

// The room for a name (with the blank after it) in a window of windowWidth columns:
// columns as wide as the longest name needs (up to 40 characters) and as many as fit,
// at least one, the room left over shared among them; never less than today's 11.
int ConferenceNameWidth(size_t longestName, int windowWidth);

// The line of the conference at a table index (-2 and -1 included): number and marker,
// the name cut only where nameWidth has no room for it, the message count.
std::string ConferenceItemText(int conferenceIndex, int nameWidth = kTodaysNameWidth);

// Reorders the real conferences: 1 by number, 2 by name, 3 by message count (busiest
// first). Positions stay with the table indexes.
void SortConferences(int order);

// Asks for the new high message number of the conference at index and stores the door
// command "RESET " + that number.
void ResetPointer(int conferenceIndex);

// Puts the mouse pointer on the message window's " Next " button.
void PointAtNextButton();

}  // namespace reading
