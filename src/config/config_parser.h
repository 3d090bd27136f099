// Reading the lines of CONFIG.QX into ui::Settings. Pure text processing: finding and
// opening the file and showing the problems are done by ReadConfiguration.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings.h"

namespace config {

// A line that could not be taken as it stands; the setting may still have been changed
// (an invalid hex number sets the field to 7, a packer without "!" is stored).
struct ConfigProblem {
  int line = 0;      // counted from 1; 0 for the file as a whole
  std::string text;  // e.g. "Invalid hex number"
};

// Applies every KEYWORD=value line of a DOS text file to settings; later lines override
// earlier ones. Problems are appended in line order.
void ParseConfiguration(std::string_view fileText, ui::Settings& settings,
                        std::vector<ConfigProblem>& problems);

// The problem the start would report for value (trimmed) as the value of the (upper-case) keyword,
// "" when there is none: the window checks an entry with the rule the file is read with.
std::string ValueProblem(const std::string& keyword, std::string_view value);

// The box text for a problem: text + " on line " + number + " in " + file name.
std::string ProblemMessage(const ConfigProblem& problem, const std::string& fileName);

}  // namespace config
