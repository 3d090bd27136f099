/*
 * Checks the help texts and the help window. For each context from 1 to kHelpContextCount,
 * HelpPages gives a list of pages of lines that must fit the window's limits, and the wording
 * tests read those pages joined as one text. ShowHelp opens a window for a context and pages with
 * PgUp/PgDn or Up/Down without going past either end. It returns 0 for a closing key and hands any
 * other command key back to the window underneath.
 */
#include "ui/help_window.h"

#include "dialog_test_support.h"
#include "ui/window.h"

namespace ui {
namespace {

namespace key = platform::key;

using HelpWindowTest = DialogTest;

TEST(HelpTexts, EveryContextFitsTheHelpWindow) {
  // Contexts outside 1..kHelpContextCount give no pages rather than failing.
  EXPECT_TRUE(HelpPages(0).empty());
  EXPECT_TRUE(HelpPages(kHelpContextCount + 1).empty());
  for (int context = 1; context <= kHelpContextCount; ++context) {
    auto pages = HelpPages(context);
    ASSERT_GE(pages.size(), 1u) << context;
    EXPECT_LE(pages.size(), static_cast<size_t>(kHelpMaxPages)) << context;
    for (const auto& page : pages) {
      EXPECT_GE(page.size(), 1u) << context;
      EXPECT_LE(page.size(), static_cast<size_t>(kHelpPageLines)) << context;
      for (const auto& line : page) EXPECT_LE(line.size(), static_cast<size_t>(kHelpLineWidth)) << line;
    }
  }
  // The paging test below relies on context 1 having exactly three pages.
  EXPECT_EQ(HelpPages(1).size(), 3u);
  EXPECT_EQ(HelpPages(21).size(), 2u);
}

// The whole text of a context, its pages joined.
std::string ContextText(int context) {
  std::string text;
  for (const auto& page : HelpPages(context)) {
    for (const auto& line : page) text += line + "\n";
  }
  return text;
}

TEST(HelpTexts, SayWhatTheProgramDoes) {
  struct Case {
    int context;
    const char* says;     // must be there
    const char* notSays;  // must not be there
  };
  const Case cases[] = {
      {68, "frame around the message window", "personal mail"},
      {10, "Enter searches from the first line", "F2"},
      {11, "added at the end of an existing file", "overwritten"},
      {40, "number", "thread"},
      {21, "Alt-X      Quick exit", "Ctrl-X"},
      {21, "A, Ctrl-A", "Enter, +   Next"},
      {22, "W          Forward the reply", "Enter, +   Next"},
      {22, "T          Steal the tagline", "Ctrl-X"},
      {18, "Tab     Next conference with unread messages", "with new messages"},
      {18, "C       Catch up: mark the whole conference read", "DOS"},
      {21, "U          Mark the message unread", "DOS"},
      {33, "U       Mark the message unread", "DOS"},
      {9, "F, / Find", "F    Find"},
      {9, "P    Print this file", "DOS"},
      {1, "Alt-S Shell (command line)", "Shell to DOS"},
      {1, "Alt-V View a file", "DOS file"},
      // Settings kept for old files that change nothing here say so.
      {57, "no effect on Linux", "DOS"},
      {58, "no effect on", "DOS"},
      {65, "no effect on", "DOS"},
      {92, "no effect on Linux", "DOS"},
  };
  for (const Case& c : cases) {
    const std::string text = ContextText(c.context);
    // Both checks are plain substring searches, so notSays is also caught inside a longer phrase.
    EXPECT_NE(text.find(c.says), std::string::npos) << c.context << ": " << c.says;
    EXPECT_EQ(text.find(c.notSays), std::string::npos) << c.context << ": " << c.notSays;
  }
  // Beyond the cases, no context may mention DOS at all.
  for (int context = 1; context <= kHelpContextCount; ++context) {
    EXPECT_EQ(ContextText(context).find("DOS"), std::string::npos) << context;
  }
}

TEST_F(HelpWindowTest, PagesForwardAndBackAndStopsAtTheEnds) {
  auto pages = HelpPages(1);
  auto pageShown = [&](int page) {
    // The indicator reads Page n/3: the current page digit is five columns after the start of Page
    // and the total two columns further on, and the first line of that page must be on screen.
    auto [row, col] = Where("Page ");
    EXPECT_EQ(screen.Cp437At(row, col + 5), '0' + page);
    EXPECT_EQ(screen.Cp437At(row, col + 7), '3');
    EXPECT_NE(screen.Find(pages[static_cast<size_t>(page - 1)][0]).first, -1) << page;
  };
  // Trace: PgUp on page 1 stays there, PgDn and Down reach page 3, PgDn there stays, and Up goes
  // back to page 2.
  keys.Then([&] { pageShown(1); })
      .Key(key::kPgUp)
      .Then([&] { pageShown(1); })
      .Keys({key::kPgDn, key::kDown})
      .Then([&] { pageShown(3); })
      .Key(key::kPgDn)
      .Then([&] { pageShown(3); })
      .Key(key::kUp)
      .Then([&] { pageShown(2); })
      .Key(key::kEsc);
  EXPECT_EQ(ShowHelp(1), 0);
  // Esc closes the window, leaving no Help title on screen.
  EXPECT_EQ(screen.Find(" Help ").first, -1);
}

TEST_F(HelpWindowTest, ClosingKeysAndTheKeyHandedBack) {
  // Esc, Enter, space and F1 each close the window and return 0.
  for (platform::KeyCode closing : {key::kEsc, key::kEnter, platform::KeyCode{' '}, key::kF1}) {
    keys.Key(closing);
    EXPECT_EQ(ShowHelp(20), 0) << closing;
  }
  keys.Key('r');
  EXPECT_EQ(ShowHelp(20), 'r');  // a command letter acts in the window underneath
}

TEST_F(HelpWindowTest, OnePageContextShowsPageOneOfOne) {
  keys.Then([&] {
        auto [row, col] = Where("Page 1/1");
        // The indicator is drawn in the HELP colour, and PgDn on the only page leaves it
        // unchanged.
        EXPECT_EQ(screen.Get(row, col).attr, TheSettings.colours.HELP);
      })
      .Key(key::kPgDn)
      .Then([&] { Where("Page 1/1"); })
      .Key(key::kEsc);
  EXPECT_EQ(ShowHelp(3), 0);
}

TEST_F(HelpWindowTest, F1InWaitKeyShowsHelpOnlyWithAContext) {
  // With 5 as the last argument, F1 opens help inside WaitKey, which consumes the Esc that closes
  // it and returns the next key; with 0, the F1 itself is returned.
  keys.Key(key::kF1).Then([&] { Where(" Help "); }).Key(key::kEsc).Key('x');
  EXPECT_EQ(WaitKey(nullptr, 0, 5), 'x');  // help's Esc does not reach the caller
  keys.Key(key::kF1);
  EXPECT_EQ(WaitKey(nullptr, 0, 0), key::kF1);
}

}  // namespace
}  // namespace ui
