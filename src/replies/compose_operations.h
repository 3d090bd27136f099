// The compose operations the message windows call: a new message, a reply, an edit of a
// stored reply, a forward and a command message for the mail door. Each runs to its end:
// fill the compose buffer, the header form and the editor as REPEDIT says, then store.
#pragma once
#include <string>

namespace replies {

// REPEDIT bits: the header form before and after the editor.
constexpr int kFormBeforeEdit = 1;
constexpr int kFormAfterEdit = 2;

// A new message to ALL in the conference with this number; true when it was stored.
bool NewMessage(int conference);

// A reply to the current message, which gets the replied-to mark.
void ReplyToMessage();

// Edits the reply that holds the current entry of Replies; the new text takes the place
// of all its parts. Shift-F10 in the form changes only the header of that entry.
void EditReply();

// Forwards the current message to an addressee typed in the form.
void ForwardMessage();

// A command for the mail door ("ADD", "DROP", "RESET 500", "REQUEST 17") about the
// conference at conferenceIndex of the table.
void SendDoorCommand(int conferenceIndex, const std::string& command);

// Installs the operations where the reader calls them (function keys, macros and the
// program runner are installed here too).
void InstallReplies();

}  // namespace replies
