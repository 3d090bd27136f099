/*
 * Builds the reply header form: a framed window whose field editors are handed TheComposeBuffer's
 * members. Run opens the window, then loops: DrawValues redraws every value, EditField edits the
 * current field, and the key that ended the edit is handled. Accept keys go through Accepted, Esc
 * asks for confirmation, Alt-J and Alt-T work on the tagline, and any other key goes to Move. The
 * Receipt row appears only when the door reports receipts, and the Tagline row only when taglines
 * are on.
 */
#include "replies/header_form.h"

#include "qwk/conference_table.h"
#include "qwk/door_info.h"
#include "qwk/reply_target.h"
#include "replies/compose_buffer.h"
#include "replies/conference_names.h"
#include "replies/form_fields.h"
#include "replies/form_keys.h"
#include "replies/silicon_copies.h"
#include "replies/tagline_program.h"
#include "replies/taglines.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace replies {
namespace {

namespace key = platform::key;

// This order is the Tab order and the index into kLabels and kFieldHelp, so those arrays must list
// their entries in the same order.
enum Field { kFrom, kTo, kSubject, kPrivate, kCopies, kReceipt, kConference, kTagline };

constexpr int kValueColumn = 13;
// The columns of the From, To and Subject fields; a board that reads longer values gets
// them scrolling within these.
constexpr int kValueWidth = qwk::kNameMax;
constexpr int kToggleColumn = 59;
constexpr int kConferenceNameColumn = 19;
constexpr size_t kConferenceNameRoom = 50;  // to the frame
constexpr int kButtonRow = 9;
// One help number per Field, in enum order; EditField picks it by field_.
constexpr int kFieldHelp[] = {23, 24, 25, 27, 28, 29, 26, 30};
constexpr const ui::PickListPlacement kToPlacement{1, 20, 14, 30};
constexpr const ui::PickListPlacement kSubjectPlacement{1, 20, 14, 30};

struct Label {
  int row;
  int col;
  const char* text;
};
constexpr Label kLabels[] = {{1, 7, "From:"},    {2, 9, "To:"},           {3, 4, "Subject:"},
                             {1, 50, "Private:"}, {2, 43, "Silicon copies:"}, {3, 43, "Return receipt:"},
                             {5, 1, "Conference:"}, {7, 4, "Tagline:"}};

// A value as the form shows it when its field is not being edited: its start, and "..."
// at the end when there is more (the field scrolls to it when edited).
std::string ShownValue(const std::string& value) {
  // Short values are padded so that a previous, longer value is overwritten. A long value keeps
  // kValueWidth - 3 characters plus "...", so the drawn width is always kValueWidth.
  if (value.size() <= static_cast<size_t>(kValueWidth)) return ui::PadRight(value, kValueWidth);
  return value.substr(0, static_cast<size_t>(kValueWidth) - 3) + "...";
}

bool ReceiptsSupported() { return (qwk::TheDoorInfo.DoorCapabilities & qwk::kDoorReceipts) != 0; }

// As tall as the screen minus four rows, and wide enough for a full tagline plus two columns.
ui::PickListPlacement TaglinePlacement() { return {1, 10, ui::ScreenRows() - 4, static_cast<int>(kTaglineMax) + 2}; }

class Form {
 public:
  Form(const std::string& title, const std::string& prompt, bool shiftF10Allowed)
      : title_(title), prompt_(prompt), shiftF10Allowed_(shiftF10Allowed) {}

  // When the window cannot be opened, Run reports the fatal error and returns Esc, so the caller
  // treats the reply as abandoned.
  platform::KeyCode Run() {
    if (!Open()) {
      ui::FatalError(ui::kNoWindowMemory);
      return key::kEsc;
    }
    platform::KeyCode result = Loop();
    window_.Close();
    return result;
  }

 private:
  // Draws the fixed parts once: the labels of the shown fields and four hot spots that deliver
  // F10, Esc, F1 and F2 as if they were typed.
  bool Open() {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    if (!window_.Open(8, 5, 11, 70, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, title_, colours.HEADER,
                      ui::ExplodeDelay, 0, 0)) {
      return false;
    }
    window_.AddFrameLabel(prompt_, colours.HEADER, ui::FrameLabel::kBottomCentre);
    for (int field = kFrom; field <= LastField(); ++field) {
      if (Shown(field)) window_.WriteText(kLabels[field].row, kLabels[field].col, kLabels[field].text, colours.WINDOW);
    }
    window_.AddHotSpot(kButtonRow, 9, ui::kF10OkButton, colours.BUTTON, key::F(10));
    window_.AddHotSpot(kButtonRow, 21, ui::kEscCancelButton, colours.BUTTON, key::kEsc);
    window_.AddHotSpot(kButtonRow, 37, ui::kF1HelpButton, colours.BUTTON, key::kF1);
    window_.AddHotSpot(kButtonRow, 50, ui::kF2PicklistButton, colours.BUTTON, key::F(2));
    return true;
  }

  // Every value is redrawn before each edit, so changes made by pick lists or the tagline program
  // show at once.
  platform::KeyCode Loop() {
    for (;;) {
      DrawValues();
      platform::KeyCode code = EditField();
      // Enter on the last shown field (Tagline, or Conference when taglines are off) submits like
      // F10.
      if (code == key::kEnter && field_ == LastField()) code = key::F(10);
      if (code == key::F(10) || (code == key::ShiftF(10) && shiftF10Allowed_)) {
        if (Accepted(code)) return code;
      } else if (code == key::kEsc) {
        if (ui::OnlyEscCanArrive() || ui::AskYesNo("Are you sure you want to abort this reply?", "")) return code;
      } else if (code == key::AltLetter('J') && TaglinesOn()) {
        RunTaglineProgram();
      } else if (code == key::AltLetter('T') && TaglinesOn()) {
        PickTagline();
      } else {
        Move(code);
      }
    }
  }

  bool Shown(int field) const {
    if (field == kReceipt) return ReceiptsSupported();
    if (field == kTagline) return TaglinesOn();
    return true;
  }
  int LastField() const { return TaglinesOn() ? kTagline : kConference; }

  void DrawValues() {
    ComposeBuffer& buffer = TheComposeBuffer;
    const ui::Attr attr = ui::TheSettings.colours.FIELD;
    // From is padded instead of going through ShownValue because its editor caps it at kNameMax,
    // which is also kValueWidth.
    window_.WriteText(1, kValueColumn, ui::PadRight(buffer.From, qwk::kNameMax), attr);
    window_.WriteText(2, kValueColumn, ShownValue(buffer.To), attr);
    window_.WriteText(3, kValueColumn, ShownValue(buffer.Subject), attr);
    window_.WriteText(1, kToggleColumn, ui::YesNoText(buffer.Private), attr);
    window_.WriteText(2, kToggleColumn, ui::YesNoText(buffer.SiliconCopies), attr);
    if (Shown(kReceipt)) window_.WriteText(3, kToggleColumn, ui::YesNoText(buffer.ReturnReceipt), attr);
    window_.WriteText(5, kValueColumn, ui::PadRight(std::to_string(buffer.Conference), 5), attr);
    window_.WriteText(5, kConferenceNameColumn, ConferenceLabel(buffer.Conference, kConferenceNameRoom), attr);
    if (Shown(kTagline)) window_.WriteText(7, kValueColumn, ui::PadRight(buffer.Tagline, kTaglineMax), attr);
  }

  // Each editor returns the key that ended the edit. To and Subject take up to the board's limits
  // but scroll within kValueWidth columns.
  platform::KeyCode EditField() {
    ComposeBuffer& buffer = TheComposeBuffer;
    const int help = kFieldHelp[field_];
    switch (field_) {
      case kFrom:
        return EditTextField(window_, 1, kValueColumn, buffer.From, qwk::kNameMax, ui::kUpperCase | ui::kReplace,
                             help, {});
      case kTo:
        return EditTextField(window_, 2, kValueColumn, buffer.To, qwk::ReplyToMax(), ui::kUpperCase | ui::kReplace,
                             help, {LoadedPickList(reading::PickListId::kTo), kToPlacement, " To "}, kValueWidth);
      case kSubject:
        return EditTextField(window_, 3, kValueColumn, buffer.Subject, qwk::ReplySubjectMax(), ui::kReplace, help,
                             {LoadedPickList(reading::PickListId::kSubject), kSubjectPlacement, " Subject "},
                             kValueWidth);
      case kPrivate:
        return ui::EditYesNo(window_, 1, kToggleColumn, buffer.Private, help);
      case kCopies:
        return ui::EditYesNo(window_, 2, kToggleColumn, buffer.SiliconCopies, help);
      case kReceipt:
        return ui::EditYesNo(window_, 3, kToggleColumn, buffer.ReturnReceipt, help);
      case kConference:
        return EditConferenceField(window_, 5, kValueColumn, buffer.Conference, buffer.Conference, help);
      default:
        return EditTextField(window_, 7, kValueColumn, buffer.Tagline, static_cast<int>(kTaglineMax),
                             ui::kReplace | ui::kPickAsStored, help,
                             {TaglineList(), TaglinePlacement(), " Taglines "});
    }
  }

  // Moving wraps from the last shown field to From, and from From back to the last field. A hidden
  // Receipt is stepped over by one extra step, and no two hidden fields are adjacent. For example,
  // moving forward from Copies with receipts off lands on Conference.
  void Move(platform::KeyCode code) {
    switch (MoveOf(code)) {
      case FormMove::kNext:
      case FormMove::kDown:
        field_ = field_ >= LastField() ? kFrom : field_ + 1;
        if (!Shown(field_)) ++field_;
        break;
      case FormMove::kPrevious:
      case FormMove::kUp:
        field_ = field_ == kFrom ? LastField() : field_ - 1;
        if (!Shown(field_)) --field_;
        break;
      case FormMove::kClick:
        Click();
        break;
      default:
        break;
    }
  }

  // Rows 1 to 3 map to From, To and Subject in the value columns, and to Private, Copies and
  // Receipt in the toggle columns. Row 5 covers four digits of the conference, and row 7 from the
  // value column on is the tagline. Other clicks, or clicks on a hidden field, keep field_.
  void Click() {
    int row = 0;
    int col = 0;
    if (!ClickInside(window_, row, col)) return;
    int field = -1;
    if (row >= 1 && row <= 3 && col >= kValueColumn && col < kValueColumn + qwk::kNameMax) field = row - 1;
    if (row >= 1 && row <= 3 && col >= kToggleColumn && col <= kToggleColumn + 2) field = kPrivate + row - 1;
    if (row == 5 && col >= kValueColumn && col <= kValueColumn + 3) field = kConference;
    if (row == 7 && col >= kValueColumn) field = kTagline;
    if (field >= 0 && Shown(field)) field_ = field;
    ui::WaitForMouseRelease();
  }

  // Nothing happens without a list or when the pick is cancelled; a picked tagline longer than
  // kTaglineMax is cut.
  void PickTagline() {
    reading::PickList* list = TaglineList();
    std::string chosen;
    if (list && list->Pick(TheComposeBuffer.Tagline, TaglinePlacement(), " Taglines ", chosen)) {
      TheComposeBuffer.Tagline = chosen.substr(0, kTaglineMax);
    }
  }

  // The checks of an accepting key; false sends the user back to the offending field.
  bool Accepted(platform::KeyCode code) {
    ComposeBuffer& buffer = TheComposeBuffer;
    // Values are trimmed first, so a value of only spaces counts as blank.
    if (ui::Trim(buffer.To).empty()) return Refuse("TO field cannot be blank", kTo);
    if (ui::Trim(buffer.Subject).empty()) return Refuse("SUBJECT field cannot be blank", kSubject);
    if (!OpenEndedConferences() && qwk::ConferenceIndex(buffer.Conference) < 0) {
      return Refuse("Invalid conference number~Press F2 for list of conferences", kConference);
    }
    // Shift-F10 accepts after the three checks, skipping the silicon copies window and the tagline
    // program.
    if (code != key::F(10)) return true;
    // Cancelling the silicon copies window keeps the form open on the current field.
    if (buffer.SiliconCopies && !SiliconCopiesWindow()) return false;
    if (ui::UpperCase(buffer.Tagline) == "JH") RunTaglineProgram();
    return true;
  }

  // Setting field_ makes the next pass of Loop edit the refused field.
  bool Refuse(const std::string& message, int field) {
    ui::ShowMessage(message, "");
    field_ = field;
    return false;
  }

  ui::PanelWindow window_;
  std::string title_;
  std::string prompt_;
  bool shiftF10Allowed_;
  int field_ = kTo;
};

}  // namespace

platform::KeyCode HeaderForm(const std::string& title, const std::string& prompt, bool shiftF10Allowed) {
  return Form(title, prompt, shiftF10Allowed).Run();
}

}  // namespace replies
