// The text of one message: its text bytes and the lines they are split into for display,
// quoting, searching and export.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "qwk/message_body.h"
#include "qwk/message_entry.h"

namespace qwk {

constexpr int kLineWidth = 80;
constexpr char kLineEnd = '\xE3';
// A message's text is loaded whole up to this size (a header may claim up to 128 MB);
// a longer one is cut there and MessageTextCut tells.
constexpr size_t kMaxMessageText = size_t{16} << 20;

// The last message loaded: its text bytes, its lines (the text's own lines, tabs
// expanded, whole however long) and how many lines are in use (trailing blank lines are
// not counted).
extern std::string MessageText;
extern std::vector<std::string> MessageLines;
extern int LineCount;
extern bool MessageTextCut;
// How LoadMessageText decoded the lines: UTF-8 (else CP437 bytes, as stored replies and
// most packets have them), and flowed paragraphs joined into one line each (drawn wrapped
// with their quote prefixes).
extern bool MessageLinesUtf8;
extern bool MessageLinesFlowed;
// The lines of the last message loaded that its text does not show: the header lines a
// board put at its top (LoadMessageText leaves them out of MessageLines) and the control
// lines of its text, for the view of hidden lines.
extern std::vector<std::string> HiddenLines;
// Set by LoadMessageText, cleared when the conference table is released: whether a
// message of the open packet has been loaded (the message macros answer until then
// "UNKNOWN").
extern bool MessageTextLoaded;

// Fills MessageText and MessageLines with the entry's whole text (all the blocks its
// header counts, up to kMaxMessageText): a stored reply's text from memory when isReply is
// set (the entry is then a ReplyEntry), otherwise the bytes at TextOffset in the open
// MESSAGES.DAT, decoded as the packet and the bytes say (see DecodeMessageBody).
// MessageLines start after the header lines at the top of a packet message's text, which
// go to HiddenLines with the text's control lines. False when the message file could not
// be read (the buffers then hold what could be read).
bool LoadMessageText(const MessageEntry& entry, bool isReply);

// The loaded lines (LineCount of them) in CP437, '?' for what a UTF-8 text has and CP437
// lacks: for what leaves the reader as CP437 (quotes, taglines, ANSI playing).
std::vector<std::string> LoadedLinesInCp437();

// The entry's text bytes decoded as LoadMessageText decodes them (header lines at the top
// taken out and in hidden before the control lines), leaving the loaded message as it is.
DecodedBody DecodeEntryText(const MessageEntry& entry, bool isReply, std::string_view bytes);

// The line with tabs expanded to stops every 8 columns, cut to 80 characters.
std::string ExpandTabs(std::string_view line);

// Splits text into MessageLines: lines end at 0xE3, tabs expand to stops every 8 columns,
// trailing blank lines are not counted.
void SplitMessageText(std::string_view text);

// The character standing most often before a "[" in the loaded lines (lowest code on a
// tie, 0 when there is none); ESC when that is a printable character that cannot be an
// escape stand-in.
char DetectEscapeCharacter();

}  // namespace qwk
