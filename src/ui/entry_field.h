// One-line entry fields for texts, numbers and Yes/No values.
#pragma once
#include <cstdint>
#include <string>

#include "platform/keys.h"

namespace ui {

class Window;

// EntryField flags.
enum EntryFlags : int {
  kUpperCase = 1,       // initial text and typed characters upper-cased (a-z)
  kReplace = 2,         // the first typed character clears the text; dropped after the first key
  kPickAsStored = 4,    // pick-list entries taken without macro expansion (EditWithPickList)
  kKeepBlanks = 8,      // the initial text is not trimmed
  kDigitsOnly = 16,     // only the digits 0-9 can be typed
  kReturnSpace = 0x80,  // a Space typed while kReplace is still set is returned
};

// One field being edited; the caller owns the string, which changes as the user types.
struct EntryField {
  Window* window = nullptr;
  int row = 0;
  int col = 0;
  int maxLen = 1;
  int flags = 0;
  int helpTopic = 0;
  std::string* text = nullptr;
  int cursor = 1;  // 1-based, 1..maxLen
  bool insertMode = false;
  bool pastEnd = false;  // a character was typed at the last place: the cursor stands behind it
  int width = 0;   // columns shown; 0 shows maxLen columns
  int offset = 0;  // characters scrolled out at the left when the text is wider than width
};

// Prepares a field: trims the text (unless kKeepBlanks), cuts it to maxLen, upper-cases it
// with kUpperCase; the cursor at 1 with kReplace, else behind the text; overwrite mode.
void StartEntryField(EntryField& field, Window& window, int row, int col, std::string& text,
                     int maxLen, int flags, int helpTopic);
// Edits until a key ends editing and returns that key; the field's state is kept, so
// editing can go on with another call. A left click on the field returns F2, elsewhere
// kMouseLeft.
platform::KeyCode EditEntryField(EntryField& field);
// Puts a new text into the field with the cursor behind it and kReplace set again.
void SetEntryFieldText(EntryField& field, const std::string& text);
// Types one character as if it were a key of the field.
void TypeIntoEntryField(EntryField& field, char ch);

// StartEntryField and EditEntryField in one: returns the key that ended editing.
platform::KeyCode EditString(Window& window, int row, int col, std::string& text, int maxLen,
                             int flags, int helpTopic);
// EditString for a text that may be longer than the field: width columns are shown and
// the text scrolls sideways to keep the cursor in view; up to maxLen characters are kept.
platform::KeyCode EditScrollingString(Window& window, int row, int col, std::string& text,
                                      int width, int maxLen, int flags, int helpTopic);

// "Yes" or "No " in the EDIT colour; Y sets, N clears, Space inverts, F2 (or a click on
// it) opens the " Toggle " choice menu. Returns the key read.
platform::KeyCode EditYesNo(Window& window, int row, int col, bool& flag, int helpTopic);

// A choice of a '~'-separated list (0-based index): the chosen word padded to the
// longest, in the EDIT colour; Space takes the next word (after the last the first), F2
// (or a click on it) opens the " Choice " menu. Returns the key read.
platform::KeyCode EditChoice(Window& window, int row, int col, const std::string& choices, int& index,
                             int helpTopic);
// The word of choice index padded to the longest word of choices.
std::string ChoiceText(const std::string& choices, int index);

// A number field of width characters that accepts minimum..maximum; an invalid entry is
// refused with a message and edited again (except on Esc). value takes the text's value,
// 0 for a text that is not a number, also after Esc. Returns the last key.
platform::KeyCode EditNumber(Window& window, int row, int col, uint16_t& value, uint16_t minimum,
                             uint16_t maximum, int width, int helpTopic);

}  // namespace ui
