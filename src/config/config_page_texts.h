// The fixed texts of the configuration window's pages: the page names, the menu's
// descriptions and the explanations written above and below the items.
#pragma once
#include <string>
#include <vector>

namespace config {

struct PageLine {
  int row;
  int col;
  std::string text;
};

// " Instructions ", " Directories ", ... " Function keys ".
const std::string& PageName(int page);
// The full name of a screen (1-9) that the menu shows on the description line.
const std::string& ScreenDescription(int page);
// The explanation of a page; mousePresent picks the hint of the colour page.
std::vector<PageLine> PageText(int page, bool mousePresent);

}  // namespace config
