/*
 * Runs a one-row framed field in which a file name is typed. AskFileNameInWindow redraws the field
 * and its cursor, reads a key with ReadKey and hands it to EditField, and repeats until Enter or
 * Esc ends the edit. The typed text is then turned into a name as the file system spells it.
 */
#include "editor/read_file_prompt.h"

#include <algorithm>

#include "editor/editor_screen.h"
#include "platform/file_name_text.h"

namespace editor {

namespace key = platform::key;

namespace {

constexpr int kPromptColumn = 5;

enum class FieldResult { kEditing, kAccepted, kCancelled };

// One key of the field; `pos` is the 0-based cursor position in text.
FieldResult EditField(std::string& text, int& pos, platform::KeyCode k) {
  // The length is taken before the key acts, so the bounds below use the text as it was.
  const int length = static_cast<int>(text.size());
  switch (k) {
    case key::kEnter: return FieldResult::kAccepted;
    case key::kEsc: return FieldResult::kCancelled;
    // pos stays within 0..length; with 5 characters, Right at 5 stays at 5, just past the last
    // character.
    case key::kLeft: case key::Ctrl('S'): pos = std::max(0, pos - 1); break;
    case key::kRight: case key::Ctrl('D'): pos = std::min(length, pos + 1); break;
    case key::kHome: pos = 0; break;
    case key::kEnd: pos = length; break;
    case key::kDel: case key::Ctrl('G'):
      if (pos < length) text.erase(pos, 1);
      break;
    case key::kBackspace:
      // The cursor steps back first, so the character to its left is the one erased.
      if (pos > 0) text.erase(--pos, 1);
      break;
    case key::Ctrl('Y'):
      text.clear();
      pos = 0;
      break;
    default:
      // Only byte codes 32 to 255 are inserted, and only while the text is under 70 characters;
      // other key codes change nothing.
      if (k >= 32 && k <= 255 && length < kReadFileNameLength) {
        text.insert(text.begin() + pos++, static_cast<char>(k));
      }
  }
  return FieldResult::kEditing;
}

}  // namespace

bool AskFileNameInWindow(platform::Keyboard& keyboard, ui::Attr attr, const char* title,
                         std::string& name) {
  ui::Window field;
  field.Open(ui::ScreenRows() / 2, kPromptColumn, 1, kReadFileNameLength, attr, ui::kSingleFrame,
             attr, title, attr);
  ui::PushCursor();
  std::string text;
  int pos = 0;
  FieldResult result = FieldResult::kEditing;
  while (result == FieldResult::kEditing) {
    field.FillChars(0, 0, ' ', attr, kReadFileNameLength);
    field.WriteText(0, 0, text, attr);
    // pos can equal 70 when the field is full, so the cursor shown is held on the last of the 70
    // columns.
    field.ShowCursorAt(0, std::min(pos, kReadFileNameLength - 1));
    result = EditField(text, pos, ReadKey(keyboard));
  }
  field.Close();
  ui::PopCursor();
  // What was typed is CP437; the name is spelt as the file system spells names.
  name = platform::TypedFileName(text);
  return result == FieldResult::kAccepted;
}

}  // namespace editor
