// The conference window: the conferences of the open packet in columns wide enough for
// their names, with their unread and total counts, from which the reader enters one
// (read mode; conferences without messages or replies only with SHOWEMPTY, which H
// toggles; Tab goes to the next with unread messages; C catches up) or a reply picks
// its conference (pick mode, every conference). Also the conference sort and the door's
// reset-pointer command.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
// The counts' width at 80 columns: "345/345" (unread/total).
constexpr int kTodaysCountWidth = 7;

// The name of the conference at a table index: "Replies" and "Personal" for -2 and -1.
std::string ConferenceName(int conferenceIndex);

// The room for a name (with the blank after it) in a window of windowWidth columns:
// columns as wide as the longest name needs (up to 40 characters) and as many as fit,
// at least one, the room left over shared among them; never less than today's 11.
int ConferenceNameWidth(size_t longestName, int windowWidth, int countWidth = kTodaysCountWidth);

// How the items of one listing share their width.
struct ConferenceColumns {
  int name = kTodaysNameWidth;    // the name and the blank after it
  int count = kTodaysCountWidth;  // the counts, right-aligned, and blankAfter
  int totalDigits = 1;            // of the largest total, so that the slashes line up
  bool blankAfter = false;        // a conference number of 4 digits or more may follow
};

// The columns that list the conferences at these table indexes in a window that wide.
ConferenceColumns ConferenceColumnsFor(const std::vector<int>& conferenceIndexes, int windowWidth);

// The line of the conference at a table index (-2 and -1 included): number and marker,
// the name cut only where the name column has no room for it, and for a list with
// messages its unread and total counts ("12/345"; Replies: its total only).
std::string ConferenceItemText(int conferenceIndex, const ConferenceColumns& columns = {});

// Reorders the real conferences: 1 by number, 2 by name, 3 by message count (busiest
// first). Positions stay with the table indexes.
void SortConferences(int order);

// Asks for the new high message number of the conference at index and stores the door
// command "RESET " + that number.
void ResetPointer(int conferenceIndex);

// Puts the mouse pointer on the message window's " Next " button.
void PointAtNextButton();

}  // namespace reading
