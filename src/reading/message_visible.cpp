/*
 * Decides whether a walk through a conference shows a message, by its read state and READAGAIN and
 * by the twit pick list.
 */
#include "reading/message_visible.h"

#include "reading/pick_lists.h"
#include "ui/settings.h"

namespace reading {

namespace {

bool Twit(const qwk::MessageEntry& message) {
  // With no pick lists loaded or an empty twit list, nothing is hidden.
  if (!PickListsLoaded()) return false;
  const PickList& twits = ThePickList(PickListId::kTwits);
  if (twits.Count() == 0) return false;
  return twits.Contains(message.From) || twits.Contains(message.To) ||
         twits.Contains("F:" + message.From) || twits.Contains("T:" + message.To) ||
         twits.PrefixMatch("S:", message.Subject);
}

}  // namespace

bool MessageVisible(const qwk::MessageEntry& message, bool ignoreRead) {
  if (!ignoreRead && !ui::TheSettings.READAGAIN && message.IsRead()) return false;
  return !Twit(message);
}

}  // namespace reading
