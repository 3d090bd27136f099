/*
 * Builds centred message boxes and questions on PanelWindow. OpenMessageBox splits the message at
 * '~', sizes and opens the box and writes the lines. ShowMessage then adds one button and waits.
 * AskChoice places a button for each '~'-separated word, frames the selected one and loops over
 * keys until a letter picks a button. Tildes that belong to names are carried as kLiteralTilde, so
 * SplitTilde doesn't break lines at them.
 */
#include "ui/message_box.h"

#include <algorithm>

#include "platform/file_name_text.h"
#include "ui/fatal_error.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace ui {

namespace key = platform::key;
using platform::KeyCode;

namespace {

constexpr size_t kMaxMessageLines = 8;
// The box stays on the screen: the frame with a column outside it on each side, a blank
// each side of the text and the one column a line ended by '~' adds.
constexpr size_t kMaxLineWidth = platform::kMinScreenColumns - 5;
constexpr int kEnterOkWidth = 12;  // the button and a blank on each side

// Width at which every button, framed, gets its own share of the box.
int ButtonsWidth(const std::vector<std::string>& words) {
  size_t longest = 0;
  for (const std::string& word : words) longest = std::max(longest, word.size());
  // Each button gets a share of longest + 4 columns, with one share more than there are buttons:
  // "Yes~No" gives 3 * 7 = 21.
  return static_cast<int>((words.size() + 1) * (longest + 4));
}

struct Button {
  std::string word;
  char letter;
  int col;  // column of the hot spot " word "
};

// Single-line box around the selected button, blanks around the others.
void DrawButtonFrame(PanelWindow& box, const Button& button, bool selected, Attr attr) {
  int length = static_cast<int>(button.word.size());
  // The frame runs one column outside the hot spot " word " on each side, over the box's last
  // three rows, with the hot spot on the middle one.
  int left = button.col - 1;
  int right = button.col + length + 2;
  int top = box.Height() - 3;
  // An unselected button gets blanks, which wipe out the frame it had while it was selected.
  auto ch = [selected](uint8_t frameChar) { return selected ? frameChar : uint8_t{' '}; };
  box.PutCell(top, left, ch(0xDA), attr);
  box.FillChars(top, left + 1, ch(0xC4), attr, length + 2);
  box.PutCell(top, right, ch(0xBF), attr);
  box.PutCell(top + 1, left, ch(0xB3), attr);
  box.PutCell(top + 1, right, ch(0xB3), attr);
  box.PutCell(top + 2, left, ch(0xC0), attr);
  box.FillChars(top + 2, left + 1, ch(0xC4), attr, length + 2);
  box.PutCell(top + 2, right, ch(0xD9), attr);
}

std::vector<Button> PlaceButtons(PanelWindow& box, const std::vector<std::string>& words) {
  std::vector<Button> buttons;
  for (const std::string& word : words) {
    // The letter is upper-cased to match the upper-cased key; an empty word gets '\0'.
    buttons.push_back({word, word.empty() ? '\0' : UpperChar(word[0]), 0});
  }
  int spacing = box.Width() / static_cast<int>(buttons.size() + 1);
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button& button = buttons[i];
    // Button i is centred on column spacing*(i+1). At width 21 with "Yes~No", spacing is 7, so Yes
    // starts at 6 and No at 13.
    button.col = spacing * static_cast<int>(i + 1) - static_cast<int>(button.word.size()) / 2;
    box.AddHotSpot(box.Height() - 2, button.col, " " + button.word + " ", TheSettings.colours.BUTTON,
                   static_cast<unsigned char>(button.letter));
  }
  return buttons;
}

// 0-based index of the first button with that letter, -1 when none has it.
int ButtonOfLetter(const std::vector<Button>& buttons, char letter) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A '\0' letter never matches, so a button of an empty word is never chosen by a key.
    if (letter != '\0' && buttons[i].letter == letter) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<std::string> SplitTilde(const std::string& text) {
  // Starts with one part, so an empty text still yields one part and every '~' adds exactly one
  // more.
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == '~') {
      parts.emplace_back();
    } else if (ch == kLiteralTilde) {
      parts.back().push_back('~');
    } else {
      parts.back().push_back(ch);
    }
  }
  return parts;
}

std::string LiteralTildes(std::string text) {
  std::replace(text.begin(), text.end(), '~', kLiteralTilde);
  return text;
}

std::string BoxFileName(const std::string& path) { return LiteralTildes(platform::ShownFileName(path)); }

void OpenMessageBox(PanelWindow& box, const std::string& message, const std::string& title, Attr attr,
                    int minWidth) {
  std::vector<std::string> lines = SplitTilde(message);
  // Lines are shortened before they are measured, so the width comes from the shortened text.
  for (std::string& line : lines) line = ShortenMiddle(line, kMaxLineWidth);  // long paths
  // A line ended by '~' counts one more, also the eighth when text after it is dropped.
  size_t widest = 0;
  for (size_t i = 0; i < std::min(lines.size(), kMaxMessageLines); ++i) {
    widest = std::max(widest, lines[i].size() + (i + 1 < lines.size() ? 1 : 0));
  }
  lines.resize(std::min(lines.size(), kMaxMessageLines));
  int count = static_cast<int>(lines.size());
  // Example: "Delete?~a.txt" counts 7 + 1 and 5, so widest is 8 and width 10, which ShowMessage's
  // minWidth raises to 12.
  int width = std::max(static_cast<int>(widest) + 2, minWidth);
  // In the middle of the screen, also after a resize.
  const auto place = [count, width] {
    // Recomputed from the current screen size on every call, so the same lambda serves the first
    // opening and FollowScreenSize.
    return Placement{(ScreenRows() - count) / 2 - 2, (ScreenColumns() - width) / 2, count + 4, width};
  };
  const Placement at = place();
  if (!box.Open(at.row, at.col, at.height, at.width, attr, kDoubleFrame, attr, title, attr, ExplodeDelay, 0, 0)) {
    FatalError(kNoWindowMemory);
    return;
  }
  box.FollowScreenSize(place);
  for (int j = 0; j < count; ++j) {
    const std::string& line = lines[static_cast<size_t>(j)];
    // Each line is centred on its own within the interior rows 1 to count.
    box.WriteText(j + 1, (width - static_cast<int>(line.size())) / 2, line, attr);
  }
}

void ShowMessage(const std::string& message, const std::string& title, Attr attr) {
  PanelWindow box;
  OpenMessageBox(box, message, title, attr, kEnterOkWidth);
  // The 10-character button starts 5 columns left of the middle, so it sits centred.
  box.AddHotSpot(box.Height() - 2, box.Width() / 2 - 5, kEnterOkButton,
                 TheSettings.colours.BUTTON, key::kEnter);
  box.HideCursorAt(0, 0);
  // Only a left-click code keeps the box up; every other code closes it.
  while (WaitKey(&box, kShowMouse, 0) == key::kMouseLeft) {
  }
  box.Close();
}

void ShowMessage(const std::string& message, const std::string& title) {
  ShowMessage(message, title, TheSettings.colours.MESSAGE);
}

int AskChoice(const std::string& message, const std::string& title, const std::string& choices,
              char defaultLetter, char escLetter, Attr attr) {
  PanelWindow box;
  std::vector<std::string> words = SplitTilde(choices);
  OpenMessageBox(box, message, title, attr, ButtonsWidth(words));
  std::vector<Button> buttons = PlaceButtons(box, words);
  int count = static_cast<int>(buttons.size());
  // Without a button for defaultLetter the first button is selected and the mouse stays where it
  // is.
  int selected = std::max(0, ButtonOfLetter(buttons, UpperChar(defaultLetter)));
  if (ButtonOfLetter(buttons, UpperChar(defaultLetter)) >= 0) {
    box.PlaceMouse(box.Height() - 2, buttons[static_cast<size_t>(selected)].col);
  }
  box.HideCursorAt(0, 0);
  int chosen = -1;
  while (chosen < 0) {
    for (int i = 0; i < count; ++i) DrawButtonFrame(box, buttons[static_cast<size_t>(i)], i == selected, attr);
    KeyCode code = WaitKey(&box, kShowMouse, 0);
    // The low byte of the code, upper-cased, is taken as the key's letter.
    char ch = UpperChar(static_cast<char>(code & 0xFF));
    if (code == key::kLeft || code == key::kShiftTab) {
      // Adding count before the modulo keeps the index from going negative, so Left on the first
      // button wraps to the last. count is at least 1 because SplitTilde always yields one part.
      selected = (selected + count - 1) % count;
    } else if (code == key::kRight || code == key::kWaitKeyTab) {
      selected = (selected + 1) % count;
    } else if (code == key::kEnter || code == ' ') {
      // Enter or Space stands for the selected button's letter.
      ch = buttons[static_cast<size_t>(selected)].letter;
    } else if (code == key::kEsc) {
      ch = UpperChar(escLetter);
      // Without an Esc button the question would wait for ever during a quick exit.
      if (ButtonOfLetter(buttons, ch) < 0 && OnlyEscCanArrive()) ch = buttons[static_cast<size_t>(selected)].letter;
    }
    // A left click is never taken as a choice. Any other code ends the loop only when its letter
    // names a button, so other keys are ignored.
    if (code != key::kMouseLeft) chosen = ButtonOfLetter(buttons, ch);
  }
  box.Close();
  // Index 0 becomes answer 1.
  return chosen + 1;
}

int AskChoice(const std::string& message, const std::string& title, const std::string& choices,
              char defaultLetter, char escLetter) {
  return AskChoice(message, title, choices, defaultLetter, escLetter, TheSettings.colours.MESSAGE);
}

bool AskYesNo(const std::string& message, const std::string& title, Attr attr) {
  return AskChoice(message, title, "Yes~No", 'Y', 'N', attr) == 1;
}

bool AskYesNo(const std::string& message, const std::string& title) {
  return AskYesNo(message, title, TheSettings.colours.MESSAGE);
}

bool AskYesNoDefaultNo(const std::string& message, const std::string& title) {
  return AskChoice(message, title, "Yes~No", 'N', 'N') == 1;
}

}  // namespace ui
