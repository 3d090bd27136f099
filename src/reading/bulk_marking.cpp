/*
 * BulkMarking offers five choices whose menu order matches BulkMark. For To, From or Subject it
 * asks for a match text. It passes the trimmed, upper-cased text to ApplyBulkMark, which sets or
 * clears the Marked flag on each message of the conference.
 */
#include "reading/bulk_marking.h"

#include "qwk/conference_table.h"
#include "reading/dialog_window.h"
#include "ui/choice_menu.h"
#include "ui/entry_field.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpBulkMenu = 35;
constexpr int kHelpBulkMatch = 36;
constexpr int kMatchMax = 25;

// To and From must equal the upper-cased match exactly, so a stored field in mixed case never
// matches. Subject is upper-cased first and searched for the text, so "QWK" matches "re: qwk
// tools".
bool Matches(const qwk::MessageEntry& message, BulkMark how, const std::string& match) {
  switch (how) {
    case BulkMark::kAll: return true;
    case BulkMark::kTo: return !match.empty() && message.To == match;
    case BulkMark::kFrom: return !match.empty() && message.From == match;
    case BulkMark::kSubject: return !match.empty() && ui::UpperCase(message.Subject).find(match) != std::string::npos;
    case BulkMark::kClear: return false;
  }
  return false;
}

const char* MatchCaption(BulkMark how) {
  switch (how) {
    case BulkMark::kTo: return "Marking on matched To field";
    case BulkMark::kFrom: return "Marking on matched From field";
    // Only To, From and Subject reach the prompt, so the default caption serves Subject.
    default: return "Marking on string in Subject field";
  }
}

// The text to match; false on Esc.
bool AskMatch(BulkMark how, std::string& match) {
  ui::PanelWindow window;
  OpenDialogWindow(window, 7, 20, 7, 40, " Bulk Marking ",
                   {{3, ui::kEnterOkButton, key::kEnter},
                    {15, ui::kEscCancelButton, key::kEsc},
                    {29, ui::kF1HelpButton, key::kF1}});
  const ui::Attr attr = ui::TheSettings.colours.WINDOW;
  window.WriteText(1, 1, MatchCaption(how), attr);
  window.WriteText(3, 1, "Match:", attr);
  platform::KeyCode pressed = key::kNone;
  do {
    pressed = ui::EditString(window, 3, 8, match, kMatchMax, ui::kUpperCase, kHelpBulkMatch);
    // F10 acts as Enter. Any other key EditString returns goes back to editing.
    if (pressed == key::kF10) pressed = key::kEnter;
  } while (pressed != key::kEnter && pressed != key::kEsc);
  window.Close();
  return pressed == key::kEnter;
}

}  // namespace

void ApplyBulkMark(int conferenceIndex, BulkMark how, const std::string& match) {
  qwk::ConferenceEntry& conference = *qwk::ConferenceTable[conferenceIndex];
  for (int i = 0; i < conference.MessageCount; ++i) {
    qwk::MessageEntry& message = *conference.Messages[static_cast<size_t>(i)];
    if (how == BulkMark::kClear) {
      // Clearing removes only the Marked bit and keeps the other flags.
      message.Flags &= static_cast<uint16_t>(~qwk::kFlagMarked);
    } else if (Matches(message, how, match)) {
      // Messages that do not match keep whatever mark they already had, so marking adds to earlier
      // marks.
      message.Flags |= qwk::kFlagMarked;
    }
  }
}

void BulkMarking(int conferenceIndex) {
  int item = 0;
  if (!ui::ChoiceMenu(8, 25, " Bulk marking ",
                      "All messages in conference~To a particular user~From a particular user~Subject text~"
                      "Clear all marks in conference",
                      kHelpBulkMenu, item)) {
    return;
  }
  // The menu item index is cast straight to BulkMark, so the menu text order must stay All, To,
  // From, Subject, Clear.
  const auto how = static_cast<BulkMark>(item);
  std::string match;
  // Esc on the match prompt leaves every mark as it was.
  if (how != BulkMark::kAll && how != BulkMark::kClear && !AskMatch(how, match)) return;
  ApplyBulkMark(conferenceIndex, how, ui::UpperCase(ui::Trim(match)));
}

}  // namespace reading
