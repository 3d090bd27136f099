/*
 * Appends the text the file viewer shows to a file or a printer. SaveViewedText takes the name
 * kept for the mode, offers it in the destination window and keeps the trimmed answer for next
 * time. It maps the name through SaveDestination and, unless RefuseWorkDirectoryDestination
 * declines it, hands it to AppendText, which reports failures in message boxes.
 */
#include "reading/viewer_output.h"

#include "platform/file_handle.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "reading/save_destination.h"
#include "reading/save_pick_list.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

// Filled from the first save pick list entry when a save starts with it empty.
std::string ViewerSaveName;
std::string ViewerPrintName = "PRN";

namespace {

namespace key = platform::key;

constexpr int kHelpSaveFile = 11;

// Blank, plus and equals end the field like Enter, so AskDestination takes them as accepting the
// name; only Esc cancels.
bool EndsField(platform::KeyCode code) {
  return code == key::kEnter || code == key::kEsc || code == ' ' || code == '+' || code == '=';
}

void OpenDestinationWindow(ui::PanelWindow& window, bool printer) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  if (!window.Open(7, 13, 5, 53, colours.WINDOW, ui::kDoubleFrame, colours.BORDER,
                   printer ? " Print File " : " Save File ", colours.HEADER, ui::ExplodeDelay, 0,
                   0)) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  window.AddHotSpot(3, 1, ui::kEnterOkButton, colours.BUTTON, key::kEnter);
  window.AddHotSpot(3, 13, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
  window.AddHotSpot(3, 27, ui::kF1HelpButton, colours.BUTTON, key::kF1);
  window.AddHotSpot(3, 38, ui::kF2PicklistButton, colours.BUTTON, key::F(2));
  if (printer) {
    window.WriteText(1, 1, "Print to:", colours.WINDOW);
  } else {
    window.WriteText(1, 2, "Save to:", colours.WINDOW);
  }
}

// Edits name in the open window; false when the user cancelled.
bool AskDestination(ui::PanelWindow& window, std::string& name) {
  platform::KeyCode code = 0;
  do {
    code = EditSaveListPath(window, 11, name, kViewerNameMax, kHelpSaveFile);
  } while (!EndsField(code));
  return code != key::kEsc;
}

void AppendText(const std::string& destination, const std::string& text) {
  platform::File file;
  // Appending is tried first and creating only when that fails; a printer name reports the
  // append's error code, any other name a plain message.
  if (const int opened = file.OpenAppend(destination); opened != 0 && file.Create(destination) != 0) {
    if (platform::IsPrinterName(destination)) {
      ui::ShowMessage(ui::OpenErrorText(opened, destination), ui::kErrorTitle);
    } else {
      ui::ShowMessage("Error creating save file", "");
    }
    return;
  }
  int code = file.Write(text);
  // The next file appended must start on a line of its own.
  if (code == 0 && !text.empty() && text.back() != '\n') code = file.Write("\r\n");
  // A failed close is reported even when every write succeeded.
  if (file.Close() != 0 || code != 0) ui::ShowMessage("Error creating save file", "");
}

}  // namespace

void SaveViewedText(const std::string& text, bool printer) {
  std::string& name = printer ? ViewerPrintName : ViewerSaveName;
  ui::PickListSource& list = SavePickList();
  // Only a save with no name yet borrows the pick list's first entry, as a typed file name.
  if (!printer && name.empty() && list.Count() > 0) name = platform::TypedFileName(list.Entry(0));
  ui::PanelWindow window;
  OpenDestinationWindow(window, printer);
  const bool accepted = AskDestination(window, name);
  window.Close();
  // Trimmed after the edit and stored trimmed, so a name of blanks writes nothing.
  name = ui::Trim(name);
  if (!accepted || name.empty()) return;
  const std::string destination = SaveDestination(name);
  if (!RefuseWorkDirectoryDestination(destination)) AppendText(destination, text);
}

}  // namespace reading
