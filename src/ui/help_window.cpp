/*
 * Turns a help context's text into pages and shows them in a framed window that the user pages
 * through. HelpPages splits the text at '\f' and '\n'. ShowHelp sizes the window to the longest
 * page and puts buttons and a "Page n/m" counter on its last row. It then redraws the current page
 * after each key until a key arrives that neither pages nor is a mouse click. Keys that only close
 * help are swallowed; any other closing key goes back to the caller.
 */
#include "ui/help_window.h"

#include <algorithm>

#include "ui/fatal_error.h"
#include "ui/help_texts.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace key = platform::key;
using platform::KeyCode;

namespace {

constexpr int kHelpWindowWidth = 62;
constexpr int kHelpWindowCol = 9;
constexpr KeyCode kAltH = 0x2300;

// Exchanges the low three bits of the foreground and the background and drops bits 3 and 7, for
// the buttons' inverse look: 0x1F gives 0x71.
Attr Swapped(Attr attr) { return static_cast<Attr>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07)); }

void ShowPage(PanelWindow& window, const std::vector<std::string>& page, int rows) {
  Attr attr = TheSettings.colours.HELP;
  for (int row = 1; row <= rows; ++row) {
    // Each row is blanked over the full width first, so a shorter line or a shorter page leaves
    // nothing of the page shown before it.
    window.FillChars(row, 0, ' ', attr, window.Width());
    if (row - 1 < static_cast<int>(page.size())) window.WriteText(row, 1, page[static_cast<size_t>(row - 1)], attr);
  }
}

bool ClosesWithoutKey(KeyCode code) {
  return code == key::kEsc || code == key::kEnter || code == ' ' || code == '+' || code == '=' ||
         code == key::kF1 || code == kAltH;
}

}  // namespace

std::vector<std::vector<std::string>> HelpPages(int context) {
  std::vector<std::vector<std::string>> pages;
  const char* text = HelpText(context);
  if (text == nullptr) return pages;
  // Every page starts with one empty line, so text before any '\n' has a line to go to. Example:
  // "a\nb\n\n\fc" builds {"a","b","",""} and {"c"}.
  pages.emplace_back(1);
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\f') {
      pages.emplace_back(1);
    } else if (*p == '\n') {
      pages.back().emplace_back();
    } else {
      pages.back().back().push_back(*p);
    }
  }
  // Trailing empty lines are dropped, but each page keeps at least one line; the first page above
  // becomes {"a","b"}.
  for (auto& page : pages) {
    while (page.size() > 1 && page.back().empty()) page.pop_back();
  }
  return pages;
}

KeyCode ShowHelp(int context) {
  std::vector<std::vector<std::string>> pages = HelpPages(context);
  if (pages.empty()) return 0;
  int rows = 0;
  // Every page gets as many rows as the longest, so the window keeps one size across pages. A
  // 3-line page on a 25-row screen opens at row (25-3-3)/2 = 9.
  for (const auto& page : pages) rows = std::max(rows, static_cast<int>(page.size()));
  Attr attr = TheSettings.colours.HELP;
  PanelWindow window;
  if (!window.Open((ScreenRows() - rows - 3) / 2, kHelpWindowCol, rows + 3, kHelpWindowWidth, attr,
                   kSingleFrame, attr, " Help ", attr, 0, 0, 0)) {
    FatalError(kNoWindowMemory);
    return 0;
  }
  int bottom = rows + 2;
  window.AddHotSpot(bottom, 15, kEnterOkButton, Swapped(attr), key::kEnter);
  window.AddHotSpot(bottom, 29, " PgUp ", Swapped(attr), key::kPgUp);
  window.AddHotSpot(bottom, 39, " PgDn ", Swapped(attr), key::kPgDn);
  window.WriteText(bottom, 53, "Page  /", attr);
  // A single digit, so the counter reads right only up to 9 pages.
  window.PutCell(bottom, 60, static_cast<uint8_t>('0' + pages.size()), attr);
  window.HideCursorAt(0, 0);
  size_t current = 0;
  KeyCode code = 0;
  for (;;) {
    ShowPage(window, pages[current], rows);
    window.PutCell(bottom, 58, static_cast<uint8_t>('1' + current), attr);
    code = WaitKey(&window, kShowMouse, 0);
    // Paging stops at the first and the last page instead of wrapping.
    if (code == key::kUp || code == key::kPgUp) {
      if (current > 0) --current;
    } else if (code == key::kDown || code == key::kPgDn) {
      if (current + 1 < pages.size()) ++current;
    } else if (code != key::kMouseLeft && code != key::kMouseMiddle) {
      break;
    }
  }
  window.Close();
  return ClosesWithoutKey(code) ? 0 : code;
}

}  // namespace ui
