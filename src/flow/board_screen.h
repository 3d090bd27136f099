// The pager of the board's welcome and goodbye screens. They may hold ANSI sequences and
// form feeds; a page that is full waits for "More [Y/n]:", and space stops the paging.
#pragma once
#include <string>

#include "ui/window.h"

namespace flow {

// The welcome and goodbye screens' place: the screen above the status line, blank, with the
// screens drawn in its left 80 columns (they are ANSI art drawn for 80 columns and are
// never reflowed to a wider terminal).
struct BoardWindow {
  ui::Window backdrop;
  ui::Window screen;

  bool Open(ui::Attr attr);
  void Hide();
  void Show();
};

// Pages the file through window; lines are taken whole (a row of ANSI art may hold
// hundreds of bytes of colour codes). The name is a bare file name of the current (work)
// directory; a name with a directory in it, an empty name or a file that cannot be read
// shows nothing. With waitAtEnd, "Press any key..." waits at the end unless the user
// stopped the paging.
void ShowBoardScreen(ui::Window& window, const std::string& fileName, bool waitAtEnd);

}  // namespace flow
