// The external tagline program (JH.EXE): it gets JH.TAG from the configuration directory
// and answers through the BIOS communication area (the file BIOSIAC.DAT in the work
// directory) with the name of a file whose first line is the tagline.
#pragma once

namespace replies {

inline constexpr const char* kBiosAreaFile = "BIOSIAC.DAT";

// Runs the program; its tagline replaces the compose buffer's and is marked as coming
// from it. Failures are reported and leave the tagline as it was.
void RunTaglineProgram();

}  // namespace replies
