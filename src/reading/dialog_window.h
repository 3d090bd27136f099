// The framed dialogs of the reading windows: WINDOW, BORDER and HEADER colours and a row
// of buttons (hot spots in the BUTTON colour) on the second-last row.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/keys.h"
#include "ui/window.h"

namespace reading {

struct DialogButton {
  int col;
  const char* text;
  platform::KeyCode key;
};

// Opens the dialog (a window that cannot be opened ends the program) with its buttons.
void OpenDialogWindow(ui::PanelWindow& window, int row, int col, int height, int width,
                      const std::string& title, std::initializer_list<DialogButton> buttons);

}  // namespace reading
