/*
 * Builds the tear line and the tagline line that end stored parts, and manages the tagline pick
 * list. TaglineChoice reads the list at its position, AdvanceTagline moves that position as
 * ENABLETAGS says, and RememberTagline adds typed taglines. When listInUse is set, it replaces the
 * loaded list for all of them.
 */
#include "replies/taglines.h"

#include <cstdlib>

#include "reading/pick_lists.h"
#include "replies/text_macros.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

reading::PickList* listInUse = nullptr;

// The identification text of a tagline the tagline program supplied.
std::string JhIdentificationText() {
  std::string text = IdentificationText();
  size_t dot = text.find('.');
  // Only the first dot is changed to the mark; a text without a dot comes back unchanged.
  if (dot != std::string::npos) text[dot] = kJhMark;
  return text;
}

}  // namespace

bool TaglinesOn() { return ui::TheSettings.ENABLETAGS != kTaglinesOff; }

std::string TearLine() { return ui::TheSettings.FIDOTAGS ? "" : "---"; }

std::string IdentificationText() {
  std::string text = " ? ORVO QWK Reader. ? ";
  const char marker = ui::TheSettings.FIDOTAGS ? kFidoTaglineMarker : kTaglineMarker;
  // Indexes 1 and size-2 are the two '?' placeholders in the text above.
  text[1] = marker;
  text[text.size() - 2] = marker;
  return text;
}

reading::PickList* TaglineList() {
  if (listInUse) return listInUse;
  return reading::PickListsLoaded() ? &reading::ThePickList(reading::PickListId::kTaglines) : nullptr;
}

void UseTaglineList(reading::PickList* list) { listInUse = list; }

std::string TaglineChoice() {
  reading::PickList* list = TaglineList();
  if (!TaglinesOn() || !list || list->Count() == 0) return "";
  int position = list->Position();
  // A position outside the list falls back to the first entry.
  if (position < 0 || position >= list->Count()) position = 0;
  return list->Entry(position).substr(0, kTaglineMax);
}

void AdvanceTagline() {
  reading::PickList* list = TaglineList();
  if (!list || list->Count() == 0) return;
  switch (ui::TheSettings.ENABLETAGS) {
    case kTaglinesSequential:
      // Sequential order wraps: with 5 entries, position 4 goes to 0. Off, sticky and any other
      // value leave the position as it is.
      list->SetPosition((list->Position() + 1) % list->Count());
      break;
    case kTaglinesRandom:
      // Any entry may come next, the current one included.
      list->SetPosition(std::rand() % list->Count());
      break;
    default:
      break;
  }
}

std::string TaglineLine(const ComposeBuffer& buffer) {
  return (buffer.TaglineFromJh ? JhIdentificationText() : IdentificationText()) + ExpandMacros(buffer.Tagline);
}

bool EndsInTagline(const std::vector<std::string>& lines) {
  // With FIDOTAGS the tear line is empty, so the line before the tagline must be empty too.
  if (lines.size() < 2 || lines[lines.size() - 2] != TearLine()) return false;
  const std::string& last = lines.back();
  return last.rfind(IdentificationText(), 0) == 0 || last.rfind(JhIdentificationText(), 0) == 0;
}

void RememberTagline(const ComposeBuffer& buffer) {
  reading::PickList* list = TaglineList();
  // Taglines from the tagline program and empty ones are never added.
  if (!list || buffer.TaglineFromJh || buffer.Tagline.empty()) return;
  list->Add(buffer.Tagline, true);
}

}  // namespace replies
