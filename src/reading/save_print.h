// Saving and printing messages from the message window and the message index: the
// current one, the marked ones of the packet or of a conference, or a whole conference;
// and writing the current message for the function-key commands.
#pragma once
#include <string>

#include "qwk/message_entry.h"

namespace reading {

// The last destinations, kept for the whole run (50 characters at most).
extern std::string MessageSaveName;   // empty at start
extern std::string MessagePrintName;  // "PRN" at start
constexpr int kMessageNameMax = 50;

// What a save or print run writes.
enum class SaveChoice { kThisMessage, kAllMarked, kMarkedInConference, kAllInConference };

// The " Save Message(s) " or " Print Message(s) " window: asks what to write and where,
// then writes it. current is the message of conferenceIndex the user is on.
void SaveOrPrintMessages(int conferenceIndex, qwk::MessageEntry& current, bool print);

// Writes the choice to the named output (already expanded): each message written gets
// the saved flag and loses its mark; the run stops at the first failure. Returns how many
// were written.
int WriteMessages(SaveChoice choice, int conferenceIndex, qwk::MessageEntry& current,
                  const std::string& outputName, bool print);

// Writes message to fileName for a function-key command; reports "Could not write
// message to " + name. markSaved sets the saved flag on success.
bool WriteCurrentMessage(qwk::MessageEntry& message, bool inReplies, const std::string& fileName,
                         bool markSaved);

// Makes the function-key commands of the next key wait write this message.
void SetCurrentMessageExportHook(qwk::MessageEntry& message, bool inReplies);

}  // namespace reading
