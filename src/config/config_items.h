// The items of the configuration window: for each of its nine screens the fields in
// order, with where each sits, which setting it edits and how.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/settings.h"

namespace config {

enum class ItemKind : uint8_t { kText, kYesNo, kChoice, kDrive, kColour };

struct ConfigItem {
  int row = 0;  // the field, inside the window; its label is at column 1 of the row
  int col = 0;
  int number = 0;  // 0 to kItemCount-1: the label, the description and the setting
  ItemKind kind = ItemKind::kText;
  const char* keyword = "";  // the setting's CONFIG.QX keyword
  int help = 0;
  int width = 0;      // text: columns shown
  int maxLength = 0;  // text: characters kept (paths are kept whole and scroll)
  int entryFlags = 0;  // text: ui::EntryFlags
  bool path = false;   // text: a file name or path, shown as the screen spells file names
  const char* emptyText = "";  // text: shown for an empty value when not editing
  const char* choices = "";  // choice: the words, '~' between them
};

// Items 0-71 are the classic ones (65-71 the function keys); the later ones follow.
inline constexpr int kItemCount = 74;

// The menu page and the nine screens.
inline constexpr int kPageCount = 10;
inline constexpr int kColourPage = 7;
inline constexpr int kHeaderColourPage = 8;
inline constexpr int kFirstColourItem = 40;  // TEXT; the colours follow in ColourSet order

// The items of a screen (1-9) in the order Up and Down walk them; none for the menu.
const std::vector<ConfigItem>& PageItems(int page);
// "QWK directory" ... "F9".
const char* ItemLabel(int number);

// The field's text as the window shows it when not editing: a text padded to (and cut
// at) its width, "Yes"/"No ", the chosen word padded to the longest, the drive letter,
// or the colour's name padded to 25.
std::string ItemValueText(const ui::Settings& settings, const ConfigItem& item);

// The 0-based choice of a choice item (an out-of-range value shows as the nearest).
int ChoiceIndex(const ui::Settings& settings, const ConfigItem& item);
void SetChoiceIndex(ui::Settings& settings, const ConfigItem& item, int index);
bool& FlagOf(ui::Settings& settings, const ConfigItem& item);
bool FlagOf(const ui::Settings& settings, const ConfigItem& item);
std::string& TextOf(ui::Settings& settings, const ConfigItem& item);
const std::string& TextOf(const ui::Settings& settings, const ConfigItem& item);
uint8_t& ColourOf(ui::Settings& settings, const ConfigItem& item);
uint8_t ColourOf(const ui::Settings& settings, const ConfigItem& item);
// Colour item of a ColourSet position (0-24).
const ConfigItem& ColourItem(int colourIndex);

}  // namespace config
