// The character set of the reply being composed. The header form edits To and Subject in
// CP437 and keeps the UTF-8 values they were made from; the text is CP437 or UTF-8 as the
// editor gave it. When the reply is stored it goes out in UTF-8 to a board that takes
// UTF-8 replies if anything in it cannot be sent as CP437, else in CP437.
#pragma once
#include <string>
#include <vector>

#include "replies/compose_buffer.h"

namespace replies {

// Takes To and Subject of a UTF-8 message or reply into the buffer: their CP437 forms
// for the form (cut to the board's lengths), the UTF-8 values kept beside them.
void TakeUtf8Fields(ComposeBuffer& buffer, const std::string& to, const std::string& subject);

// Whether the reply in the buffer, with the tail lines stored after its text, goes out
// in UTF-8: the board takes UTF-8 replies and something in it cannot be sent as CP437.
bool StoresAsUtf8(const ComposeBuffer& buffer, const std::vector<std::string>& tail);

// Turns the buffer's text and the tail lines into UTF-8 (utf8 set; the header values
// too) or into CP437 with "?" for what CP437 cannot carry in a text.
void SettleCharset(ComposeBuffer& buffer, std::vector<std::string>& tail, bool utf8);

// The buffer's From, To, Subject and silicon copy names in UTF-8 (To and Subject as
// made when the form left them as they were made).
void PutFieldsInUtf8(ComposeBuffer& buffer);

}  // namespace replies
