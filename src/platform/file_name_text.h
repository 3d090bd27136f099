// File names and paths as the screen shows them, and typed text back as a path. In a
// UTF-8 locale the system spells names in UTF-8 while screen cells hold CP437 bytes: each
// character of a name becomes its CP437 byte, one cell. Elsewhere a name's bytes are
// shown as they are.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// What stands for a character CP437 lacks, a control character, or bytes that are not
// UTF-8.
constexpr char kUnshownCharacter = '?';

// The CP437 text shown for a name or path; utf8 tells how the system spells names.
std::string ShownFileName(std::string_view name, bool utf8);
// The same in the program's locale.
std::string ShownFileName(std::string_view name);

// The path for the CP437 text of a field that was filled with ShownFileName(original).
// The characters the user left as they were at the start and the end of the text keep
// the bytes they stand for in original, so an unchanged field gives original back byte
// for byte; typed characters become UTF-8 when utf8 is set.
std::string TypedFileName(std::string_view shown, std::string_view original, bool utf8);
std::string TypedFileName(std::string_view shown, std::string_view original);
// A typed path with no original behind it.
std::string TypedFileName(std::string_view shown);

}  // namespace platform
