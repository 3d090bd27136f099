/*
 * Opens a framed dialog in the configured colours, ending the program when it cannot open, then
 * adds each button as a hot spot returning its key.
 */
#include "reading/dialog_window.h"

#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"

namespace reading {

void OpenDialogWindow(ui::PanelWindow& window, int row, int col, int height, int width,
                      const std::string& title, std::initializer_list<DialogButton> buttons) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  if (!window.Open(row, col, height, width, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, title,
                   colours.HEADER, ui::ExplodeDelay, 0, 0)) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  for (const DialogButton& button : buttons) {
    // height - 2 is the second-last row of the window, where every button of the dialog sits.
    window.AddHotSpot(height - 2, button.col, button.text, colours.BUTTON, button.key);
  }
}

}  // namespace reading
