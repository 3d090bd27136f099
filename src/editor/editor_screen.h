// The fixed parts of the editor's screen (header rows, key line) and its small dialogs:
// the one-line message box, the help window and the key reader they share.
#pragma once
#include <string>
#include <vector>

#include "editor/reply_header.h"
#include "platform/keyboard.h"
#include "ui/window.h"

namespace editor {

inline constexpr int kHeaderRows = 3;
inline constexpr const char* kKeyLine =
    " F1-Help  F2-Split  F5-Unmark  F6-DelEOL  F7/F8-Mark  F9-DelLine  F10-Save&Exit ";

// Waits for the next key (flushing the screen first); mouse events are ignored and a
// resized terminal is repainted.
platform::KeyCode ReadKey(platform::Keyboard& keyboard);
// The character of the last key::kUnicode key ReadKey returned.
char32_t TypedCharacter();

// Fills the whole screen with blanks in attr.
void FillScreen(ui::Attr attr);
// The three header rows: labels in MHeader, values in HFrom.
void DrawHeaderRows(const ReplyHeader& header, const EditorColours& colours);
// The key line on the last screen row in the Status colour.
void DrawKeyLine(const EditorColours& colours);

// Opens the one-line box with text at row R div 2 - 2, centred on column 40, and waits
// for a key, which it returns. A text wider than the screen is shortened in the middle.
platform::KeyCode ShowMessageBox(const std::string& text, ui::Attr attr,
                                 platform::Keyboard& keyboard);
// The help window over the screen until a key is pressed.
void ShowHelpWindow(const std::vector<std::string>& lines, ui::Attr attr,
                    platform::Keyboard& keyboard);

}  // namespace editor
