// Stealing the tagline of the message shown: the line after its tear line, without the
// program mark in front, unscrambled, offered for editing and added to the tagline list.
#pragma once
#include <string>

namespace reading {

// The tagline of lines[0..count) (trimmed lines, each whole however it is shown): the
// line after the last tear line ("---", or "--- " and a program's name) above the last
// line, without its program mark, unscrambled, cut at a word to the 57 characters a
// reply's tagline holds; empty without a tear line.
std::string FindTagline(const std::string* lines, int count);

// The tagline with a leading program mark ("* ORVO 2.1 * ", "ORVO 2.1: ") removed.
std::string StripProgramMark(const std::string& tagline);

// Offers the tagline of qwk::MessageLines in the " Stolen Tagline " window and adds what
// the user accepts to the tagline pick list (unless it is there already).
void StealTagline();

}  // namespace reading
