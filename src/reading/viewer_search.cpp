#include "reading/viewer_search.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "reading/colour_line.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpFindText = 10;

struct CaselessHash {
  size_t operator()(char ch) const { return static_cast<unsigned char>(ui::UpperChar(ch)); }
};
struct CaselessEqual {
  bool operator()(char a, char b) const { return ui::UpperChar(a) == ui::UpperChar(b); }
};
using CaselessSearcher =
    std::boyer_moore_horspool_searcher<std::string::const_iterator, CaselessHash, CaselessEqual>;

// More text than one screen row can show, colour codes and all.
constexpr size_t kLongestScreenLineBytes = 4096;

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// Where screen line `line` ends in the text: where the next screen line starts when it
// goes on with the same file line, else at the file line's end.
size_t ScreenLineEnd(const ViewText& text, const std::vector<LineStart>& index, int line) {
  const size_t pos = index[static_cast<size_t>(line)].position;
  if (static_cast<size_t>(line) + 1 < index.size()) {
    const std::string_view own(text.Contents().data() + pos,
                               index[static_cast<size_t>(line) + 1].position - pos);
    return pos + std::min(own.find_first_of("\r\n"), own.size());
  }
  // The last indexed screen line: what it shows, when its file line goes on unindexed.
  // Its file line may run on for megabytes, so only what one row can take is looked at.
  std::string_view rest = std::string_view(text.Contents()).substr(pos, kLongestScreenLineBytes);
  rest = rest.substr(0, std::min(rest.find_first_of("\r\n"), text.Size() - pos));
  return pos + std::min(RenderColourLine(rest, index[static_cast<size_t>(line)].attr, text.Columns()).next,
                        rest.size());
}

// The text a hit starting in screen line `line` can occupy: the line's own part, plus
// up to findLength - 1 characters of its file line after it.
std::string_view SearchSpan(const ViewText& text, const std::vector<LineStart>& index, int line,
                            size_t findLength) {
  const size_t pos = index[static_cast<size_t>(line)].position;
  size_t end = ScreenLineEnd(text, index, line);
  const size_t limit = std::min(text.Size(), end + findLength - 1);
  while (end < limit && !IsLineEnd(text.Contents()[end])) ++end;
  return std::string_view(text.Contents().data() + pos, end - pos);
}

// True once Esc has been pressed; other keys pressed meanwhile are dropped.
bool EscPressed() {
  if (!ui::KeyboardBound()) return false;
  platform::Keyboard& keyboard = ui::TheKeyboard();
  while (keyboard.Pending()) {
    const platform::InputEvent event = keyboard.Read(0);
    if (event.kind == platform::InputEvent::Kind::Key && event.key == key::kEsc) return true;
  }
  return false;
}

}  // namespace

int FindScreenLine(const ViewText& text, const std::vector<LineStart>& index,
                   const std::string& findText, int start, int step,
                   const std::function<bool()>& shouldStop) {
  if (findText.empty()) return -1;
  const CaselessSearcher searcher(findText.begin(), findText.end(), CaselessHash(),
                                  CaselessEqual());
  const int count = static_cast<int>(index.size());
  size_t sinceLastPoll = 0;
  for (int line = start; line >= 0 && line < count; line += step) {
    const std::string_view span = SearchSpan(text, index, line, findText.size());
    if (std::search(span.begin(), span.end(), searcher) != span.end()) return line;
    sinceLastPoll += span.size();
    if (sinceLastPoll >= kSearchPollBytes) {
      sinceLastPoll = 0;
      if (shouldStop && shouldStop()) return kSearchStopped;
    }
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
  const int found = FindScreenLine(text, index, findText, start, step, EscPressed);
  if (boxOpen) box.Close();
  if (found == -1) ui::ShowMessage("String not found", ui::kWarningTitle);
  return found;
}

}  // namespace reading
