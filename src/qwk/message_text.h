// The text of one message: the text buffer (up to 95 blocks) and the line buffer it
// is split into for display, quoting, searching and export.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "qwk/message_entry.h"

namespace qwk {

constexpr int kTextBufferSize = kMaxBlocks * kBlockSize;  // 12,288 bytes
constexpr int kLineWidth = 80;
constexpr int kLineSlots = 151;
constexpr int kMaxLoadedLines = 149;
constexpr char kLineEnd = '\xE3';

// The last message loaded: its text bytes, its lines (each exactly 80 characters,
// blank-filled) and how many lines are in use.
extern std::string MessageText;
extern std::array<std::string, kLineSlots> MessageLines;
extern int LineCount;
// Set by LoadMessageText, cleared when the conference table is released: whether a
// message of the open packet has been loaded (the message macros answer until then
// "UNKNOWN").
extern bool MessageTextLoaded;

// Fills MessageText and MessageLines with the entry's text: a stored reply's text from
// memory when isReply is set (the entry is then a ReplyEntry), otherwise the bytes at
// TextOffset in the open MESSAGES.DAT. False when the message file could not be read
// (the buffers then hold what could be read).
bool LoadMessageText(const MessageEntry& entry, bool isReply);

// The line with tabs expanded to stops every 8 columns, cut to 80 characters.
std::string ExpandTabs(std::string_view line);

// Splits text into MessageLines: lines end at 0xE3 or after 80 bytes, tabs expand to
// stops every 8 columns, at most 149 lines, trailing blank lines are not counted.
void SplitMessageText(std::string_view text);

// The character standing most often before a "[" in the loaded lines (lowest code on a
// tie, 0 when there is none); ESC when that is a printable character that cannot be an
// escape stand-in.
char DetectEscapeCharacter();
// The same for count lines from lines.
char DetectEscapeCharacter(const std::string* lines, size_t count);

}  // namespace qwk
