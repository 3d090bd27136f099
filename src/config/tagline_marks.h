// The tear line and the identification text that start the last two lines of every
// stored reply part. They are plain text the reply code reads; the settings decide their
// form (FIDOTAGS), so they are set here when the settings take effect.
#pragma once
#include <string>

namespace config {

// "---", or empty with Fido-style taglines.
extern std::string TearLine;
// The program's identification that precedes a tagline, at most 22 characters with at
// least one '.'; its second and next-to-last characters are the tagline marker.
extern std::string IdentificationText;

// Sets both for the FIDOTAGS setting: marker '*' and no tear line, or marker 0xFE and "---".
void SetTaglineMarks(bool fidoTags);

}  // namespace config
