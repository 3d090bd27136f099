// The whole To, From and Subject of a message: HEADERS.DAT first, then the header lines
// at the top of its text, then the 128-byte header's cut fields.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qwk/body_kludges.h"
#include "qwk/headers_dat.h"
#include "qwk/message_entry.h"

namespace qwk {

// The To, From and Subject bytes (21-95) of a 128-byte header.
constexpr int kHeaderFieldsStart = 21;
constexpr int kHeaderFieldsLength = 75;

// A header's text field: blanks and NUL bytes trimmed off.
std::string_view HeaderFieldText(std::string_view field);

// A value as it is shown and kept in an entry: cut at its first CR or LF (and 0xE3, the
// line end of CP437 texts, unless utf8), other control bytes made blanks, trimmed, at most
// kLongFieldMax bytes without a cut UTF-8 character at its end.
std::string DisplayFieldText(std::string_view value, bool utf8);
// The same as a view: of value itself when only cutting and trimming are needed, else of
// scratch.
std::string_view DisplayFieldView(std::string_view value, bool utf8, std::string& scratch);

// Completes an entry that EntryFromHeader filled from its header block with the packet's
// HEADERS.DAT section and the header lines of its text, and marks a UTF-8 message (and
// the packet as one whose board sends UTF-8).
// headerFields are the header's bytes 21-95. Reads the first blocks of the text only when
// a header line can matter (a QWKE packet, or a header field used to its last byte).
void CompleteEntryFields(std::string_view headerFields, MessageEntry& entry);

// The header lines at the top of the loaded text of the packet message entry.
BodyKludges MessageKludges(const MessageEntry& entry, std::string_view text, const BodyHints& hints);

}  // namespace qwk
