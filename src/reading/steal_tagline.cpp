#include "reading/steal_tagline.h"

#include <cctype>

#include "qwk/message_text.h"
#include "reading/dialog_window.h"
#include "reading/pick_lists.h"
#include "reading/tagline_scramble.h"
#include "ui/entry_field.h"
#include "ui/long_lines.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpStolenTagline = 39;
constexpr int kTaglineMax = 57;
constexpr size_t kMarkScanStart = 2;  // the third character

bool IsAlnum(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Where a program mark ends: a blank before something that is not "#", "*", "-", a digit
// or a letter; a digit before ":"; a "*" before a blank.
bool MarkEndsAt(const std::string& text, size_t at) {
  const char ch = text[at];
  const char next = text[at + 1];
  if (ch == ' ') return next != '#' && next != '*' && next != '-' && !IsAlnum(next);
  if (IsDigit(ch)) return next == ':';
  return ch == '*' && next == ' ';
}

// "---" alone, or followed by a blank and the name of the program that wrote the message
// ("--- SBBSecho 3.20"); a longer rule of dashes is not one.
bool IsTearLine(const std::string& line) {
  const std::string trimmed = ui::TrimRight(line);
  return trimmed.compare(0, 3, "---") == 0 && (trimmed.size() == 3 || trimmed[3] == ' ');
}

// The tagline cut to what a reply holds, at a word where it must be cut.
std::string FitTagline(const std::string& tagline) {
  if (tagline.size() <= static_cast<size_t>(kTaglineMax)) return tagline;
  return ui::WrapAtWords(tagline, kTaglineMax).front();
}

}  // namespace

std::string StripProgramMark(const std::string& tagline) {
  for (size_t at = kMarkScanStart; at + 1 < tagline.size(); ++at) {
    if (MarkEndsAt(tagline, at)) return ui::Trim(tagline.substr(at + 2));
  }
  return tagline;
}

std::string FindTagline(const std::string* lines, int count) {
  for (int i = count - 2; i >= 0; --i) {
    if (!IsTearLine(lines[i])) continue;
    std::string tagline = StripProgramMark(ui::TrimRight(lines[i + 1]));
    return FitTagline(IsScrambledTagline(tagline) ? UnscrambleTagline(tagline) : tagline);
  }
  return {};
}

void StealTagline() {
  const std::vector<std::string> lines = qwk::LoadedLinesInCp437();
  std::string tagline = FindTagline(lines.data(), static_cast<int>(lines.size()));
  ui::PanelWindow window;
  OpenDialogWindow(window, 9, 7, 5, 67, " Stolen Tagline ",
                   {{13, ui::kEnterOkButton, key::kEnter},
                    {26, ui::kEscCancelButton, key::kEsc},
                    {41, ui::kF1HelpButton, key::kF1}});
  window.WriteText(1, 1, "Tagline:", ui::TheSettings.colours.WINDOW);
  platform::KeyCode code = 0;
  do {
    code = ui::EditString(window, 1, 10, tagline, kTaglineMax, 0, kHelpStolenTagline);
    if (code == key::kF10) code = key::kEnter;
  } while (code != key::kEnter && code != key::kEsc);
  window.Close();
  tagline = ui::Trim(tagline);
  if (code == key::kEnter && !tagline.empty() && PickListsLoaded()) {
    ThePickList(PickListId::kTaglines).Add(tagline, true);
  }
}

}  // namespace reading
