// The configuration window's tables: the stored descriptions, the items of each page and
// the colour samples that every colour item can be clicked on.
#include "config/config_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "config/colour_samples.h"
#include "config/item_descriptions.h"
#include "platform/utf8_locale.h"
#include "ui/text_utilities.h"

namespace config {
namespace {

// Each description must be non-empty, printable ASCII and at most 68 bytes long, so it fits the
// window's description line.
TEST(ItemDescriptions, EveryItemHasAPrintableLineThatFitsTheWindow) {
  for (int number = 0; number < kItemCount; ++number) {
    const std::string text = ItemDescription(number);
    EXPECT_FALSE(text.empty()) << number;
    EXPECT_LE(text.size(), 68u) << number;
    for (unsigned char c : text) EXPECT_TRUE(c >= 32 && c < 127) << number << ": " << text;
  }
  // The function-key items share one description. Items 64 and 72 lie outside that shared range,
  // and 73 differs from 72.
  EXPECT_EQ(ItemDescription(71), ItemDescription(kFunctionKeyDescription)) << "the function keys share one";
  EXPECT_NE(ItemDescription(64), ItemDescription(kFunctionKeyDescription));
  EXPECT_NE(ItemDescription(72), ItemDescription(kFunctionKeyDescription)) << "items after the keys have their own";
  EXPECT_NE(ItemDescription(73), ItemDescription(72));
  // Asking for one past the last item gives an empty text rather than failing.
  EXPECT_EQ(ItemDescription(kItemCount), "");
  // Swapping, XMS/EMS, the swap drive and snow checking do nothing on this platform.
  for (int number : {3, 4, 5, 16}) EXPECT_NE(ItemDescription(number).find("(no effect on Linux"), std::string::npos);
}

TEST(ConfigItems, PagesHoldTheirItemsInWalkingOrder) {
  // Page 0 has no items. Because every number must be distinct and the total must equal
  // kItemCount, each item appears on exactly one page.
  const int counts[kPageCount] = {0, 3, 11, 10, 4, 6, 8, 14, 11, 7};
  std::set<int> numbers;
  for (int page = 0; page < kPageCount; ++page) {
    EXPECT_EQ(static_cast<int>(PageItems(page).size()), counts[page]) << page;
    for (const ConfigItem& item : PageItems(page)) {
      EXPECT_TRUE(numbers.insert(item.number).second) << item.number;
      // Each item's field, counted as at least 3 columns wide, must end by column 70.
      EXPECT_LE(item.col + std::max(item.width, 3), 70) << ItemLabel(item.number);
    }
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kItemCount));
  EXPECT_STREQ(ItemLabel(PageItems(2).back().number), "Print command");
  EXPECT_STREQ(ItemLabel(PageItems(3).back().number), "Show empty conferences");
  EXPECT_STREQ(ItemLabel(PageItems(2).front().number), "Enable swapping");
}

TEST(ConfigItems, ValuesAsTheWindowShowsThem) {
  ui::Settings settings;
  ui::ApplyColourDefaults(settings.colours, true);
  // 0x07 is out of range for CONFSORT, so the item at index 7 of page 2 shows the nearest valid
  // choice.
  settings.CONFSORT = 0x07;  // what an invalid hex number leaves
  EXPECT_EQ(ItemValueText(settings, PageItems(2)[0]), "Yes");
  EXPECT_EQ(ItemValueText(settings, PageItems(2)[5]), "None");
  EXPECT_EQ(ItemValueText(settings, PageItems(2)[7]), "Subject") << "out of range shows the nearest";
  EXPECT_EQ(ItemValueText(settings, PageItems(5)[0]), "Before and after edit");
  // Colour values are padded to a fixed width, and page 4's first value is padded to 45
  // characters.
  EXPECT_EQ(ItemValueText(settings, PageItems(7)[0]), "Yellow on blue           ");
  EXPECT_EQ(ItemValueText(settings, PageItems(4)[0]).size(), 45u);
  // Paths show as the screen spells file names: the UTF-8 Ä of the setting is one CP437 cell.
  testing_support::Utf8Locale utf8;
  settings.QWK = "/home/\xC3\x84nne/qwk";
  EXPECT_EQ(ItemValueText(settings, PageItems(1)[0]), ui::PadRight("/home/\x8Enne/qwk", 50));
}

// Every cell of a page's sample and the colour it shows.
std::set<int> ColoursOfSample(int page, int rows) {
  // Collects the colour numbers found in the first rows of a page's sample, scanning 70 columns;
  // -1 marks cells that belong to no sample.
  std::set<int> colours;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 70; ++col) {
      const int colour = SampleColourAt(page, row, col);
      if (colour >= 0) colours.insert(colour);
    }
  }
  return colours;
}

TEST(ColourSamples, EveryColourItemHasAClickablePart) {
  std::set<int> miniature;
  for (int colour = 0; colour < 14; ++colour) miniature.insert(colour);
  // The main colour page's 16-row sample shows each of colours 0 to 13 and no others, so every
  // colour item there can be clicked.
  EXPECT_EQ(ColoursOfSample(kColourPage, 16), miniature);
  std::set<int> header;
  for (int colour = 14; colour < 25; ++colour) header.insert(colour);
  // The header page's 4-row sample covers colours 14 to 24 in the same way.
  EXPECT_EQ(ColoursOfSample(kHeaderColourPage, 4), header);
  EXPECT_EQ(SampleColourAt(kColourPage, 5, 43), -1) << "the divider and the names are not the sample";
}

TEST(ColourSamples, HeaderIsClickedByThirds) {
  struct Case {
    int row, col, colour;
  };
  // Each header row is read by thirds: row 0 gives 14, 18 and 24 at columns 0, 30 and 60. Row 2
  // also shows 20 at columns 30 and 60 with 21 at column 42 between them.
  const Case cases[] = {{0, 0, 14}, {0, 30, 18}, {0, 60, 24}, {1, 10, 15}, {1, 27, 19}, {1, 55, 23},
                        {2, 5, 16},  {2, 30, 20}, {2, 60, 20}, {2, 42, 21}, {3, 2, 17},  {3, 60, 22}};
  for (const Case& c : cases) EXPECT_EQ(SampleColourAt(kHeaderColourPage, c.row, c.col), c.colour) << c.row << "," << c.col;
}

}  // namespace
}  // namespace config
