/*
 * Edits one configuration item in the working copy of the settings, choosing the editor by the
 * item's kind, and draws item values and, on colour pages, the colour samples. Each editor keeps
 * the cursor in its item until a key it does not handle, then returns that key for the window to
 * act on. Text and drive values pass ValueProblem before they are kept. Colour items redraw their
 * sample after every change, and Alt-D replaces the whole colour set and redraws the page.
 */
#include "config/item_editor.h"

#include "config/colour_picker.h"
#include "config/colour_samples.h"
#include "config/config_parser.h"
#include "ui/choice_menu.h"
#include "ui/entry_field.h"
#include "ui/message_box.h"
#include "ui/path_field.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace config {

namespace {

namespace key = platform::key;
using platform::KeyCode;

constexpr KeyCode kF2 = key::F(2);
// The top bit of a text attribute; pressing B flips it so the colour blinks or stops blinking.
constexpr uint8_t kBlink = 0x80;
constexpr int kDefaultsRow = 8;
constexpr int kDefaultsCol = 20;
constexpr int kDefaultsHelp = 81;
constexpr int kColourNameWidth = 25;

// The item's place among the colours, which is the index the sample code uses for it.
int ColourIndex(const ConfigItem& item) { return item.number - kFirstColourItem; }

// The value is written in the colour it names, and the page's sample is repainted for the same
// colour index.
void ShowColour(const ItemContext& context, const ConfigItem& item) {
  context.window.WriteText(item.row, item.col, ItemValueText(context.work, item), ColourOf(context.work, item));
  RepaintColourSample(context.window, context.page, context.work.colours, ColourIndex(item));
}

KeyCode EditText(const ItemContext& context, const ConfigItem& item) {
  auto edit = [&](std::string& text) {
    return ui::EditScrollingString(context.window, item.row, item.col, text, item.width, item.maxLength,
                                   item.entryFlags, item.help);
  };
  std::string& value = TextOf(context.work, item);
  // A value the next start would refuse is not left in the field.
  for (;;) {
    // Path items are edited through EditAsPath, which is handed the same field editor to run.
    const KeyCode code = item.path ? ui::EditAsPath(value, edit) : edit(value);
    const std::string problem = ValueProblem(item.keyword, value);
    if (problem.empty() || ui::QuickExitRequested) return code;  // a quick exit saves nothing
    ui::ShowMessage(problem, ui::kErrorTitle);
  }
}

KeyCode EditChoiceItem(const ItemContext& context, const ConfigItem& item) {
  const int before = ChoiceIndex(context.work, item);
  int index = before;
  const KeyCode code = ui::EditChoice(context.window, item.row, item.col, item.choices, index, item.help);
  // An out-of-range value stays as it is until the user picks another word.
  if (index != before) SetChoiceIndex(context.work, item, index);
  return code;
}

KeyCode EditDrive(const ItemContext& context, const ConfigItem& item) {
  char& drive = context.work.SWAPDRIVE;
  context.window.WriteText(item.row, item.col, std::string(1, drive), ui::TheSettings.colours.EDIT);
  context.window.ShowCursorAt(item.row, item.col);
  const KeyCode code = ui::WaitKey(&context.window, ui::kShowMouse, item.help);
  // Only the low byte is a typed character; codes of 0x100 and above are special keys.
  const char typed = ui::UpperChar(static_cast<char>(code & 0xFF));
  // Special keys and anything other than a letter or a blank leave the drive unchanged and go back
  // to the window. A blank is allowed, for an empty drive. Example: typing c becomes C, is checked
  // and stored, and the key is still returned so the window moves on.
  if (code >= 0x100 || (typed != ' ' && (typed < 'A' || typed > 'Z'))) return code;
  const std::string problem = ValueProblem(item.keyword, std::string(1, typed));
  if (problem.empty()) {
    drive = typed;
  } else {
    ui::ShowMessage(problem, ui::kErrorTitle);
  }
  return code;
}

// Alt-D: every colour of the copy from the colour or the monochrome defaults.
void ChooseDefaultColours(const ItemContext& context) {
  // A colour screen starts the menu on Color, any other screen on Monochrome.
  int choice = ui::ManagedScreen().IsColour() ? 0 : 1;
  // A cancelled menu leaves the copy's colours as they were.
  if (!ui::ChoiceMenu(kDefaultsRow, kDefaultsCol, " Color Defaults ", "Color~Monochrome", kDefaultsHelp, choice)) {
    return;
  }
  ui::ColourSet defaults;
  ui::ApplyColourDefaults(defaults, choice == 0);
  context.work.colours = defaults;
  // Every colour may have changed, so all items and samples of the page are drawn again.
  ShowPageItems(context);
}

// A click that should open the picker: on the item's name or on its part of the sample.
bool ClickOpensPicker(const ItemContext& context, const ConfigItem& item) {
  const int row = ui::ClickRow;
  const int col = ui::ClickCol;
  // The name covers kColourNameWidth columns on the item's row, starting at its column; the sample
  // test compares the sample region's colour index with this item's.
  const bool onName = row == item.row && col >= item.col && col < item.col + kColourNameWidth;
  return onName || SampleColourAt(context.page, row, col) == ColourIndex(item);
}

KeyCode EditColour(const ItemContext& context, const ConfigItem& item) {
  uint8_t& value = ColourOf(context.work, item);
  for (;;) {
    // Redrawn on each pass, so a blink toggle or new defaults show at once.
    ShowColour(context, item);
    context.window.ShowCursorAt(item.row, item.col);
    const KeyCode code = ui::WaitKey(&context.window, ui::kShowMouse, item.help);
    const bool clicked = code == key::kMouseLeft && ClickOpensPicker(context, item);
    if (code == kF2 || code == ' ' || clicked) {
      // The picker starts only after the mouse button is up.
      if (clicked) ui::WaitForMouseRelease();
      // The picker gets a callback that redraws this item and its sample, so the page can follow
      // the value while it changes.
      ColourPicker(value, [&] { ShowColour(context, item); });
    } else if (code == 'B' || code == 'b') {
      value ^= kBlink;
    } else if (code == key::AltLetter('D')) {
      ChooseDefaultColours(context);
    } else {
      return code;
    }
  }
}

}  // namespace

void ShowItem(const ItemContext& context, const ConfigItem& item) {
  if (item.kind == ItemKind::kColour) {
    ShowColour(context, item);
    return;
  }
  // Non-colour values use the FIELD colour of the settings in force, not of the copy being edited.
  context.window.WriteText(item.row, item.col, ItemValueText(context.work, item), ui::TheSettings.colours.FIELD);
}

void ShowPageItems(const ItemContext& context) {
  DrawColourSample(context.window, context.page, context.work.colours);
  for (const ConfigItem& item : PageItems(context.page)) ShowItem(context, item);
}

KeyCode EditItem(const ItemContext& context, const ConfigItem& item) {
  switch (item.kind) {
    case ItemKind::kText: return EditText(context, item);
    case ItemKind::kYesNo: return ui::EditYesNo(context.window, item.row, item.col, FlagOf(context.work, item), item.help);
    case ItemKind::kChoice: return EditChoiceItem(context, item);
    case ItemKind::kDrive: return EditDrive(context, item);
    case ItemKind::kColour: return EditColour(context, item);
  }
  // A kind the switch does not name edits nothing and returns Esc.
  return key::kEsc;
}

}  // namespace config
