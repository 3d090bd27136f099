/*
 * Wraps the ui entry editors for reply dialogs. EditTextField chooses a plain, scrolling or
 * pick-list editor from its arguments. EditConferenceField edits a conference number bounded by
 * the conference table, then on F2 hands it to the reply services' conference picker.
 */
#include "replies/form_fields.h"

#include "qwk/conference_table.h"
#include "replies/conference_names.h"
#include "replies/reply_services.h"
#include "ui/entry_field.h"

namespace replies {

ui::PickListSource* LoadedPickList(reading::PickListId id) {
  return reading::PickListsLoaded() ? &reading::ThePickList(id) : nullptr;
}

platform::KeyCode EditTextField(ui::Window& window, int row, int col, std::string& text, int maxLen, int flags,
                                int helpTopic, const PickListChoice& pick, int width) {
  if (!pick.list) {
    // Without a pick list, a positive width selects the sideways-scrolling editor; with a list,
    // width is passed on to it.
    if (width > 0) return ui::EditScrollingString(window, row, col, text, width, maxLen, flags, helpTopic);
    return ui::EditString(window, row, col, text, maxLen, flags, helpTopic);
  }
  return ui::EditWithPickList(window, row, col, text, maxLen, flags, helpTopic, *pick.list, pick.placement,
                              pick.title, width);
}

namespace {

void PickConference(int16_t& conference, int16_t fallback) {
  if (OpenEndedConferences() || !TheReplyServices.PickConference) return;
  // A number no conference has opens the list on fallback; the field changes only when the picker
  // reports a choice.
  int16_t picked = qwk::ConferenceIndex(conference) >= 0 ? conference : fallback;
  if (TheReplyServices.PickConference(picked)) conference = picked;
}

}  // namespace

platform::KeyCode EditConferenceField(ui::Window& window, int row, int col, int16_t& conference, int16_t fallback,
                                      int helpTopic) {
  constexpr int kDigits = 5;
  // An open-ended table lets any number up to 32767 through.
  const int highest = OpenEndedConferences() ? INT16_MAX : qwk::HighestConferenceNumber();
  // A negative stored number starts the editor at 0.
  uint16_t value = static_cast<uint16_t>(conference < 0 ? 0 : conference);
  platform::KeyCode code =
      ui::EditNumber(window, row, col, value, 0, static_cast<uint16_t>(highest), kDigits, helpTopic);
  conference = static_cast<int16_t>(value);
  if (code == platform::key::F(2)) PickConference(conference, fallback);
  return code;
}

}  // namespace replies
