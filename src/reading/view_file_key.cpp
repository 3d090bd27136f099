/*
 * Gives Alt-V a global handler that asks for a file name in a small " View File " window and opens
 * that file in the file viewer. ui::FileViewerOpen stays set from the prompt through the viewer
 * and is cleared on every way out. The name is remembered in lastViewName only when it is
 * accepted.
 */
#include "reading/view_file_key.h"

#include <string>

#include "platform/files.h"
#include "reading/file_viewer.h"
#include "reading/save_pick_list.h"
#include "reading/viewer_output.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/pick_list_field.h"
#include "ui/settings.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpViewFileName = 8;

// The name typed at the last Alt-V, offered again at the next.
std::string lastViewName;

// False when the window cannot be opened, and the caller then reports a fatal error.
bool OpenPrompt(ui::PanelWindow& window) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  if (!window.Open(7, 14, 5, 52, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, " View File ",
                   colours.HEADER, ui::ExplodeDelay, 0, 0)) {
    return false;
  }
  window.AddHotSpot(3, 1, ui::kEnterOkButton, colours.BUTTON, key::kEnter);
  window.AddHotSpot(3, 13, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
  window.AddHotSpot(3, 27, ui::kF1HelpButton, colours.BUTTON, key::kF1);
  window.AddHotSpot(3, 38, ui::kF2PicklistButton, colours.BUTTON, key::F(2));
  window.WriteText(1, 1, "View:", colours.WINDOW);
  return true;
}

// Edits the name until Enter or Esc; true on Enter with a name.
bool AskViewName(ui::PanelWindow& window, std::string& name) {
  platform::KeyCode code = 0;
  do {
    // Column 7 puts the field just after the "View:" label; any other key the editor returns keeps
    // the loop going.
    code = EditSaveListPath(window, 7, name, kViewerNameMax, kHelpViewFileName);
  } while (code != key::kEnter && code != key::kEsc);
  return code == key::kEnter && !name.empty();
}

void ViewNamedFile(const std::string& typed) {
  const std::string name = ui::ExpandHome(typed);
  platform::FileInfo info;
  // A path that cannot be stat'ed and a directory both count as not found.
  if (platform::StatPath(name, info) != 0 || info.isDirectory) {
    ui::ShowMessage("File not found", "");
    return;
  }
  const int code = FileViewer(name, false);
  if (code != 0) {
    ui::ShowMessage(ui::IoErrorText(code) + ": Could not open~" + ui::BoxFileName(name), ui::kErrorTitle);
  }
}

}  // namespace

void ViewFileFromPrompt() {
  // The flag is set before the prompt opens, so Alt-V pressed inside the prompt or the viewer does
  // nothing.
  if (ui::FileViewerOpen) return;
  ui::FileViewerOpen = true;
  ui::PanelWindow window;
  if (!OpenPrompt(window)) {
    // Cleared before FatalError so the flag is not left set.
    ui::FileViewerOpen = false;
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  // A copy is edited, so an Esc or an empty answer leaves the remembered name as it was.
  std::string name = lastViewName;
  const bool accepted = AskViewName(window, name);
  if (accepted) {
    lastViewName = name;
    ViewNamedFile(name);
  }
  window.Close();
  ui::FileViewerOpen = false;
}

void RegisterViewFileKey() {
  ui::RegisterGlobalKey(platform::key::AltLetter('V'), [](platform::KeyCode) {
    ViewFileFromPrompt();
    return true;
  });
}

}  // namespace reading
