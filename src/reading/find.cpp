#include "reading/find.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string_view>

#include "qwk/conference_table.h"
#include "qwk/message_file.h"
#include "qwk/message_text.h"
#include "reading/dialog_window.h"
#include "reading/find_hit.h"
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
// The progress window is redrawn and the keyboard looked at once every so many messages.
constexpr int kMessagesPerTick = 128;

// a-z upper-cased, as ui::UpperChar does, looked up so that the search loop stays tight.
constexpr std::array<unsigned char, 256> kFold = [] {
  std::array<unsigned char, 256> table{};
  for (int ch = 0; ch < 256; ++ch) table[static_cast<size_t>(ch)] = static_cast<unsigned char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  return table;
}();

unsigned char Fold(char ch) { return kFold[static_cast<unsigned char>(ch)]; }

// How rarely a character stands in message text: letters by their frequency in English,
// the blank as the commonest, anything else in between.
int Rarity(char upper) {
  constexpr std::string_view kByFrequency = "ETAOINSHRDLCUMWFGYPBVKJXQZ";
  if (upper == ' ') return 0;
  const size_t rank = kByFrequency.find(upper);
  return rank == std::string_view::npos ? 12 : static_cast<int>(rank) + 1;
}

// A word to search for without regard to case: the text is scanned for its rarest
// character in either case, and only there compared whole.
struct SearchWord {
  std::string upper;
  size_t anchor = 0;  // index of the rarest character
  char anchorUpper = 0;
  char anchorLower = 0;
};
std::vector<SearchWord> searchWords;

SearchWord MakeSearchWord(const std::string& word) {
  SearchWord made;
  made.upper = ui::UpperCase(word);
  for (size_t i = 1; i < made.upper.size(); ++i) {
    if (Rarity(made.upper[i]) > Rarity(made.upper[made.anchor])) made.anchor = i;
  }
  made.anchorUpper = made.upper[made.anchor];
  made.anchorLower = made.anchorUpper >= 'A' && made.anchorUpper <= 'Z' ? static_cast<char>(made.anchorUpper - 'A' + 'a')
                                                                        : made.anchorUpper;
  return made;
}

bool MatchesAt(const char* text, const std::string& upper) {
  for (size_t i = 0; i < upper.size(); ++i) {
    if (Fold(text[i]) != static_cast<unsigned char>(upper[i])) return false;
  }
  return true;
}

// Where the anchor character of word may stand in [from, end), either case: the first such
// place, or end.
const char* NextAnchor(const char* from, const char* end, const SearchWord& word) {
#if defined(__SSE2__)
  // Setting bit 0x20 folds a letter's two cases together; other characters that fold onto
  // the anchor this way are weeded out by the whole-word comparison.
  const __m128i folded = _mm_set1_epi8(static_cast<char>(word.anchorLower | 0x20));
  const __m128i caseBit = _mm_set1_epi8(0x20);
  for (; end - from >= 16; from += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(chunk, caseBit), folded));
    if (hits != 0) return from + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  for (; from < end; ++from) {
    if (*from == word.anchorUpper || *from == word.anchorLower) return from;
  }
  return end;
}

// Where the word occurs in text, ignoring case; npos when it does not.
size_t FindWord(std::string_view text, const SearchWord& word) {
  const size_t length = word.upper.size();
  if (length == 0 || text.size() < length) return std::string_view::npos;
  const char* begin = text.data();
  // The anchor can stand from begin + anchor up to the last place the word still fits.
  const char* end = begin + (text.size() - length) + word.anchor + 1;
  for (const char* at = NextAnchor(begin + word.anchor, end, word); at < end; at = NextAnchor(at + 1, end, word)) {
    if (MatchesAt(at - word.anchor, word.upper)) return static_cast<size_t>(at - word.anchor - begin);
  }
  return std::string_view::npos;
}

// The text bytes of the message as LoadMessageText would read them; valid until the next
// read of the message file.
std::string_view MessageBytes(const qwk::MessageEntry& message, bool isReply) {
  size_t length = static_cast<size_t>(std::max(message.Blocks - 1, 0)) * qwk::kBlockSize;
  length = std::min(length, qwk::kMaxMessageText);
  if (isReply) {
    const std::string& text = static_cast<const qwk::ReplyEntry&>(message).Text;
    return std::string_view(text).substr(0, length);
  }
  return qwk::ViewMessageBytes(message.TextOffset, length);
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
  std::string_view text;
  bool textRead = false;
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
    if (!textRead) {
      text = MessageBytes(message, isReply);
      textRead = true;
    }
    const size_t at = FindWord(text, word);
    if (at != std::string_view::npos) {
      FindHit = {HitField::kTextLine, static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), qwk::kLineEnd))};
      return true;
    }
  }
  FindHit = {};
  return false;
}

bool SearchMessages(int start, bool forward) {
  FindState& state = TheFindState;
  const int step = forward ? 1 : -1;
  int index = state.searchConference;
  if (forward) index = std::max(index, static_cast<int>(qwk::kRepliesIndex));
  if (!forward) index = std::min(index, static_cast<int>(qwk::LastConference));
  int position = start + step;
  SearchWindow window;
  window.Open();
  bool found = false;
  bool aborted = false;
  while (InTable(index)) {
    window.ShowConference(index);
    const int count = MessageCount(index);
    for (; position >= 0 && position < count; position += step) {
      found = MessageTest(*qwk::ConferenceTable[index]->Messages[static_cast<size_t>(position)], index == qwk::kRepliesIndex);
      if (found) break;
      aborted = window.Tick(position, count, forward);
      if (aborted) break;
    }
    if (found || aborted || !state.allConferences) break;
    index += step;
    if (InTable(index)) position = forward ? 0 : MessageCount(index) - 1;
  }
  state.searchConference = index;
  if (found) {
    qwk::CurrentConference = static_cast<int16_t>(index);
    qwk::CurrentPosition[index] = static_cast<uint16_t>(position);
    ShownMessageIdentity = MessageIdentity(*qwk::ConferenceTable[index]->Messages[static_cast<size_t>(position)]);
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
  TheFindState.searchConference = allConferences ? qwk::kRepliesIndex : qwk::CurrentConference;
  return SearchMessages(-1, true);
}

bool FindAgain(bool forward) {
  const FindState& state = TheFindState;
  if (state.text.empty()) return false;
  const int start = InTable(state.searchConference) ? qwk::CurrentPosition[state.searchConference] : 0;
  return SearchMessages(start, forward);
}

}  // namespace reading
