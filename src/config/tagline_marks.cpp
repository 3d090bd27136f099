#include "config/tagline_marks.h"

#include "ui/version.h"

namespace config {

namespace {
constexpr char kProgramName[] = "ORVO";
}  // namespace

std::string TearLine = "---";
// Built from the name and version, with room for the marker on both sides.
std::string IdentificationText =
    std::string(" \xFE ") + kProgramName + " " + ui::kProgramVersion + " \xFE ";

void SetTaglineMarks(bool fidoTags) {
  const char marker = fidoTags ? '*' : '\xFE';
  TearLine = fidoTags ? "" : "---";
  IdentificationText[1] = marker;
  IdentificationText[IdentificationText.size() - 2] = marker;
}

}  // namespace config
