/*
 * Line editing for form fields, plus simpler Yes/No, choice and number fields. An EntryField
 * points at the caller's string and window, and StartEntryField normalises the text and places the
 * cursor. EditEntryField then loops: draw the visible part, read a key, apply editing keys through
 * HandleEditingKey and typed characters through TypeIntoEntryField. It returns any key that ends
 * editing. The cursor is a 1-based character position. A click on a field returns F2, which the
 * Yes/No and choice fields answer with a pop-up menu.
 */
#include "ui/entry_field.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/choice_menu.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace key = platform::key;
using platform::KeyCode;
// Returned for a click on a field; the Yes/No and choice editors answer it with a pop-up menu.
constexpr KeyCode kF2 = key::F(2);

namespace {

constexpr const char* kInvalidNumber = "Invalid number or number out of range";
// Enough digits for any uint16_t value.
constexpr int kNumberDigits = 5;
constexpr int kYesNoWidth = 3;

int Length(const EntryField& field) { return static_cast<int>(field.text->size()); }

// One past the text, but never beyond maxLen: with maxLen 8, "abc" gives 4 and "abcdefgh" gives 8,
// on the last character.
int CursorBehindText(const EntryField& field) { return std::min(Length(field) + 1, field.maxLen); }

void DropReplace(EntryField& field) { field.flags &= ~kReplace; }

// A width of 0 shows the whole field.
int ShownWidth(const EntryField& field) { return field.width > 0 ? field.width : field.maxLen; }

// Scrolls just far enough that the cursor's cell is shown.
void KeepCursorInView(EntryField& field) {
  const int width = ShownWidth(field);
  // With width 10, cursor 15 and offset 0, the offset becomes 5 and the cursor shows in the ninth
  // cell, the last visible one.
  field.offset = std::clamp(field.offset, field.cursor - width, field.cursor - 1);
  field.offset = std::max(0, field.offset);
}

void Draw(EntryField& field) {
  KeepCursorInView(field);
  const int width = ShownWidth(field);
  // The text from offset, cut and padded to exactly width, so characters left over from a longer
  // earlier text are overwritten.
  const std::string shown = field.text->substr(std::min(field.text->size(), static_cast<size_t>(field.offset)));
  field.window->WriteText(field.row, field.col, PadRight(shown.substr(0, static_cast<size_t>(width)),
                                                         static_cast<size_t>(width)),
                          TheSettings.colours.EDIT);
  field.window->ShowCursorAt(field.row, field.col + field.cursor - 1 - field.offset, field.insertMode);
}

// True when the last left click was on row of window within width columns from col.
bool ClickedOn(const Window& window, int row, int col, int width) {
  int clickRow = 0;
  int clickCol = 0;
  LastClickPosition(clickRow, clickCol);
  // The click's screen position made relative to the window.
  int relRow = clickRow - window.Row();
  int relCol = clickCol - window.Col();
  return relRow == row && relCol >= col && relCol < col + width;
}

// Editing keys of the field; false for keys that end editing.
bool HandleEditingKey(EntryField& field, KeyCode code) {
  std::string& text = *field.text;
  // Behind the last character, Left and Backspace first come back onto it.
  const bool pastEnd = std::exchange(field.pastEnd, false);
  // With maxLen 3 and "abc" typed, the cursor stays on 'c' with pastEnd set. Left then only clears
  // pastEnd, and Backspace deletes 'c' without moving.
  if (pastEnd && code == key::kLeft) return true;
  if (pastEnd && code == key::kBackspace) {
    text.erase(static_cast<size_t>(field.cursor - 1), 1);
    return true;
  }
  switch (code) {
    case key::kHome: field.cursor = 1; break;
    case key::kLeft:
      if (field.cursor > 1) --field.cursor;
      break;
    case key::kRight:
      // Right can go one past the text but never beyond maxLen.
      if (field.cursor <= Length(field) && field.cursor < field.maxLen) ++field.cursor;
      break;
    case key::kEnd: field.cursor = CursorBehindText(field); break;
    case key::kIns: field.insertMode = !field.insertMode; break;
    case key::kDel:
      if (field.cursor <= Length(field)) text.erase(static_cast<size_t>(field.cursor - 1), 1);
      break;
    case key::kBackspace:
      if (field.cursor > 1) text.erase(static_cast<size_t>(--field.cursor - 1), 1);
      break;
    default:
      // pastEnd is restored for keys that are not editing keys, so a typed character still sees
      // it.
      field.pastEnd = pastEnd;
      return false;
  }
  // Any editing key cancels replace, so the next typed character edits the text instead of
  // clearing it.
  DropReplace(field);
  return true;
}

bool IsTypedCharacter(KeyCode code) { return code >= 0x20 && code <= 0xFF; }

}  // namespace

void StartEntryField(EntryField& field, Window& window, int row, int col, std::string& text,
                     int maxLen, int flags, int helpTopic) {
  field.window = &window;
  field.row = row;
  field.col = col;
  // At least 1, so the cursor always has a valid position.
  field.maxLen = std::max(1, maxLen);
  field.flags = flags;
  field.helpTopic = helpTopic;
  field.text = &text;
  // Trim (unless kKeepBlanks), then cut to maxLen, then uppercase, in that order.
  if ((flags & kKeepBlanks) == 0) text = Trim(text);
  if (Length(field) > field.maxLen) text.resize(static_cast<size_t>(field.maxLen));
  if ((flags & kUpperCase) != 0) text = UpperCase(text);
  // In replace mode the cursor starts on the first character, since the first typed character
  // clears the text anyway.
  field.cursor = (flags & kReplace) != 0 ? 1 : CursorBehindText(field);
  field.insertMode = false;
  field.pastEnd = false;
  field.width = 0;
  field.offset = 0;
}

void SetEntryFieldText(EntryField& field, const std::string& text) {
  *field.text = text.substr(0, static_cast<size_t>(field.maxLen));
  // Text set from outside is uppercased like typed text and marked for replace, so the next typed
  // character starts over.
  if ((field.flags & kUpperCase) != 0) *field.text = UpperCase(*field.text);
  field.cursor = CursorBehindText(field);
  field.pastEnd = false;
  field.flags |= kReplace;
}

void TypeIntoEntryField(EntryField& field, char ch) {
  std::string& text = *field.text;
  // A digits-only field ignores anything else.
  if ((field.flags & kDigitsOnly) != 0 && (ch < '0' || ch > '9')) return;
  if (field.pastEnd) return;  // a full field takes no more, rather than overwrite its last character
  // The first character typed in replace mode empties the field and starts at its beginning.
  if ((field.flags & kReplace) != 0) {
    text.clear();
    field.cursor = 1;
    DropReplace(field);
  }
  if ((field.flags & kUpperCase) != 0) ch = UpperChar(ch);
  auto at = static_cast<size_t>(field.cursor - 1);
  if (field.insertMode) {
    // Insert mode ignores characters once the field is full; overwrite mode replaces the character
    // at the cursor or appends at the end.
    if (Length(field) >= field.maxLen) return;
    text.insert(at, 1, ch);
  } else if (at < text.size()) {
    text[at] = ch;
  } else {
    text.push_back(ch);
  }
  // With maxLen 3, typing a, b, c moves the cursor 1, 2, 3; after c it stays on 3 with pastEnd
  // set.
  if (field.cursor < field.maxLen) {
    ++field.cursor;
  } else {
    field.pastEnd = true;
  }
}

KeyCode EditEntryField(EntryField& field) {
  for (;;) {
    Draw(field);
    KeyCode code = WaitKey(field.window, kShowMouse, field.helpTopic);
    if (code == key::kMouseLeft) {
      // A click elsewhere goes back to the caller as it is; a click on the field waits for the
      // button to be released and becomes F2.
      if (!ClickedOn(*field.window, field.row, field.col, ShownWidth(field))) return code;
      WaitForMouseRelease();
      return kF2;
    }
    if (HandleEditingKey(field, code)) continue;
    // Tab, Enter, Esc and any non-character key end editing; the text has already been changed in
    // place.
    if (code == key::kTab || code == key::kEnter || code == key::kEsc || !IsTypedCharacter(code)) {
      return code;
    }
    // With kReturnSpace, Space in an untouched replace field is handed back instead of clearing
    // the text.
    if ((field.flags & kReplace) != 0 && code == ' ' && (field.flags & kReturnSpace) != 0) return code;
    TypeIntoEntryField(field, static_cast<char>(code));
  }
}

KeyCode EditString(Window& window, int row, int col, std::string& text, int maxLen, int flags,
                   int helpTopic) {
  EntryField field;
  StartEntryField(field, window, row, col, text, maxLen, flags, helpTopic);
  return EditEntryField(field);
}

KeyCode EditScrollingString(Window& window, int row, int col, std::string& text, int width, int maxLen,
                            int flags, int helpTopic) {
  EntryField field;
  StartEntryField(field, window, row, col, text, maxLen, flags, helpTopic);
  // The visible width is never larger than maxLen.
  field.width = std::min(width, field.maxLen);
  return EditEntryField(field);
}

namespace {

// One key of a Yes/No or choice field shown in width cells; a click on them becomes F2.
KeyCode ReadFieldKey(Window& window, int row, int col, int width, int helpTopic) {
  window.ShowCursorAt(row, col);
  KeyCode code = WaitKey(&window, kShowMouse, helpTopic);
  if (code == key::kMouseLeft && ClickedOn(window, row, col, width)) {
    WaitForMouseRelease();
    code = kF2;
  }
  return code;
}

// The pop-up menu of such a field: one row above it and five columns right of it.
bool FieldChoiceMenu(Window& window, int row, int col, const char* title, const std::string& choices,
                     int helpTopic, int& index) {
  // ChoiceMenu takes screen coordinates, so the field's window position is added.
  return ChoiceMenu(window.Row() + row - 1, window.Col() + col + 5, title, choices, helpTopic, index);
}

}  // namespace

KeyCode EditYesNo(Window& window, int row, int col, bool& flag, int helpTopic) {
  window.WriteText(row, col, YesNoText(flag), TheSettings.colours.EDIT);
  KeyCode code = ReadFieldKey(window, row, col, kYesNoWidth, helpTopic);
  // The letter counts only for codes below 0x100, as checked below.
  char letter = UpperChar(static_cast<char>(code & 0xFF));
  if (code == kF2) {
    int choice = flag ? 0 : 1;
    // Choice 0 is Yes, and flag changes only when a choice is made.
    if (FieldChoiceMenu(window, row, col, " Toggle ", "Yes~No", helpTopic, choice)) flag = choice == 0;
  } else if (letter == 'Y' && code < 0x100) {
    flag = true;
  } else if (letter == 'N' && code < 0x100) {
    flag = false;
  } else if (code == ' ') {
    flag = !flag;
  }
  window.WriteText(row, col, YesNoText(flag), TheSettings.colours.EDIT);
  return code;
}

std::string ChoiceText(const std::string& choices, int index) {
  const std::vector<std::string> items = SplitTilde(choices);
  size_t longest = 0;
  for (const std::string& item : items) longest = std::max(longest, item.size());
  // The index is clamped, and the text padded to the longest choice so a shorter choice covers a
  // longer one left on screen.
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(items.size()) - 1));
  return PadRight(items[at], longest);
}

KeyCode EditChoice(Window& window, int row, int col, const std::string& choices, int& index,
                   int helpTopic) {
  const int count = static_cast<int>(SplitTilde(choices).size());
  // Width of the click target: all choices are padded to the same length.
  const int width = static_cast<int>(ChoiceText(choices, index).size());
  window.WriteText(row, col, ChoiceText(choices, index), TheSettings.colours.EDIT);
  KeyCode code = ReadFieldKey(window, row, col, width, helpTopic);
  if (code == kF2) {
    FieldChoiceMenu(window, row, col, " Choice ", choices, helpTopic, index);
  } else if (code == ' ') {
    // Space cycles with wrap-around: with four choices, index 3 goes to 0.
    index = (index + 1) % count;
  }
  window.WriteText(row, col, ChoiceText(choices, index), TheSettings.colours.EDIT);
  return code;
}

KeyCode EditNumber(Window& window, int row, int col, uint16_t& value, uint16_t minimum,
                   uint16_t maximum, int width, int helpTopic) {
  std::string text = std::to_string(value).substr(0, kNumberDigits);
  KeyCode code = 0;
  for (;;) {
    // kReplace makes the first digit typed replace the old number. The field is edited again after
    // each invalid entry, until the number is in range or Esc is pressed.
    code = EditString(window, row, col, text, width, kReplace | kDigitsOnly, helpTopic);
    int32_t number = 0;
    bool valid = StrToLong(text, number) && number >= minimum && number <= maximum;
    if (valid || code == key::kEsc) break;
    ShowMessage(kInvalidNumber, "", TheSettings.colours.MESSAGE);
  }
  // Stored from the text as it stands when the loop ends.
  value = static_cast<uint16_t>(StrToInt(text));
  return code;
}

}  // namespace ui
