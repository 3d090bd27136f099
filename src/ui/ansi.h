// ANSI escape sequences shown in a window. The caller feeds a text one character at a
// time; the interpreter swallows escape sequences and form feeds and carries them out on
// the window, and tells the caller to show every other character itself.
#pragma once
#include <string>

#include "ui/window.h"

namespace ui {

// The attribute ordinary characters are written in; colour commands change it.
extern Attr CurrentTextAttr;

// Consumes ch when it belongs to an escape sequence (or is a form feed, which clears the
// window). False: the caller writes ch with window.PutChar(ch, CurrentTextAttr, true).
// Not re-entrant: one interpreter state for the whole program.
bool AnsiWrite(char ch, Window& window);

// Back to the normal state with the saved cursor position at the window's home.
void AnsiReset();

// Feeds a whole text through AnsiWrite, writing the characters it does not consume.
void AnsiShow(const std::string& text, Window& window);

// The place of an ANSI screen: rows from the top, blank across the terminal's width, with
// the screen drawn in its left 80 columns (ANSI screens are drawn for 80 columns and are
// never reflowed to a wider terminal). Closed when destroyed.
struct AnsiScreenWindow {
  Window backdrop;
  Window screen;

  bool Open(int rows, Attr attr);
  void Hide();
  void Show();
};

}  // namespace ui
