/*
 * Edits the compose buffer's silicon copies in a grid window: each row holds a name field and a
 * conference field, with that conference's label shown beside the number. Run opens the window and
 * its four button hot spots, then Loop redraws every row, edits the one cell picked by row_ and
 * onName_, and moves by the key the edit returned. The loop ends on Esc, or on F10 once Valid
 * finds no named row with an unknown conference. The fields edit TheComposeBuffer.Copies in place
 * through Copy.
 */
#include "replies/silicon_copies.h"

#include "qwk/conference_table.h"
#include "replies/compose_buffer.h"
#include "replies/conference_names.h"
#include "replies/form_fields.h"
#include "replies/form_keys.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace replies {
namespace {

namespace key = platform::key;

constexpr int kNameColumn = 0;
constexpr int kNumberColumn = 26;
constexpr int kLabelColumn = 32;
constexpr size_t kLabelRoom = 10;  // what the row has beside the number
constexpr int kButtonRow = 21;
constexpr int kHelpName = 31;
constexpr int kHelpConference = 32;
constexpr const ui::PickListPlacement kToPlacement{4, 10, 14, 30};

class CopiesWindow {
 public:
  bool Run() {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    if (!window_.Open(2, 35, 22, 44, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, " Silicon Copies ",
                      colours.HEADER, ui::ExplodeDelay, 0, 0)) {
      // The window could not be opened, so the editor is never entered.
      ui::FatalError(ui::kNoWindowMemory);
      return false;
    }
    window_.AddHotSpot(kButtonRow, 0, ui::kF10OkButton, colours.BUTTON, key::F(10));
    window_.AddHotSpot(kButtonRow, 9, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
    window_.AddHotSpot(kButtonRow, 22, ui::kF1HelpButton, colours.BUTTON, key::kF1);
    window_.AddHotSpot(kButtonRow, 32, ui::kF2PicklistButton, colours.BUTTON, key::F(2));
    bool accepted = Loop();
    window_.Close();
    return accepted;
  }

 private:
  bool Loop() {
    for (;;) {
      DrawRows();
      platform::KeyCode code = EditCell();
      if (code == key::kEsc) return false;
      // F10 with an invalid row stays in the loop; Valid has already put the cursor on that row's
      // conference field.
      if (code == key::F(10) && Valid()) return true;
      Move(code);
    }
  }

  void DrawRows() {
    const ui::Attr attr = ui::TheSettings.colours.FIELD;
    for (int row = 0; row < kSiliconCopyRows; ++row) {
      const SiliconCopy& copy = Copy(row);
      window_.WriteText(row, kNameColumn, ui::PadRight(copy.Name, qwk::kNameMax), attr);
      // A row without a name clears 16 columns from the number column in the window colour, so any
      // conference still held there is hidden.
      if (copy.Name.empty()) {
        window_.WriteText(row, kNumberColumn, std::string(16, ' '), ui::TheSettings.colours.WINDOW);
      } else {
        window_.WriteText(row, kNumberColumn, ui::PadRight(std::to_string(copy.Conference), 5), attr);
        window_.WriteText(row, kLabelColumn, ConferenceLabel(copy.Conference, kLabelRoom), attr);
      }
    }
  }

  platform::KeyCode EditCell() {
    SiliconCopy& copy = Copy(row_);
    if (onName_) {
      // The name field offers the To pick list, shown at kToPlacement.
      PickListChoice pick{LoadedPickList(reading::PickListId::kTo), kToPlacement, " To "};
      return EditTextField(window_, row_, kNameColumn, copy.Name, qwk::kNameMax, ui::kUpperCase | ui::kReplace,
                           kHelpName, pick);
    }
    return EditConferenceField(window_, row_, kNumberColumn, copy.Conference, TheComposeBuffer.Conference,
                               kHelpConference);
  }

  void Move(platform::KeyCode code) {
    const int last = kSiliconCopyRows - 1;
    // Next and Previous step through name, conference, then the next row's name, wrapping around.
    // For example, Next on row 19's conference goes to row 0's name (with 20 rows).
    switch (MoveOf(code)) {
      case FormMove::kNext:
        if (!onName_) row_ = row_ == last ? 0 : row_ + 1;
        onName_ = !onName_;
        break;
      case FormMove::kPrevious:
        if (onName_) row_ = row_ == 0 ? last : row_ - 1;
        onName_ = !onName_;
        break;
      case FormMove::kUp:
        row_ = row_ == 0 ? last : row_ - 1;
        break;
      case FormMove::kDown:
        row_ = row_ == last ? 0 : row_ + 1;
        break;
      case FormMove::kClick:
        Click();
        break;
      case FormMove::kNone:
        break;
    }
  }

  void Click() {
    int row = 0;
    int col = 0;
    // A click outside the window or below the rows is ignored at once. A click in the name columns
    // picks the name field, one in columns 26 to 31 picks the conference field, and a click
    // elsewhere on a row only waits for the button to be released.
    if (!ClickInside(window_, row, col) || row >= kSiliconCopyRows) return;
    if (col < qwk::kNameMax) {
      row_ = row;
      onName_ = true;
    } else if (col >= kNumberColumn && col < kLabelColumn) {
      row_ = row;
      onName_ = false;
    }
    ui::WaitForMouseRelease();
  }

  bool Valid() {
    for (int row = 0; row < kSiliconCopyRows; ++row) {
      const SiliconCopy& copy = Copy(row);
      // Rows without a name are skipped, so a bad conference on an empty row does not block F10.
      if (copy.Name.empty() || qwk::ConferenceIndex(copy.Conference) >= 0) continue;
      row_ = row;
      onName_ = false;
      ui::ShowMessage("Invalid conference number~Press F2 for list of conferences", "");
      return false;
    }
    return true;
  }

  // row must lie below kSiliconCopyRows; there is no bounds check.
  static SiliconCopy& Copy(int row) { return TheComposeBuffer.Copies[static_cast<size_t>(row)]; }

  ui::PanelWindow window_;
  int row_ = 0;
  bool onName_ = true;
};

}  // namespace

bool SiliconCopiesWindow() { return CopiesWindow().Run(); }

}  // namespace replies
