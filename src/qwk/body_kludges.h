// The header lines that boards put at the top of a message's text: "To:", "From:" and
// "Subject:" lines with the whole values of fields the 128-byte header cuts, and the
// control lines that come with them (0x01 lines, "@MSGID:" and the like). They are taken
// from the text and kept apart, so that the text starts where its author's starts.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "qwk/message_charset.h"

namespace qwk {

// What decides whether a "To:", "From:" or "Subject:" line is a header line or text that
// the author wrote (a forwarded mail): it is one when the packet speaks QWKE, when the
// message's HEADERS.DAT field starts with its value, or when its value's first 25 bytes
// are the header's field (letter case aside: names are kept upper-cased).
struct KludgeContext {
  bool qwke = false;
  bool colourCodes = false;  // 0x01 starts a colour code (Synchronet), never a control line
  std::string_view sectionTo, sectionFrom, sectionSubject;  // empty when the section has none
  std::string_view headerTo, headerFrom, headerSubject;     // trimmed of blanks and NULs
};

struct BodyKludges {
  std::string_view To, From, Subject;  // trimmed values; empty when the run has none
  // Bytes of the text the run takes: empty lines before it, its lines and one empty line
  // after it; 0 when the text starts with no such line.
  size_t Length = 0;
  std::vector<std::string_view> Lines;  // the run's lines, without line ends
};

// The run of header lines at the start of text, its lines ended as the body's are (a CR
// before LF is dropped; a lone CR ends a line unless the text is said to be UTF-8).
BodyKludges FindBodyKludges(std::string_view text, LineBreaks breaks, const KludgeContext& context);

}  // namespace qwk
