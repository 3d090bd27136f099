// Messages leaving the reader as plain text: saved to a file, printed, or handed to a
// function-key command. One output is open at a time; every message is written as a
// seven-line header followed by its text lines, and printer output is wrapped in the
// PREPRINT and POSTPRINT strings. Failures are reported here in " Error " boxes.
#pragma once
#include <string>

#include "qwk/message_entry.h"

namespace qwk {

// Opens name for appending (creating it); the characters DOS does not allow are removed
// from the name part first. With printer set, PREPRINT is written at once.
bool OpenOutput(const std::string& name, bool printer);

// Writes one message: a stored reply's text from memory, a packet message's from
// MESSAGES.DAT.
bool WriteMessageToOutput(const MessageEntry& entry, bool isReply);

// Writes POSTPRINT when printing, then closes the output.
void CloseOutput();

// Open, write one message, close; the result is the success of the write.
bool ExportMessage(const MessageEntry& entry, bool isReply, const std::string& name, bool printer);

// The name with the characters DOS does not allow removed from its name part (not from
// its directory or extension): "MY MSGS.TXT" becomes "MYMSGS.TXT".
std::string CleanOutputName(const std::string& name);

// The seven header lines of a message, each ended by CR LF, in UTF-8 when utf8 is set,
// else in CP437 ('?' for what it lacks of a UTF-8 field).
std::string ExportHeader(const MessageEntry& entry, bool utf8 = false);

}  // namespace qwk
