// Taglines stored scrambled: every character has its top bit set and its low seven bits
// combined with a 62-character key. Whatever makes such taglines uses these.
#pragma once
#include <string>

namespace reading {

// True when every character of a non-empty text has its top bit set.
bool IsScrambledTagline(const std::string& text);
// Position i (from 1) becomes (character AND 0x7F) XOR key[i]; the key repeats.
std::string UnscrambleTagline(const std::string& text);
// The inverse for 7-bit texts.
std::string ScrambleTagline(const std::string& text);

}  // namespace reading
