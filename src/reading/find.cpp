#include "reading/find.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

#include "qwk/conference_table.h"
#include "qwk/message_file.h"
#include "qwk/message_text.h"
#include "reading/dialog_window.h"
#include "reading/find_hit.h"
#include "reading/search_word.h"
#include "reading/status_note.h"
#include "reading/text_hits.h"
#include "reading/save_pick_list.h"
#include "ui/message_box.h"
#include "ui/entry_field.h"
#include "ui/pick_list_field.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

FindState TheFindState;

namespace {

namespace key = platform::key;

constexpr int kHelpFind = 38;
constexpr ui::PickListPlacement kFindListPlacement{6, 15, 12, 50};
constexpr int kBarWidth = 50;
constexpr size_t kShownNameMax = 16;
constexpr char kBarEmpty = '\xB0';
constexpr char kBarFull = '\xDB';
// The clock is looked at once every so many messages; the progress window is redrawn and
// the keyboard looked at when the interval has passed since the last time.
constexpr int kMessagesPerTick = 128;
constexpr std::chrono::milliseconds kProgressInterval{50};
constexpr const char* kWrappedNote = "Find reached the end and went on from the first message";

std::vector<SearchWord> searchWords;
// While a find runs through every conference: the messages whose text may hold a word.
const TextHits* textHits = nullptr;

// Replies live in memory, not in the file.
bool Filtered(bool isReply) { return !isReply && textHits != nullptr; }

// The text bytes of the message as LoadMessageText would read them; valid until the next
// read of the message file.
std::string_view MessageBytes(const qwk::MessageEntry& message, bool isReply) {
  size_t length = static_cast<size_t>(std::max(message.Blocks - 1, 0)) * qwk::kBlockSize;
  length = std::min(length, qwk::kMaxMessageText);
  if (isReply) {
    const std::string& text = static_cast<const qwk::ReplyEntry&>(message).Text;
    return std::string_view(text).substr(0, length);
  }
  const std::string_view view = qwk::ViewMessageBytes(message.TextOffset, length);
  if (!view.empty() || length == 0) return view;
  // Longer than the file window: read on its own.
  static std::string longText;
  qwk::ReadMessageBytes(message.TextOffset, length, longText);
  return longText;
}

// Where the word first stands in the decoded lines of a message, ignoring case.
bool FindInLines(const qwk::DecodedBody& body, const SearchWord& word, FindHitPlace& place) {
  for (size_t i = 0; i < body.lines.size(); ++i) {
    const std::string& line = body.lines[i];
    const size_t at = body.utf8 ? UpperCaseUtf8(line).find(word.utf8Upper) : FindWord(line, word);
    if (at != std::string::npos) {
      place = {HitField::kTextLine, static_cast<int>(i), at};
      return true;
    }
  }
  return false;
}

bool AskFindText(std::string& text) {
  ui::PanelWindow window;
  OpenDialogWindow(window, 8, 9, 5, 60, " Find ",
                   {{5, ui::kEnterOkButton, key::kEnter},
                    {17, ui::kEscCancelButton, key::kEsc},
                    {31, ui::kF1HelpButton, key::kF1},
                    {42, ui::kF2PicklistButton, key::F(2)}});
  window.WriteText(1, 1, "Find:", ui::TheSettings.colours.WINDOW);
  platform::KeyCode pressed = key::kNone;
  do {
    pressed = ui::EditWithPickList(window, 1, 7, text, kFindTextMax, ui::kUpperCase | ui::kReplace | ui::kKeepBlanks,
                                   kHelpFind, PickListOrEmpty(PickListId::kFind), kFindListPlacement, " Find ");
    if (pressed == key::kF10) pressed = key::kEnter;
  } while (pressed != key::kEnter && pressed != key::kEsc);
  window.Close();
  return pressed == key::kEnter;
}

// The search window: what is searched and how far the search has come.
class SearchWindow {
 public:
  void Open() {
    OpenDialogWindow(window_, 7, 9, 7, 60, "", {});
    window_.WriteText(1, 1, "Finding: " + TheFindState.text, Attr());
    window_.WriteText(5, 1, "% Done: " + std::string(kBarWidth, kBarEmpty), Attr());
    ui::FlushScreen();
    lastShown_ = std::chrono::steady_clock::now();
  }

  void ShowConference(int index) {
    const std::string name = index == qwk::kRepliesIndex    ? "Replies"
                             : index == qwk::kPersonalIndex ? "Personal"
                                                            : qwk::ConferenceTable[index]->Name;
    // The name has the room up to the message number.
    window_.WriteText(3, 1, "Conference: " + ui::PadRight(name.substr(0, kShownNameMax), kShownNameMax), Attr());
  }

  // Draws the progress now and then and looks for Esc; true when the user asked to abort.
  bool Tick(int position, int count, bool forward) {
    if (++examined_ % kMessagesPerTick != 0) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastShown_ < kProgressInterval) return false;
    lastShown_ = now;
    window_.WriteText(3, 30, "Message: " + ui::IntToStr(position, 3), Attr());
    const int done = static_cast<int>(static_cast<int64_t>(position) * kBarWidth / std::max(count, 1));
    std::string bar = forward ? std::string(static_cast<size_t>(done), kBarFull) + std::string(static_cast<size_t>(kBarWidth - done), kBarEmpty)
                              : std::string(static_cast<size_t>(done), kBarEmpty) + std::string(static_cast<size_t>(kBarWidth - done), kBarFull);
    window_.WriteText(5, 9, bar, Attr());
    ui::FlushScreen();
    if (!ui::KeyboardBound() || !ui::TheKeyboard().Pending()) return false;
    return ui::WaitKey(&window_, 0, 0) == key::kEsc && ui::AskYesNo("Do you want to abort the find?", "");
  }

  void Close() { window_.Close(); }

 private:
  static ui::Attr Attr() { return ui::TheSettings.colours.WINDOW; }

  ui::PanelWindow window_;
  int examined_ = 0;
  std::chrono::steady_clock::time_point lastShown_;
};

int MessageCount(int index) { return qwk::ConferenceTable[index]->MessageCount; }

bool InTable(int index) { return index >= qwk::kRepliesIndex && index <= qwk::LastConference; }

}  // namespace

void SetFindText(const std::string& text) {
  TheFindState.text = ui::UpperCase(text);
  TheFindState.words.clear();
  searchWords.clear();
  size_t from = 0;
  while (TheFindState.words.size() < kMaxSearchWords && from <= TheFindState.text.size()) {
    size_t end = TheFindState.text.find(';', from);
    if (end == std::string::npos) end = TheFindState.text.size();
    const std::string word = ui::Trim(std::string_view(TheFindState.text).substr(from, end - from));
    if (!word.empty()) {
      TheFindState.words.push_back(word);
      searchWords.push_back(MakeSearchWord(word));
    }
    from = end + 1;
  }
}

bool MessageTest(const qwk::MessageEntry& message, bool isReply) {
  if (Filtered(isReply) && !textHits->MayHoldAnywhere(message)) {
    FindHit = {};
    return false;
  }
  std::string_view text;
  bool textRead = false;
  qwk::DecodedBody body;
  bool decoded = false;
  const bool textMayHold = !Filtered(isReply) || textHits->MayHoldInText(message);
  for (const SearchWord& word : searchWords) {
    if (FindWord(message.From, word) != std::string_view::npos) {
      FindHit = {HitField::kFrom, 0};
      return true;
    }
    if (FindWord(message.To, word) != std::string_view::npos) {
      FindHit = {HitField::kTo, 0};
      return true;
    }
    if (FindWord(message.Subject, word) != std::string_view::npos) {
      FindHit = {HitField::kSubject, 0};
      return true;
    }
    if (!textMayHold) continue;
    if (!textRead) {
      text = MessageBytes(message, isReply);
      textRead = true;
    }
    // An ASCII word stands in the text only where its bytes stand in the message's.
    if (word.ascii && FindWord(text, word) == std::string_view::npos) continue;
    if (!decoded) {
      // Decoded as shown: the header lines at its top are not counted.
      body = qwk::DecodeEntryText(message, isReply, text);
      decoded = true;
    }
    if (FindInLines(body, word, FindHit)) return true;
  }
  FindHit = {};
  return false;
}

bool SearchMessages(int start, bool forward, bool wrap) {
  FindState& state = TheFindState;
  const int step = forward ? 1 : -1;
  int index = state.searchConference;
  if (forward) index = std::max(index, static_cast<int>(qwk::kRepliesIndex));
  if (!forward) index = std::min(index, static_cast<int>(qwk::LastConference));
  int position = start + step;
  SearchWindow window;
  window.Open();
  // Through every conference the lists visit messages all over the file: one read of it
  // in file order first tells which texts need reading at all.
  TextHits hits;
  if (state.allConferences) {
    hits.Collect(searchWords);
    textHits = &hits;
  }
  bool found = false;
  bool aborted = false;
  bool wrapped = false;
  while (InTable(index)) {
    window.ShowConference(index);
    // After the wrap the search ends with the message it started from.
    const int count = wrapped ? std::min(start + 1, MessageCount(index)) : MessageCount(index);
    for (; position >= 0 && position < count; position += step) {
      found = MessageTest(*qwk::ConferenceTable[index]->Messages[static_cast<size_t>(position)], index == qwk::kRepliesIndex);
      if (found) break;
      aborted = window.Tick(position, count, forward);
      if (aborted) break;
    }
    if (found || aborted) break;
    if (wrap && !wrapped && start >= 0) {
      wrapped = true;
      position = 0;
      continue;
    }
    if (!state.allConferences) break;
    index += step;
    if (InTable(index)) position = forward ? 0 : MessageCount(index) - 1;
  }
  textHits = nullptr;
  state.searchConference = index;
  if (found) {
    qwk::CurrentConference = static_cast<int16_t>(index);
    qwk::CurrentPosition[index] = static_cast<uint16_t>(position);
    ShownMessageIdentity = MessageIdentity(index, position);
    if (wrapped) SetStatusNote(kWrappedNote);
  } else if (!aborted) {
    ui::ShowMessage("String not found", "");
  }
  window.Close();
  return found;
}

bool FindText(bool allConferences) {
  std::string text = TheFindState.text;
  if (!AskFindText(text)) return false;
  SetFindText(text);
  TheFindState.allConferences = allConferences;
  if (allConferences) {
    TheFindState.searchConference = qwk::kRepliesIndex;
    return SearchMessages(-1, true);
  }
  // From the message shown on, and round to it.
  TheFindState.searchConference = qwk::CurrentConference;
  return SearchMessages(qwk::CurrentPosition[qwk::CurrentConference], true, true);
}

bool FindAgain(bool forward) {
  FindState& state = TheFindState;
  if (state.text.empty()) return false;
  // A search that ran off either end of the table goes on from the message shown.
  if (!InTable(state.searchConference)) state.searchConference = qwk::CurrentConference;
  return SearchMessages(qwk::CurrentPosition[state.searchConference], forward);
}

}  // namespace reading
