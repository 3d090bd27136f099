/*
 * Builds, once, the fixed table of configuration-window items for each screen and maps each item
 * to the setting it edits. An item names its setting by keyword. KeywordOf resolves that keyword
 * through the keyword table to a bool, byte or string in Settings, so all reads and writes go
 * through it. Labels are indexed by item number, and ItemValueText turns an item plus the settings
 * into the text the window shows.
 */
#include "config/config_items.h"

#include <algorithm>
#include <array>

#include "config/config_keywords.h"
#include "platform/file_name_text.h"
#include "ui/colour_name.h"
#include "ui/entry_field.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace config {

namespace {

constexpr size_t kColourNameWidth = 25;

ConfigItem Text(int row, int col, int number, const char* keyword, int width, int help, int flags = 0,
                int maxLength = 0) {
  // maxLength defaults to the shown width, and kReplace is always added to the caller's entry
  // flags.
  return {.row = row, .col = col, .number = number, .kind = ItemKind::kText, .keyword = keyword,
          .help = help, .width = width, .maxLength = maxLength > 0 ? maxLength : width,
          .entryFlags = ui::kReplace | flags};
}
// A file name or path: shown and typed as the screen spells file names.
ConfigItem FileName(int row, int col, int number, const char* keyword, int width, int help, int maxLength = 0) {
  ConfigItem item = Text(row, col, number, keyword, width, help, 0, maxLength);
  item.path = true;
  return item;
}
ConfigItem Path(int row, int number, const char* keyword, int help) {
  // Every Path item shares column 17 and a shown width of 50 but keeps up to kLongestPath
  // characters.
  return FileName(row, 17, number, keyword, 50, help, static_cast<int>(kLongestPath));
}
// The editor's command line, whose empty value means the user's $VISUAL or $EDITOR.
ConfigItem EditorCommand(int row, int col, int number, int help) {
  ConfigItem item = Text(row, col, number, "EDITOR", 45, help, 0, static_cast<int>(kLongestEditorCommand));
  item.emptyText = "($VISUAL, $EDITOR or ORVE)";
  return item;
}
// The UNZIP command, whose empty value means the built-in unpacker.
ConfigItem ZipUnpacker(int row, int col, int number, int help) {
  ConfigItem item = Text(row, col, number, "UNZIP", 50, help);
  item.emptyText = "(built-in)";
  return item;
}
ConfigItem YesNo(int row, int col, int number, const char* keyword, int help) {
  return {.row = row, .col = col, .number = number, .kind = ItemKind::kYesNo, .keyword = keyword, .help = help};
}
ConfigItem Choice(int row, int col, int number, const char* keyword, const char* choices, int help) {
  return {.row = row, .col = col, .number = number, .kind = ItemKind::kChoice, .keyword = keyword,
          .help = help, .choices = choices};
}
ConfigItem Colour(int row, int col, int colourIndex) {
  // Item numbers run from kFirstColourItem in ColourSet order, so position 0 is item 40 and
  // position 24 is item 64. All colour items share help 79.
  return {.row = row, .col = col, .number = kFirstColourItem + colourIndex, .kind = ItemKind::kColour,
          .keyword = ui::kColourKeywords[static_cast<size_t>(colourIndex)], .help = 79};
}

std::vector<ConfigItem> ColourPage(int firstColour, int count, int firstRow, int col) {
  std::vector<ConfigItem> items;
  // Row firstRow + i holds position firstColour + i. Page 7 gets positions 0-13 on rows 0-13, and
  // page 8 gets positions 14-24 on rows 5-15.
  for (int i = 0; i < count; ++i) items.push_back(Colour(firstRow + i, col, firstColour + i));
  return items;
}

std::vector<ConfigItem> FunctionKeyPage() {
  static const char* const kNames[] = {"F3", "F4", "F5", "F6", "F7", "F8", "F9"};
  std::vector<ConfigItem> items;
  // Items 65-71 sit on rows 9-15, all at column 7 with width 60 and help 82.
  for (int i = 0; i < 7; ++i) items.push_back(Text(9 + i, 7, 65 + i, kNames[i], 60, 82));
  return items;
}

std::array<std::vector<ConfigItem>, kPageCount> BuildPages() {
  // Indexed by page, with the menu page at index 0 and empty. Every item number from 0 to 73
  // appears exactly once across the nine screens.
  return {{
      {},
      {Path(6, 0, "QWK", 55), Path(8, 1, "REP", 56), Path(14, 2, "WORK", 54)},
      {YesNo(4, 30, 3, "SWAP", 57), YesNo(5, 30, 4, "SWAPXMSEMS", 58),
       {.row = 6, .col = 30, .number = 5, .kind = ItemKind::kDrive, .keyword = "SWAPDRIVE", .help = 92},
       YesNo(7, 30, 6, "MOUSE", 61), YesNo(8, 30, 7, "LEFTYMOUSE", 62),
       Choice(9, 30, 10, "PACKETSORT", "None~Name~Date", 76),
       Choice(10, 30, 11, "CONFWSORT", "Number~Name~Total msgs", 77),
       Choice(11, 30, 12, "CONFSORT", "Thread~Number~From~To~Subject", 78),
       Text(12, 30, 13, "PREPRINT", 40, 95), Text(13, 30, 14, "POSTPRINT", 40, 96),
       Text(14, 30, 73, "PRINTCOMMAND", 40, 99, 0, 60)},
      {YesNo(5, 30, 8, "SCROLLBARS", 63), YesNo(6, 30, 9, "STUPID", 64), YesNo(7, 30, 15, "RENAME", 60),
       YesNo(8, 30, 16, "SNOW", 65), YesNo(9, 30, 17, "MESSAGEBOX", 68),
       YesNo(10, 30, 18, "PERSONALBEEP", 69), YesNo(11, 30, 19, "HDRTOFROM", 71),
       YesNo(12, 30, 20, "READAGAIN", 72), YesNo(13, 30, 21, "BOOKMARKS", 73),
       YesNo(14, 30, 72, "SHOWEMPTY", 98)},
      {EditorCommand(5, 25, 22, 53), FileName(11, 30, 23, "QUOTEDFILE", 40, 93),
       FileName(12, 30, 24, "REPLYFILE", 40, 94), YesNo(14, 30, 25, "CLEARSHELL", 59)},
      {Choice(4, 35, 26, "REPEDIT", "Before edit~After edit~Before and after edit", 74),
       Choice(6, 35, 27, "QSTYLE", "None~Single~All", 75), Text(7, 35, 28, "QSTRING", 3, 83, ui::kKeepBlanks),
       YesNo(8, 35, 29, "REPLYHEADER", 70),
       Choice(10, 35, 30, "ENABLETAGS", "Off~Sequential~Random~Sticky", 66),
       YesNo(11, 35, 31, "FIDOTAGS", 67)},
      {ZipUnpacker(5, 15, 32, 84), Text(6, 15, 33, "ZIP", 50, 85), Text(8, 15, 34, "UNARC", 50, 86),
       Text(9, 15, 35, "ARC", 50, 87), Text(11, 15, 36, "UNLZH", 50, 88), Text(12, 15, 37, "LZH", 50, 89),
       Text(14, 15, 38, "UNARJ", 50, 90), Text(15, 15, 39, "ARJ", 50, 91)},
      ColourPage(0, 14, 0, 18),
      ColourPage(14, 11, 5, 24),
      FunctionKeyPage(),
  }};
}

// The result of FindKeyword is dereferenced directly, so every item's keyword must be present in
// Keywords().
const Keyword& KeywordOf(const ConfigItem& item) { return *FindKeyword(item.keyword); }

constexpr const char* kLabels[] = {
    "QWK directory", "REP directory", "Work directory", "Enable swapping",
    "Swap to XMS/EMS if available", "Drive for swap file", "Enable mouse support", "Left handed mouse",
    "Scroll bars on windows", "Stupid exploding windows", "Default packet sort order",
    "Default conference sort", "Default message sort order", "Pre-print setup string",
    "Post-print setup string", "Rename packet after read", "Snow checking with old CGAs",
    "Box around message window", "Beep on personal message", "To/From instead of From/To",
    "Reread messages already read", "Use bookmark (*.QXB) files", "Editor command line",
    "Quoted original message file", "File to take reply text from", "Clear screen before editor",
    "When to edit reply info", "Reply quoting style", "Quoting prefix string",
    "Message header in quoted reply", "Enable taglines", "Fido-style taglines", "ZIP unpacker",
    "ZIP packer", "ARC unpacker", "ARC packer", "LZH unpacker", "LZH packer", "ARJ unpacker",
    "ARJ packer", "Message text", "Quoted text", "Message header", "Window text", "Window border",
    "Window header", "Scroll bar", "Mouse/key button", "Highlight bar", "Unedited field",
    "Edited field", "Message window", "Help window", "Status line", "Date color", "From color",
    "To color", "Subject color", "Msg number color", "Reference color", "Received flag color",
    "Private flag color", "Conference color", "Flag color", "Number color", "F3", "F4", "F5", "F6",
    "F7", "F8", "F9", "Show empty conferences", "Print command"};
// Keeps the label table the same length as the item numbering, so ItemLabel can index it by
// number.
static_assert(std::size(kLabels) == kItemCount);

}  // namespace

const std::vector<ConfigItem>& PageItems(int page) {
  static const std::array<std::vector<ConfigItem>, kPageCount> pages = BuildPages();
  // Out-of-range pages are clamped. For example, -1 gives the menu page's empty list and 12 gives
  // the function-key page.
  return pages[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))];
}

// Numbers outside 0-73 give an empty label rather than reading past the table.
const char* ItemLabel(int number) { return number >= 0 && number < kItemCount ? kLabels[number] : ""; }

int ChoiceIndex(const ui::Settings& settings, const ConfigItem& item) {
  const int count = static_cast<int>(ui::SplitTilde(item.choices).size());
  // Stored choices are 1-based and clamped on the way out. With three words, a stored 0 shows as
  // choice 0 and a stored 5 as choice 2.
  return std::clamp(static_cast<int>(ByteOf(settings, KeywordOf(item))) - 1, 0, count - 1);
}

void SetChoiceIndex(ui::Settings& settings, const ConfigItem& item, int index) {
  // Writes index + 1, keeping the stored value 1-based.
  ByteOf(settings, KeywordOf(item)) = static_cast<uint8_t>(index + 1);
}

// Meant for kYesNo items only, whose keyword carries a bool member pointer.
bool& FlagOf(ui::Settings& settings, const ConfigItem& item) { return settings.*KeywordOf(item).flag; }
bool FlagOf(const ui::Settings& settings, const ConfigItem& item) { return settings.*KeywordOf(item).flag; }

std::string& TextOf(ui::Settings& settings, const ConfigItem& item) { return TextOf(settings, KeywordOf(item)); }
const std::string& TextOf(const ui::Settings& settings, const ConfigItem& item) {
  return TextOf(settings, KeywordOf(item));
}

uint8_t& ColourOf(ui::Settings& settings, const ConfigItem& item) { return ByteOf(settings, KeywordOf(item)); }
uint8_t ColourOf(const ui::Settings& settings, const ConfigItem& item) { return ByteOf(settings, KeywordOf(item)); }

const ConfigItem& ColourItem(int colourIndex) {
  // Positions 0-13 live on page 7 and 14-24 on page 8, in the order ColourPage built them. For
  // example, position 16 is entry 2 of page 8.
  const int page = colourIndex < 14 ? kColourPage : kHeaderColourPage;
  return PageItems(page)[static_cast<size_t>(colourIndex < 14 ? colourIndex : colourIndex - 14)];
}

std::string ItemValueText(const ui::Settings& settings, const ConfigItem& item) {
  switch (item.kind) {
    case ItemKind::kText: {
      const std::string& text = TextOf(settings, item);
      // An empty value shows the item's emptyText. Only path items go through ShownFileName.
      const std::string shown = text.empty() ? item.emptyText : item.path ? platform::ShownFileName(text) : text;
      // Cut and then padded, so the result is exactly width columns. For example, a 60-character
      // command in a 45-wide field shows its first 45 characters.
      return ui::PadRight(shown.substr(0, static_cast<size_t>(item.width)), static_cast<size_t>(item.width));
    }
    case ItemKind::kYesNo: return ui::YesNoText(FlagOf(settings, item));
    case ItemKind::kChoice: return ui::ChoiceText(item.choices, ChoiceIndex(settings, item));
    // The swap drive is shown as its single stored character.
    case ItemKind::kDrive: return std::string(1, settings.SWAPDRIVE);
    case ItemKind::kColour: return ui::PadRight(ui::ColourName(ColourOf(settings, item)), kColourNameWidth);
  }
  // Reached only for a kind value outside the enumerators, which gives an empty string.
  return {};
}

}  // namespace config
