// The character sets a message body can be in, named as FidoNet CHRS lines and the
// extended headers name them, and the single-byte code pages turned into UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qwk {

enum class Charset {
  kCp437,  // kept as it is: the screen and the rest of the reader speak it
  kUtf8,
  kCp850,
  kCp852,
  kCp866,
  kCp1251,
  kCp1252,
  kLatin1,
  kLatin2,
  kKoi8r,
};

// The charset a CHRS-style value names by its first word ("CP866 2", "LATIN-1 2",
// "IBMPC 2", "UTF-8 4"), without regard to case; nullopt for one this reader lacks.
std::optional<Charset> CharsetNamed(std::string_view value);

// Whether the charset is one byte per character and not CP437.
bool IsConvertedCodePage(Charset charset);

// Text of a single-byte code page as UTF-8 (bytes below 0x80 stay as they are; a byte the
// code page leaves undefined becomes U+FFFD).
std::string CodePageToUtf8(std::string_view text, Charset charset);

// UTF-8 text in CP437: characters CP437 lacks (and bytes that are no character) become
// `missing`; characters below 0x80 stay as they are.
std::string Utf8ToCp437(std::string_view text, char missing = '?');

}  // namespace qwk
