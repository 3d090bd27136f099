/*
 * Holds at most one note for the status line in a file-local string; taking it empties it, so each
 * note shows once.
 */
#include "reading/status_note.h"

#include <utility>

namespace reading {

namespace {

std::string waitingNote;

}  // namespace

void SetStatusNote(std::string note) { waitingNote = std::move(note); }

std::string TakeStatusNote() { return std::exchange(waitingNote, {}); }

}  // namespace reading
