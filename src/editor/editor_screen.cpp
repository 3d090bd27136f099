/*
 * Draws the editor's fixed screen parts and runs its two modal dialogs, all built on ReadKey,
 * which each dialog calls for its one key. ReadKey keeps the character of the key it last returned
 * in file-level state that TypedCharacter hands out, so that character belongs to whichever caller
 * read most recently. The message box and the help window each save the cursor, open a framed
 * window, wait for one key, then close the window before restoring the cursor.
 */
#include "editor/editor_screen.h"

#include "editor/help_text.h"
#include "platform/char_width.h"
#include "platform/stop_signals.h"
#include "ui/text_utilities.h"

namespace editor {

namespace {

// Header rows put labels at column 0 and kRightLabelColumn, and their values at kValueColumn and
// kRightValueColumn.
constexpr int kValueColumn = 6;
constexpr int kRightLabelColumn = 35;
constexpr int kRightValueColumn = 47;
constexpr int kHelpColumn = 10;
constexpr const char* kHelpTitle = " ORVE Help ";

constexpr int kWidestMessage = 78;  // the screen less the box's frame

void WriteField(int row, int col, const std::string& text, ui::Attr attr,
                ui::TextEncoding encoding = ui::TextEncoding::kCp437) {
  ui::ScreenWindow().WriteText(row, col, text, attr, encoding);
}

// A left-hand value cut to end before the right-hand labels, "..." marking the cut; a
// UTF-8 value is measured in columns and never cut inside a character.
std::string LeftValue(const std::string& text, bool utf8) {
  // Worked: 35 - 6 - 1 = 28, so a longer CP437 value keeps its first 25 bytes plus "..." for
  // exactly 28 columns, leaving one blank before the right-hand label.
  constexpr size_t kRoom = kRightLabelColumn - kValueColumn - 1;
  if (!utf8) return text.size() <= kRoom ? text : text.substr(0, kRoom - 3) + "...";
  // A UTF-8 value is judged by its terminal columns, not its bytes, and the cut keeps as many
  // whole characters as fit in 25 columns.
  if (platform::Utf8Columns(text) <= kRoom) return text;
  return text.substr(0, platform::Utf8BytesInColumns(text, kRoom - 3)) + "...";
}

}  // namespace

namespace {
// Set from every key event ReadKey returns, whatever the key; zero until the first key is read.
char32_t typedCharacter = 0;
}  // namespace

char32_t TypedCharacter() { return typedCharacter; }

platform::KeyCode ReadKey(platform::Keyboard& keyboard) {
  // The loop returns only on a key event that arrives while the screen is big enough; every other
  // event goes round again.
  for (;;) {
    // A hang-up or TERM wakes the key loop: the text is kept before the editor ends.
    if (platform::PendingStopSignal() != 0) platform::EndByStopSignal();
    if (ui::ScreenResized()) ui::TakeScreenSize();  // its event went to another key read
    // Pending output is shown before the read blocks, so whatever the caller drew is on screen
    // while the user decides.
    ui::FlushScreen();
    const platform::InputEvent event = keyboard.Read(-1);
    // Keys typed while the terminal is too small to show the text are not acted on.
    if (event.kind == platform::InputEvent::Kind::Key && !ui::ScreenTooSmall()) {
      typedCharacter = event.character;
      return event.key;
    }
    // The new size is taken here, so the next pass flushes at the right size.
    if (event.kind == platform::InputEvent::Kind::Resize) ui::TakeScreenSize();
  }
}

void FillScreen(ui::Attr attr) { ui::ScreenWindow().Clear(' ', attr); }

// Each row pairs a left field with a right field; only To and Subject follow the header's
// encoding, and the other values are written as CP437.
void DrawHeaderRows(const ReplyHeader& header, const EditorColours& colours) {
  const ui::Attr label = colours.MHeader;
  const ui::Attr value = colours.HFrom;
  WriteField(0, 0, "From:", label);
  WriteField(0, kValueColumn, header.From, value);
  WriteField(0, kRightLabelColumn, "  Reply-to:", label);
  WriteField(0, kRightValueColumn, ui::IntToStr(header.ReferTo), value);
  WriteField(1, 0, "  To:", label);
  const ui::TextEncoding encoding = header.Utf8 ? ui::TextEncoding::kUtf8 : ui::TextEncoding::kCp437;
  WriteField(1, kValueColumn, LeftValue(header.To, header.Utf8), value, encoding);
  WriteField(1, kRightLabelColumn, "   Private:", label);
  WriteField(1, kRightValueColumn, ui::YesNoText(header.Private), value);
  WriteField(2, 0, "Subj:", label);
  WriteField(2, kValueColumn, LeftValue(header.Subject, header.Utf8), value, encoding);
  WriteField(2, kRightLabelColumn, "Conference:", label);
  // Example: conference 3 named General shows as "(3) General".
  WriteField(2, kRightValueColumn,
             "(" + ui::IntToStr(header.Conference) + ") " + header.ConferenceName, value);
}

void DrawKeyLine(const EditorColours& colours) {
  WriteField(ui::ScreenRows() - 1, 0, kKeyLine, colours.Status);
}

platform::KeyCode ShowMessageBox(const std::string& message, ui::Attr attr,
                                 platform::Keyboard& keyboard) {
  // The text is shortened in its middle to at most 78 columns, so the framed box fits on an
  // 80-column screen.
  const std::string text = ui::ShortenMiddle(message, kWidestMessage);
  const int width = static_cast<int>(text.size());
  ui::Window box;
  // Centred on column 40: a 20-character text starts at column 30, and on a 25-row screen the
  // box's row is 25 / 2 - 2 = 10.
  box.Open(ui::ScreenRows() / 2 - 2, 40 - width / 2, 1, width, attr, ui::kSingleFrame, attr, "",
           attr);
  box.WriteText(0, 0, text, attr);
  // The cursor is saved and then hidden inside the box, so the edit window's cursor comes back
  // unchanged after Close.
  ui::PushCursor();
  box.HideCursorAt(0, 0);
  // The key that closed the box is returned, so a caller can act on it instead of losing it.
  const platform::KeyCode key = ReadKey(keyboard);
  box.Close();
  ui::PopCursor();
  return key;
}

void ShowHelpWindow(const std::vector<std::string>& lines, ui::Attr attr,
                    platform::Keyboard& keyboard) {
  ui::Window help;
  // On a 25-row screen the window opens at row 25 / 2 - 10 = 2; its height is always
  // kHelpLineCount, whatever lines holds.
  help.Open(ui::ScreenRows() / 2 - 10, kHelpColumn, kHelpLineCount, kHelpLineWidth, attr,
            ui::kSingleFrame, attr, kHelpTitle, attr);
  // Lines beyond kHelpLineCount are not shown; when there are fewer, nothing is written to the
  // rows that remain.
  for (int row = 0; row < static_cast<int>(lines.size()) && row < kHelpLineCount; ++row) {
    help.WriteText(row, 0, lines[row], attr);
  }
  ui::PushCursor();
  help.HideCursorAt(0, 0);
  // Any key closes the help, and that key is discarded.
  ReadKey(keyboard);
  help.Close();
  ui::PopCursor();
}

}  // namespace editor
