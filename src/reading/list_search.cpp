/*
 * Handles searching a list: HandleSearchKey turns Alt-F, Alt-N and Alt-L into a search from the
 * highlighted item, and Alt-F first runs AskFindText. FindInList then walks the items round from
 * there. The search text belongs to the caller and is passed by reference, so it carries over from
 * one search to the next. AskFindText upper-cases it as it is typed, which matches FindInList
 * comparing it with upper-cased item text.
 */
#include "reading/list_search.h"

#include <algorithm>

#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace key = platform::key;

namespace {

constexpr int kPromptHeight = 5;
constexpr int kPromptWidth = 50;
constexpr int kFindHelpContext = 41;

// Places the prompt over the middle of the list, kept on the screen.
void PromptPlace(const ui::Window& list, int& row, int& col) {
  // The prompt starts three rows above the list's middle row, no higher than row 1, and low enough
  // that the five-row prompt and two rows more stay on screen; a list at row 3 with height 20
  // gives row 10.
  row = std::max(1, list.Row() + list.Height() / 2 - 3);
  row = std::min(row, ui::ScreenRows() - kPromptHeight - 2);
  // 25 is half the prompt's width, which centres the prompt on the list; the column is kept
  // between 1 and 29.
  col = std::clamp(list.Col() + list.Width() / 2 - 25, 1, 29);
}

}  // namespace

int FindInList(const ListSource& items, int from, const std::string& findText, bool forward) {
  const int count = items.Count();
  if (findText.empty() || count == 0) return -1;
  // Searching backwards adds count - 1 instead of -1 so the sum stays non-negative for %: with 5
  // items, starting from 2, step 1 gives (2 + 4) % 5 = 1.
  const int direction = forward ? 1 : count - 1;
  for (int step = 1; step <= count; ++step) {
    const int index = (from + direction * step) % count;
    if (items.Selectable(index) &&
        ui::UpperCase(items.Text(index)).find(findText) != std::string::npos) {
      return index;
    }
  }
  return -1;
}

bool AskFindText(const ui::Window& list, std::string& findText) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  int row = 0;
  int col = 0;
  PromptPlace(list, row, col);
  ui::PanelWindow prompt;
  if (!prompt.Open(row, col, kPromptHeight, kPromptWidth, colours.WINDOW, ui::kDoubleFrame,
                   colours.BORDER, " Find in list ", colours.HEADER, ui::ExplodeDelay, 0, 0)) {
    ui::FatalError(ui::kNoWindowMemory);
  }
  prompt.WriteText(1, 1, "Find:", colours.WINDOW);
  prompt.AddHotSpot(3, 8, ui::kEnterOkButton, colours.BUTTON, key::kEnter);
  prompt.AddHotSpot(3, 20, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
  prompt.AddHotSpot(3, 34, ui::kF1HelpButton, colours.BUTTON, key::kF1);
  // The prompt edits a copy, so Esc leaves the caller's search text as it was.
  std::string text = findText;
  ui::EntryField field;
  ui::StartEntryField(field, prompt, 1, 7, text, kMaxFindText, ui::kUpperCase | ui::kReplace,
                      kFindHelpContext);
  platform::KeyCode pressed = key::kNone;
  do {
    pressed = ui::EditEntryField(field);
    if (pressed == key::kF10) pressed = key::kEnter;
  } while (pressed != key::kEnter && pressed != key::kEsc);
  prompt.Close();
  if (pressed == key::kEsc) return false;
  findText = text;
  return true;
}

bool HandleSearchKey(platform::KeyCode key, const ListSource& items, int highlighted,
                     const ui::Window& list, std::string& findText, int& found) {
  found = -1;
  bool forward = true;
  if (key == key::AltLetter('F')) {
    // A cancelled prompt still counts as handled, with found left at -1.
    if (!AskFindText(list, findText)) return true;
  } else if (key == key::AltLetter('L')) {
    forward = false;
  } else if (key != key::AltLetter('N')) {
    return false;
  }
  // Alt-N or Alt-L before any text has been entered does nothing.
  if (findText.empty()) return true;
  found = FindInList(items, highlighted, findText, forward);
  if (found < 0) ui::ShowMessage(findText + "~not found in list", "");
  return true;
}

}  // namespace reading
