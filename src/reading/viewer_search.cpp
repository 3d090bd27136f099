#include "reading/viewer_search.h"

#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpFindText = 10;

}  // namespace

int FindScreenLine(const ViewText& text, const std::vector<LineStart>& index,
                   const std::string& findText, int start, int step) {
  if (findText.empty()) return -1;
  const int count = static_cast<int>(index.size());
  for (int line = start; line >= 0 && line < count; line += step) {
    const std::string upper = ui::UpperCase(text.LineFrom(index[line].position));
    if (upper.find(findText) != std::string::npos) return line;
  }
  return -1;
}

bool AskFindText(std::string& findText) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  ui::PanelWindow window;
  if (!window.Open(8, 9, 5, 60, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, " Find ",
                   colours.HEADER, ui::ExplodeDelay, 0, 0)) {
    ui::FatalError(ui::kNoWindowMemory);
    return false;
  }
  window.WriteText(1, 1, "Find:", colours.WINDOW);
  window.AddHotSpot(3, 13, ui::kEnterOkButton, colours.BUTTON, key::kEnter);
  window.AddHotSpot(3, 25, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
  window.AddHotSpot(3, 39, ui::kF1HelpButton, colours.BUTTON, key::kF1);
  platform::KeyCode code = 0;
  do {
    code = ui::EditString(window, 1, 7, findText, kViewerFindMax, ui::kUpperCase | ui::kReplace,
                          kHelpFindText);
  } while (code != key::kEnter && code != key::kEsc);
  window.Close();
  return code == key::kEnter && !findText.empty();
}

int SearchScreenLines(const ViewText& text, const std::vector<LineStart>& index,
                      const std::string& findText, int start, int step) {
  const ui::Attr attr = ui::TheSettings.colours.MESSAGE;
  ui::Window box;
  const bool boxOpen =
      box.Open(10, 25, 3, 27, attr, ui::kDoubleFrame, attr, "", attr, ui::ExplodeDelay);
  if (boxOpen) box.WriteText(1, 1, "Searching, please wait...", attr);
  ui::FlushScreen();
  const int found = FindScreenLine(text, index, findText, start, step);
  if (boxOpen) box.Close();
  if (found < 0) ui::ShowMessage("String not found", ui::kWarningTitle);
  return found;
}

}  // namespace reading
