/*
 * Opens the packet window's small dialog windows in the settings' colours, ending the program
 * through FatalError when one cannot open. AskForText writes a prompt and repeats the scrolling
 * field editor until Esc, or until Enter with a trimmed text that the caller's check accepts.
 */
#include "flow/packet_dialogs.h"

#include "platform/keys.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace flow {

bool OpenDialogWindow(ui::PanelWindow& window, int row, int col, int height, int width,
                      const std::string& title) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  if (window.Open(row, col, height, width, colours.WINDOW, ui::kSingleFrame, colours.BORDER, title,
                  colours.HEADER, ui::ExplodeDelay, 0, 0)) {
    return true;
  }
  // FatalError comes first; false is returned only if FatalError comes back.
  ui::FatalError(ui::kNoWindowMemory);
  return false;
}

bool AskForText(ui::Window& window, int row, const std::string& prompt, int col, int maxLen,
                int flags, int helpContext, std::string& text,
                const std::function<bool(const std::string&)>& accept, int width) {
  window.WriteText(row, 1, prompt, ui::TheSettings.colours.WINDOW);
  for (;;) {
    const platform::KeyCode key =
        ui::EditScrollingString(window, row, col, text, width > 0 ? width : maxLen, maxLen, flags, helpContext);
    if (key == platform::key::kEsc) return false;
    // On Enter with rejected text, or on any other key, editing goes on with the text as typed,
    // untrimmed. Only accepted text is stored trimmed.
    if (key == platform::key::kEnter && accept(ui::Trim(text))) {
      text = ui::Trim(text);
      return true;
    }
  }
}

}  // namespace flow
