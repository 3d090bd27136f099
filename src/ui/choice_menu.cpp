/*
 * Runs a modal pop-up menu built from a tilde-separated list of choices. ChoiceMenu splits the
 * list, sizes and centres the items inside a framed window, and moves the window onto the screen.
 * It then loops: redraw every item with the highlight, wait for one key or click, then move the
 * highlight, choose or leave. The index passed in picks the first highlight and receives the last
 * one.
 */
#include "ui/choice_menu.h"

#include <algorithm>
#include <vector>

#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace key = platform::key;
using platform::KeyCode;

namespace {

// The geometry shared by drawing the items and by testing clicks against them.
struct MenuLayout {
  std::vector<std::string> items;
  int itemWidth = 0;  // longest choice + 2
  int itemCol = 0;    // interior column of the items
};

// Item i goes on row i + 1, padded to itemWidth with a space on each side, so the highlight bar
// has the same width for every item.
void DrawItems(PanelWindow& menu, const MenuLayout& layout, int highlighted) {
  const ColourSet& colours = TheSettings.colours;
  for (size_t i = 0; i < layout.items.size(); ++i) {
    Attr attr = static_cast<int>(i) == highlighted ? colours.HIGHLIGHT : colours.WINDOW;
    menu.WriteText(static_cast<int>(i) + 1, layout.itemCol,
                   PadRight(" " + layout.items[i] + " ", static_cast<size_t>(layout.itemWidth)), attr);
  }
  menu.HideCursorAt(highlighted + 1, layout.itemCol);
}

// Index of the next item after from (wrapping) whose first letter is letter, -1 if none.
int NextWithLetter(const MenuLayout& layout, int from, char letter) {
  // The search starts after from, so the current item's letter moves on to the next match. With
  // Yes~No~Never and No highlighted, N finds Never; a lone match finds itself on the last step.
  int count = static_cast<int>(layout.items.size());
  for (int step = 1; step <= count; ++step) {
    int i = (from + step) % count;
    const std::string& item = layout.items[static_cast<size_t>(i)];
    if (!item.empty() && UpperChar(item[0]) == letter) return i;
  }
  return -1;
}

// Moves a framed menu of that size so that it fits on the screen with its frame, as near
// to the wanted place as it can be; a menu near an edge would otherwise not open.
void FitOnScreen(int& row, int& col, int height, int width) {
  // On a 25-row screen a menu of height 5 can have its row anywhere from 1 to 19.
  row = std::clamp(row, 1, std::max(1, ScreenRows() - 1 - height));
  col = std::clamp(col, 1, std::max(1, ScreenColumns() - 1 - width));
}

bool ChoosesHighlighted(KeyCode code) {
  return code == key::kEnter || code == ' ' || code == '+' || code == '=' || code == key::kF10;
}

}  // namespace

bool ChoiceMenu(int row, int col, const std::string& title, const std::string& choices,
                int helpContext, int& index) {
  MenuLayout layout;
  layout.items = SplitTilde(choices);
  size_t longest = 0;
  for (const std::string& item : layout.items) longest = std::max(longest, item.size());
  int count = static_cast<int>(layout.items.size());
  // For "Yes~No" titled " Toggle ": longest is 3, so the width is max(7, 8) = 8, itemWidth is 5
  // and itemCol is 1.
  int width = std::max(static_cast<int>(longest) + 4, static_cast<int>(title.size()));
  layout.itemWidth = static_cast<int>(longest) + 2;
  layout.itemCol = (width - layout.itemWidth) / 2;
  const ColourSet& colours = TheSettings.colours;
  FitOnScreen(row, col, count + 2, width);
  PanelWindow menu;
  if (!menu.Open(row, col, count + 2, width, colours.WINDOW, kDoubleFrame, colours.BORDER, title,
                 colours.HEADER, ExplodeDelay, 0, 0)) {
    // Any failure to open the window is reported as running out of window memory.
    FatalError(kNoWindowMemory);
    return false;
  }
  // An out-of-range start index highlights the first or last item.
  int highlighted = std::clamp(index, 0, count - 1);
  menu.PlaceMouse(highlighted + 1, layout.itemCol);
  bool chosen = false;
  for (;;) {
    DrawItems(menu, layout, highlighted);
    KeyCode code = WaitKey(&menu, kShowMouse, helpContext);
    if (code == key::kEsc) break;
    if (ChoosesHighlighted(code)) {
      chosen = true;
      break;
    }
    if (code == key::kUp || code == key::kLeft) {
      highlighted = std::max(0, highlighted - 1);
    } else if (code == key::kDown || code == key::kRight) {
      highlighted = std::min(count - 1, highlighted + 1);
    } else if (code == key::kHome || code == key::kPgUp) {
      highlighted = 0;
    } else if (code == key::kEnd || code == key::kPgDn) {
      highlighted = count - 1;
    } else if (code == key::kMouseLeft) {
      // ClickRow - 1 is compared with item indices, matching the rows DrawItems uses.
      int item = ClickRow - 1;
      bool onItem = item >= 0 && item < count && ClickCol >= layout.itemCol &&
                    ClickCol < layout.itemCol + layout.itemWidth;
      if (onItem && item == highlighted) {
        chosen = true;
        break;
      }
      if (onItem) highlighted = item;
    } else if ((code & 0xFF) != 0) {
      // Any other key with a nonzero low byte is read as a letter, and a match chooses at once
      // instead of only moving the highlight.
      int found = NextWithLetter(layout, highlighted, UpperChar(static_cast<char>(code & 0xFF)));
      if (found >= 0) {
        highlighted = found;
        chosen = true;
        break;
      }
    }
  }
  // Written back on Esc too.
  index = highlighted;
  menu.Close();
  return chosen;
}

}  // namespace ui
