// The character set a reply goes out in. A board that takes UTF-8 replies gets what code
// page 437 lacks as it is; any other board gets CP437, with "?" for each character that
// CP437 cannot carry in a reply: one CP437 lacks, a byte that is no UTF-8, and pi (0xE3),
// which ends a line in a QWK text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qwk {

// How many characters of text (UTF-8 when utf8 is set, else CP437) a CP437 reply cannot
// carry.
size_t CharactersCp437CannotSend(std::string_view text, bool utf8);

// text as a CP437 reply carries it: each character it cannot carry becomes "?".
std::string SendableCp437(std::string_view text, bool utf8);

// text (UTF-8 when utf8 is set, else CP437) in UTF-8.
std::string TextInUtf8(std::string_view text, bool utf8);

}  // namespace qwk
