// The text part of the message window: drawing the loaded lines with their colours and
// the find hit, and the paging loop of ShowCurrentMessage.
#pragma once
#include <vector>

#include "qwk/message_entry.h"
#include "ui/long_lines.h"
#include "ui/window.h"

namespace reading {

// A row of the text window: a piece of a loaded line, cut at words to the window's width,
// after the line's quote prefix on the further rows of a flowed paragraph.
struct MessageRow {
  int line;
  ui::LinePiece piece;
  ui::LinePiece prefix{0, 0};
};

// The two windows of the message window, the loaded text's rows and where they are
// scrolled to.
struct MessageView {
  ui::PanelWindow header;
  ui::PanelWindow text;
  std::vector<MessageRow> rows;
  int topLine = 0;  // first row shown, from 0
  bool beeped = false;
};

// Opens the header and the text window as MESSAGEBOX says (fatal when they cannot be
// opened); closes them.
void OpenMessageView(MessageView& view);
void CloseMessageView(MessageView& view);

// What a paging key did: moved (or nothing) and the loop goes on, or ended the paging
// with a key for the window's dispatch.
struct PagingStep {
  bool handled = true;
  platform::KeyCode key = 0;  // the key to return when !handled
};

// The paging keys over lineCount rows in a window of height rows. Left and Right move
// nothing: no line is wider than the window.
PagingStep PagingKey(platform::KeyCode key, int lineCount, int height, int& topLine);

// The rows of the loaded lines (qwk::MessageLines) in a text window of width columns
// (counted in terminal columns for UTF-8 lines).
std::vector<MessageRow> MessageRows(int width);

// The keypad key a digit stands for ('5' stands for none: 0); other keys unchanged.
platform::KeyCode KeypadDigit(platform::KeyCode key);

// Draws the header and text of the loaded message (qwk::MessageLines) and runs the
// paging loop; returns the first key that is not a paging key. newMessage resets the
// scroll place and the personal beep.
platform::KeyCode ShowCurrentMessage(MessageView& view, qwk::MessageEntry& message,
                                     bool inReplies, bool newMessage);

// Colours the loaded message's quotes and draws its header and text; newMessage resets
// the scroll place (to the top, or to the find hit's row) and the personal beep.
void DrawCurrentMessage(MessageView& view, const qwk::MessageEntry& message, bool inReplies,
                        bool newMessage);

// Draws the text rows (view.rows) and the scroll bar of the loaded message.
void DrawMessageText(MessageView& view);

}  // namespace reading
