// Which character set a message body is in and where its lines end, from what the packet
// says about the message (its extended header section, its board) and from the bytes.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qwk/code_pages.h"

namespace qwk {

// What the packet says about one message's body. Filled from the extended header section
// when the message has one, and from the packet's board software.
struct BodyHints {
  std::optional<bool> utf8;    // the section's Utf8 key; none without a section or key
  std::string ftnCharset;      // the section's X-FTN-CHRS value
  enum class Format { kUnknown, kFlowed, kFixed } format = Format::kUnknown;
  int columns = 0;             // the author's editor width (Columns), 0 when not said
  bool rfcFlowed = false;      // a Content-Type line says format=flowed
  bool rfcDelSp = false;       // ... and delsp=yes
  bool synchronet = false;     // the board writes 0x01 as a colour code
};

// How the body's lines end.
enum class LineBreaks {
  kLf,          // said to be UTF-8: LF ends a line, CR is dropped, 0xE3 is text
  kDetectedUtf8,// found to be UTF-8: LF, and 0xE3 unless it starts a three-byte character
  kSingleByte,  // 0xE3 and LF each end a line, CR LF counts once, a lone CR ends one
};

// The body without the blanks and NUL bytes that pad its last block.
std::string_view WithoutPadding(std::string_view body);

// The charset a CHRS, CHARSET or CODEPAGE control line (0x01 at a line's start) of the
// body names, if any does; the first one counts.
std::optional<Charset> ControlLineCharset(std::string_view body);

// The body's charset: UTF-8 when the section says Utf8 = true; else the first usable
// hint (a control line, then X-FTN-CHRS, whose UTF-8 is not believed under Utf8 = false);
// else CP437 under Utf8 = false; else UTF-8 when the bytes are valid UTF-8 holding at
// least one multi-byte character, CP437 when not.
Charset BodyCharset(std::string_view body, const BodyHints& hints);

// How the lines of a body in that charset end (UTF-8 by the section's word or not).
LineBreaks BreaksFor(Charset charset, const BodyHints& hints);

// How the lines at the start of a body end, judged from its first bytes only (they may
// stop inside a character).
LineBreaks LeadingLineBreaks(std::string_view start, const BodyHints& hints);

// Whether the byte at `at` (not CR) ends a line under that rule.
bool EndsLineAt(std::string_view body, size_t at, LineBreaks breaks);

// The body split into its lines, without the line ends.
std::vector<std::string> SplitBodyLines(std::string_view body, LineBreaks breaks);

// UTF-8 text with every byte that is no character replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace qwk
