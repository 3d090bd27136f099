/*
 * Lists the packet's conferences in a ColumnListWindow and runs its key loop. ConferenceList keeps
 * the table index of each shown item, lays the lines out with ConferenceColumnsFor and
 * ConferenceItemText into an ItemList, and maps the highlighted item back to a table index. Fill
 * must run before Open, since Open finds the item to highlight in the indexes Fill built.
 * ConferenceWindow reads keys until a choice or Esc; read-mode letters go to ReadModeCommand, and
 * the Enter helpers set qwk::CurrentConference and its position. SortConferences reorders the
 * shared conference table in place.
 */
#include "reading/conference_window.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "config/config_writer.h"
#include "qwk/conference_table.h"
#include "qwk/reply_store.h"
#include "reading/column_list_window.h"
#include "reading/conference_moves.h"
#include "reading/dialog_window.h"
#include "reading/find.h"
#include "reading/item_list.h"
#include "reading/message_index.h"
#include "reading/read_state.h"
#include "reading/reply_hooks.h"
#include "ui/choice_menu.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpConferences = 18;
constexpr int kHelpConferenceSort = 19;
constexpr int kHelpResetPointer = 20;
constexpr int kNextButtonRow = 3;
constexpr int kNextButtonCol = 64;
// Put in the last cell of the number field: this one when the conference has personal messages,
// else kMessagesMarker when it has any messages.
constexpr char kPersonalMarker = 0x04;
constexpr char kMessagesMarker = 0x07;
// An item: number and marker, the name with a blank after it, the counts.
constexpr int kNumberWidth = 6;
constexpr int kNameWidthMax = 41;  // a longer name takes a column of its own

// The orders SortConferences takes; ConferenceSortMenu adds 1 to its zero-based menu item to get
// them.
enum ConferenceOrder { kByNumber = 1, kByName = 2, kByTotal = 3 };

int Sign(int value) { return (value > 0) - (value < 0); }

// Negative when a sorts first. The chosen key decides and ties fall back to the conference number;
// by total, b is compared with a so that the busiest comes first.
int CompareConferences(const qwk::ConferenceEntry& a, const qwk::ConferenceEntry& b, int order) {
  const int byNumber = Sign(a.Number - b.Number);
  int byKey = 0;
  if (order == kByName) byKey = ui::CompareText(a.Name, b.Name);
  if (order == kByTotal) byKey = Sign(b.MessageCount - a.MessageCount);
  return byKey != 0 ? byKey : byNumber;
}

bool HasMessages(int index) { return qwk::ConferenceTable[index]->MessageCount > 0; }

// Replies is never counted as unread, so in read mode Tab never stops on it.
bool HasUnread(int index) { return index != qwk::kRepliesIndex && HasMessages(index) && UnreadCount(index) > 0; }

int Digits(int value) { return static_cast<int>(std::to_string(value).size()); }

// The conference numbers that stored replies are written to.
std::set<int> ConferencesWithReplies() {
  // A set, so that many replies to one conference give its number once.
  std::set<int> numbers;
  for (int i = 0; i < qwk::ReplyCount(); ++i) numbers.insert(qwk::ReplyAt(i).ConfNumber);
  return numbers;
}

// The list window is eight columns narrower than the screen; Open places it at column 7.
int ConferenceWindowWidth() { return ui::ScreenColumns() - 8; }

// Read mode lists Replies and Personal first, then the real conferences in table order:
// all of them, or (unless SHOWEMPTY) those with messages or replies.
class ConferenceList {
 public:
  // list_ keeps a reference to items_, which works because items_ is declared, and so built,
  // before list_.
  explicit ConferenceList(bool readMode)
      : readMode_(readMode), items_(qwk::LastConference + 4), list_(items_) {}

  // Rebuilds in order the shown table indexes, the column layout of just those conferences, and
  // every item line; RefreshCounts and a screen resize both call it.
  void Fill() {
    indexes_.clear();
    // Pick mode lists every real conference; read mode hides empty ones unless SHOWEMPTY is set.
    const bool all = !readMode_ || ui::TheSettings.SHOWEMPTY;
    // Replied numbers are only needed to filter, so they are not gathered when everything is
    // shown.
    const std::set<int> replied = all ? std::set<int>() : ConferencesWithReplies();
    for (int index = FirstIndex(); index <= qwk::LastConference; ++index) {
      const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
      // index >= 0 keeps Replies and Personal even when empty; a real conference is hidden only
      // with no messages and no stored reply to its number.
      if (index >= 0 && !all && !HasMessages(index) && replied.count(conference.Number) == 0) continue;
      indexes_.push_back(index);
    }
    columns_ = ConferenceColumnsFor(indexes_, ConferenceWindowWidth());
    items_.Clear();
    for (int index : indexes_) items_.Add(true, TabStop(index), 0, ConferenceItemText(index, columns_));
  }

  // Runs after every key in read mode; item 0 is Replies there, since Fill starts at kRepliesIndex
  // and never skips a negative index.
  void RefreshReplies() {
    if (!readMode_) return;
    std::string line = ConferenceItemText(qwk::kRepliesIndex, columns_);
    // A count of more digits than the column was laid out for widens the columns.
    if (line.size() != items_.Text(0).size()) return Rebuilt(qwk::kRepliesIndex);
    items_.Replace(0, true, TabStop(qwk::kRepliesIndex), 0, std::move(line));
    list_.Draw();
  }

  // Tab and Shift-Tab: the next conference with unread messages, from the other end after
  // the last; says so when no conference has any.
  void StepToUnread(int step) {
    // StepToMarked fails when no other item is a Tab stop, but the highlighted conference may
    // itself be the only one with unread messages, which still counts as found.
    if (list_.StepToMarked(step, true) || HasUnread(Highlighted())) {
      list_.Draw();
      PointAtHighlighted();
      return;
    }
    ui::ShowMessage("No conference has unread messages", "");
  }

  void Open(int highlightedIndex) {
    const auto place = [this] {
      // The height fits the item count, from 1 up to six rows fewer than the screen;
      // FollowScreenSize calls this again after a resize.
      return ui::Placement{3, 7, std::max(1, std::min(ui::ScreenRows() - 6, items_.Count())), ConferenceWindowWidth()};
    };
    const ui::Placement at = place();
    // ItemOf searches the indexes Fill built, so Fill must have run first.
    if (!list_.Open(at.row, at.col, at.height, at.width, SettingsListColours(), ui::kDoubleFrame, " Conferences ",
                    ItemOf(highlightedIndex))) {
      ui::FatalError(ui::kNoWindowMemory);
      return;
    }
    // The names are laid out for the width again.
    list_.FollowScreenSize(place, [this] { Fill(); });
    PointAtHighlighted();
  }

  // The counts again after the read state changed; the items and columns stay in place.
  void RefreshCounts() {
    Fill();
    list_.Draw();
  }

  // Lists again after a sort or a change of what is shown, highlighting highlightedIndex.
  void Rebuilt(int highlightedIndex) {
    // Closed first because the item count and the longest line change, and ColumnListWindow::Open
    // sizes the window and its columns from them.
    list_.Close();
    Fill();
    Open(highlightedIndex);
  }

  // Items run down, then right: with a window 10 rows high, the 23rd shown item (shown 23) is row
  // 3 of column 2, so the mouse goes to column 2 * ColumnWidth.
  void PointAtHighlighted() {
    const int height = list_.Panel().Height();
    const int shown = list_.Highlighted() - list_.First();
    list_.Panel().PlaceMouse(shown % height, shown / height * list_.ColumnWidth());
  }

  int Highlighted() const {
    const size_t item = static_cast<size_t>(list_.Highlighted());
    // An empty list gives FirstIndex: -2 (Replies) in read mode, 0 in pick mode.
    return item < indexes_.size() ? indexes_[item] : FirstIndex();
  }
  ColumnListWindow& List() { return list_; }
  void Close() { list_.Close(); }

 private:
  int FirstIndex() const { return readMode_ ? qwk::kRepliesIndex : 0; }

  // The item of a table index; a hidden conference gives the next one shown.
  int ItemOf(int index) const {
    // indexes_ ascends, so lower_bound finds the first shown index at or after it; past every
    // shown index the last item is taken, or 0 for an empty list.
    const auto at = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    if (at == indexes_.end()) return std::max(0, static_cast<int>(indexes_.size()) - 1);
    return static_cast<int>(at - indexes_.begin());
  }

  // Read mode: Tab stops at conferences with unread messages; pick mode: with messages.
  bool TabStop(int index) const { return readMode_ ? HasUnread(index) : HasMessages(index); }

  bool readMode_;
  std::vector<int> indexes_;  // table index of each item, ascending
  // The layout of the last Fill, which RefreshReplies reuses so the Replies line keeps the other
  // lines' widths.
  ConferenceColumns columns_;
  ItemList items_;
  ColumnListWindow list_;
};

// Enter in read mode; true when the window closes with the conference entered.
bool EnterConference(int index, int returnTo) {
  // An empty conference cannot be entered; the window stays open.
  if (!HasMessages(index)) return false;
  // The current conference changes here, before the reread question, whatever the answer.
  qwk::CurrentConference = static_cast<int16_t>(index);
  const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
  // Only the first MessageCount entries are counted as messages.
  const bool allRead = std::all_of(conference.Messages.begin(), conference.Messages.begin() + conference.MessageCount,
                                   [](const qwk::MessageEntry* message) { return message->IsRead(); });
  // With READAGAIN set, a fully read conference is entered without asking.
  if (!ui::TheSettings.READAGAIN && allRead &&
      !ui::AskYesNo("Reread messages in this conference?", "")) {
    return false;
  }
  // The conference PreviousConference offers is passed as returnTo, so choosing it enters at its
  // last visible message; any other is entered from its stored position.
  qwk::CurrentPosition[index] = static_cast<uint16_t>(EntryPosition(index, index == returnTo));
  PointAtNextButton();
  return true;
}

// `-` and G: the conference at its last message, read or not.
bool EnterAtLastMessage(int index) {
  if (!HasMessages(index)) return false;
  qwk::CurrentConference = static_cast<int16_t>(index);
  // LastVisiblePosition ignores the read state, so read messages count too.
  qwk::CurrentPosition[index] = static_cast<uint16_t>(LastVisiblePosition(index));
  PointAtNextButton();
  return true;
}

bool EnterThroughIndex(int index) {
  // When the message index returns false, the conference window stays open.
  if (!HasMessages(index) || !MessageIndex(index)) return false;
  qwk::CurrentConference = static_cast<int16_t>(index);
  PointAtNextButton();
  return true;
}

void AskDoorCommand(int index, const char* question, const char* command) {
  // Negative indexes are Replies and Personal, which get no door command.
  if (index >= 0 && ui::AskYesNo(question, "")) SendDoorCommand(index, command);
}

bool ConferenceSortMenu() {
  int item = 0;
  // item is zero-based; Esc leaves the order as it is and returns false, so nothing is rebuilt.
  if (!ui::ChoiceMenu(15, 30, " Conference sort ", "Number~Name~Total msgs", kHelpConferenceSort, item)) {
    return false;
  }
  SortConferences(item + 1);
  return true;
}

enum class Outcome { kStay, kChosen, kLeft };

// A command key of read mode.
Outcome ReadModeCommand(ConferenceList& list, platform::KeyCode code) {
  const int index = list.Highlighted();
  // Only codes below 0x100 are uppercased, so 'g' and 'G' act alike while extended keys pass
  // through unchanged.
  const platform::KeyCode letter = code < 0x100 ? static_cast<platform::KeyCode>(std::toupper(code)) : code;
  bool chosen = false;
  switch (letter) {
    case '-':
    case 'G': chosen = EnterAtLastMessage(index); break;
    case 'A': AskDoorCommand(index, "Do you want to add this conference?", "ADD"); break;
    case 'C':
      if (CatchUp(index)) list.RefreshCounts();
      break;
    case 'D': AskDoorCommand(index, "Do you want to drop this conference?", "DROP"); break;
    case 'E':
      // NewMessage takes the conference number, not the table index.
      if (index >= 0) NewMessage(qwk::ConferenceTable[index]->Number);
      break;
    case 'F':
    case '/': chosen = FindText(true); break;
    case 'N': chosen = FindAgain(true); break;
    case 'I':
    case key::kIns:
      chosen = EnterThroughIndex(index);
      if (!chosen) list.RefreshCounts();  // U there marks messages unread
      break;
    case 'H':
      ui::TheSettings.SHOWEMPTY = !ui::TheSettings.SHOWEMPTY;
      config::WriteConfiguration();
      // Rebuilt keeps the highlight on index, or on the next shown conference when H has just
      // hidden it.
      list.Rebuilt(index);
      break;
    case 'O':
      // After a sort a table index names another conference, so the highlight goes to the first
      // real conference (table index 0).
      if (ConferenceSortMenu()) list.Rebuilt(0);
      break;
    case 'R':
      if (index >= 0) ResetPointer(index);
      break;
    case key::kTab:
    case key::kWaitKeyTab: list.StepToUnread(1); break;
    case key::kShiftTab: list.StepToUnread(-1); break;
    default:
      // Any other key, such as cursor movement, goes to the list.
      list.List().HandleKey(code);
      break;
  }
  // This never yields kLeft; only Esc in the caller's loop leaves.
  return chosen ? Outcome::kChosen : Outcome::kStay;
}

}  // namespace

std::string ConferenceName(int index) {
  if (index == qwk::kRepliesIndex) return "Replies";
  if (index == qwk::kPersonalIndex) return "Personal";
  return qwk::ConferenceTable[index]->Name;
}

// E.g. longest name 20, window 72, counts 7: wanted = 21, columns = 72 / 34 = 2, width = 72 / 2 -
// 6 - 7 = 23. A 5-character name is raised to 10, giving three columns of width 11.
int ConferenceNameWidth(size_t longestName, int windowWidth, int countWidth) {
  const size_t wanted = std::clamp<size_t>(longestName, kTodaysNameWidth - 1, kNameWidthMax - 1) + 1;
  const int columns = std::max(1, windowWidth / (kNumberWidth + static_cast<int>(wanted) + countWidth));
  return std::max(kTodaysNameWidth, windowWidth / columns - kNumberWidth - countWidth);
}

ConferenceColumns ConferenceColumnsFor(const std::vector<int>& indexes, int windowWidth) {
  ConferenceColumns columns;
  size_t longest = 0;
  int mostMessages = 0;
  for (int index : indexes) {
    const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
    longest = std::max(longest, ConferenceName(index).size());
    mostMessages = std::max<int>(mostMessages, conference.MessageCount);
    // Such a number fills its field: no blank before it parts it from the counts.
    if (index >= 0 && ui::IntToStr(conference.Number, 4)[0] != ' ') columns.blankAfter = true;
  }
  // E.g. a largest total of 345 gives 3 digits and a count width of max(7, 7) = 7; 12345 gives 5
  // digits and 11, plus 1 when blankAfter.
  columns.totalDigits = Digits(mostMessages);
  columns.count = std::max(kTodaysCountWidth, 2 * columns.totalDigits + 1 + (columns.blankAfter ? 1 : 0));
  // The name width is computed after the count width, since it takes what the counts leave.
  columns.name = ConferenceNameWidth(longest, windowWidth, columns.count);
  return columns;
}

std::string ConferenceItemText(int index, const ConferenceColumns& columns) {
  const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
  const bool pseudo = index < 0;
  // Replies and Personal get a blank number field, only their marker.
  std::string line = pseudo ? std::string(kNumberWidth, ' ') : ui::PadRight(ui::IntToStr(conference.Number, 4), kNumberWidth);
  if (conference.PersonalCount > 0) {
    line[kNumberWidth - 1] = kPersonalMarker;
  } else if (conference.MessageCount > 0) {
    line[kNumberWidth - 1] = kMessagesMarker;
  }
  const size_t room = static_cast<size_t>(columns.name);
  // The name is cut to one less than its room, so at least one blank always follows it; a
  // 30-character name in a room of 11 shows its first 10.
  line += ui::PadRight(ConferenceName(index).substr(0, room - 1), room);
  std::string counts;
  if (conference.MessageCount > 0) {
    // The total is padded on the right to totalDigits: with up to 3 digits, "12/5  " and " 1/345"
    // right-aligned put the slashes in the same column.
    const std::string total = ui::PadRight(std::to_string(conference.MessageCount), static_cast<size_t>(columns.totalDigits));
    // Replies shows its total only, without an unread count.
    counts = index == qwk::kRepliesIndex ? total : std::to_string(UnreadCount(index)) + "/" + total;
  }
  const int blank = columns.blankAfter ? 1 : 0;
  // The blank after the counts comes out of the count width, so each line is as wide as every
  // other one.
  line += ui::PadLeft(counts, columns.count - blank);
  return line + std::string(static_cast<size_t>(blank), ' ');
}

bool ConferenceWindow(bool readMode, int returnTo, int16_t& current) {
  // Pick mode with no real conference returns false at once: there is nothing to pick.
  if (!readMode && qwk::LastConference < 0) return false;
  ConferenceList list(readMode);
  list.Fill();
  // current is clamped into the indexes the mode can show before the item is looked up.
  list.Open(std::clamp<int>(current, readMode ? qwk::kRepliesIndex : 0, qwk::LastConference));
  Outcome outcome = Outcome::kStay;
  while (outcome == Outcome::kStay) {
    platform::KeyCode code = ui::WaitKey(&list.List().Panel(), ui::kShowMouse, kHelpConferences);
    // F10 acts as Enter.
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) {
      outcome = Outcome::kLeft;
      break;
    }
    // A click the list reports as a choice becomes Enter; any other click was handled by HandleKey
    // already, and continue skips handling it again and the Replies refresh.
    if (code == key::kMouseLeft && list.List().HandleKey(code) == ListAction::kChosen) code = key::kEnter;
    if (code == key::kMouseLeft) continue;
    const int index = list.Highlighted();
    if (IsChooseKey(code)) {
      if (!readMode) {
        // Pick mode returns the table index of the highlighted item.
        current = static_cast<int16_t>(index);
        outcome = Outcome::kChosen;
      } else if (EnterConference(index, returnTo)) {
        outcome = Outcome::kChosen;
      }
    } else if (readMode) {
      outcome = ReadModeCommand(list, code);
    } else {
      list.List().HandleKey(code);
    }
    // Also after the key that chose, before the window closes.
    if (readMode) list.RefreshReplies();
  }
  list.Close();
  // Pick mode returns without touching the read state.
  if (!readMode) return outcome == Outcome::kChosen;
  // The message shown next is shown anew: what U kept unread is read once left again.
  ForgetMarkedUnread();
  if (outcome != Outcome::kChosen) return false;
  // The Enter helpers have set qwk::CurrentConference, which is handed back through current.
  current = qwk::CurrentConference;
  return true;
}

void SortConferences(int order) {
  // Only the real conferences, 0 to LastConference, are reordered; Replies and Personal stay where
  // they are.
  const int count = qwk::LastConference + 1;
  if (count < 2) return;
  // The owning pointers are moved out, sorted and moved back, so std::sort swaps pointers rather
  // than entries; qwk::CurrentPosition is indexed by table index and is not moved.
  std::vector<std::unique_ptr<qwk::ConferenceEntry>> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) entries.push_back(std::move(qwk::ConferenceTable[index]));
  std::sort(entries.begin(), entries.end(), [order](const auto& a, const auto& b) {
    return CompareConferences(*a, *b, order) < 0;
  });
  for (int index = 0; index < count; ++index) qwk::ConferenceTable[index] = std::move(entries[static_cast<size_t>(index)]);
}

void ResetPointer(int conferenceIndex) {
  ui::PanelWindow window;
  OpenDialogWindow(window, 9, 11, 5, 57, " Reset Pointer ",
                   {{10, ui::kEnterOkButton, key::kEnter},
                    {23, ui::kEscCancelButton, key::kEsc},
                    {38, ui::kF1HelpButton, key::kF1}});
  window.WriteText(1, 1, "New high message number for this conference:", ui::TheSettings.colours.WINDOW);
  std::string number;
  ui::EntryField field;
  ui::StartEntryField(field, window, 1, 46, number, 10, 0, kHelpResetPointer);
  platform::KeyCode pressed = key::kNone;
  // Other keys the field returns keep the dialog open.
  do {
    pressed = ui::EditEntryField(field);
  } while (pressed != key::kEnter && pressed != key::kEsc);
  window.Close();
  // A blank entry sends nothing, even with Enter.
  number = ui::Trim(number);
  if (pressed == key::kEnter && !number.empty()) SendDoorCommand(conferenceIndex, "RESET " + number);
}

void PointAtNextButton() {
  // Only when a keyboard is bound; otherwise the pointer is left where it is.
  if (ui::KeyboardBound()) ui::TheKeyboard().PlaceMouse(kNextButtonRow, kNextButtonCol);
}

}  // namespace reading
