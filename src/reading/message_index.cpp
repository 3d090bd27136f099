/*
 * Builds the message index, a ListWindow over the messages of one conference or over the replies.
 * IndexLines makes its rows on demand through MessageIndexLine, at the current screen width.
 * MessageIndex opens an IndexWindow, whose Run loop passes command letters to Command and
 * everything else to the list. Choosing stores the highlighted position in qwk::CurrentPosition
 * and returns true. Commands that can change entries or their order call Rebuild, which marks the
 * lines changed so that the next Draw repaints every row. The lines and the caption both take
 * their widths from IndexColumnsFor, so they line up.
 */
#include "reading/message_index.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "platform/char_width.h"
#include "qwk/conference_table.h"
#include "qwk/message_sort.h"
#include "qwk/reply_store.h"
#include "reading/bulk_marking.h"
#include "reading/list_source.h"
#include "reading/list_window.h"
#include "reading/read_state.h"
#include "reading/reply_hooks.h"
#include "reading/save_print.h"
#include "reading/thread_view.h"
#include "ui/choice_menu.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpMessages = 33;
constexpr int kHelpReplies = 34;
constexpr int kHelpMessageSort = 40;
// The number, private mark and blanks before the names; the three marks after the subject.
constexpr size_t kLeadColumns = 10;
// The three trailing columns hold the reply-group bracket, the replied mark and the marked mark.
constexpr size_t kTrailColumns = 3;
constexpr char kPrivateMark = '\x9E';
constexpr char kMarkedMark = '\xFB';
constexpr char kGroupTop = '\xBF';
constexpr char kGroupMiddle = '\xB3';
constexpr char kGroupBottom = '\xD9';
// Ends a subject cut to its column.
constexpr std::string_view kCutMark = "...";

// Dereferences the table entry without a check, so index must name a conference the table holds.
qwk::ConferenceEntry& Conference(int index) { return *qwk::ConferenceTable[index]; }

qwk::MessageEntry& EntryAt(int index, int position) {
  return *Conference(index).Messages[static_cast<size_t>(position)];
}

// Any status other than these four counts as private.
bool IsPrivate(char status) { return status != ' ' && status != '%' && status != '-' && status != '^'; }

// The text cut to `cut` columns and padded to `width`; UTF-8 text by its characters' columns.
std::string Field(std::string_view text, size_t cut, size_t width, bool utf8) {
  // CP437 text takes one column per byte, so a byte cut is a column cut.
  if (!utf8) return ui::PadRight(text.substr(0, cut), width);
  std::string field(text.substr(0, platform::Utf8BytesInColumns(text, cut)));
  const size_t columns = platform::Utf8Columns(field);
  return field.append(width > columns ? width - columns : 0, ' ');
}

// The text padded to width, or cut with kCutMark at its end where it does not fit.
std::string MarkedField(std::string_view text, size_t width, bool utf8) {
  const size_t columns = platform::TextColumns(text, utf8);
  if (columns <= width) return Field(text, width, width, utf8);
  // Three columns go to the cut mark: width 20 keeps 17 columns of a 25-column subject and adds
  // "...".
  const size_t kept = width - kCutMark.size();
  return Field(text, kept, kept, utf8).append(kCutMark);
}

// The bracket that joins the parts and copies of one reply in the index.
char GroupBracket(int position) {
  const int first = FirstPartOf(position);
  const int last = first + PartCount(first) - 1;
  // A reply in one part, or a position outside its group, gets a blank.
  if (last == first || position > last) return ' ';
  if (position == first) return kGroupTop;
  return position == last ? kGroupBottom : kGroupMiddle;
}

// The index spans the screen but for its frame.
int IndexWidth() { return ui::ScreenColumns() - 2; }

// The lines are made when drawn (at the width of that moment), so opening costs the same for any conference size.
class IndexLines : public ListSource {
 public:
  explicit IndexLines(int conferenceIndex) : index_(conferenceIndex) {}
  void ShowHighlightOf(const ListWindow* list) { list_ = list; }

  int Count() const override { return Conference(index_).MessageCount; }
  bool Selectable(int) const override { return true; }
  // Every message is selectable, and the second flag means not yet read, so Tab stops only at
  // unread messages.
  bool SecondFlag(int position) const override { return !EntryAt(index_, position).IsRead(); }
  bool Utf8(int position) const override { return (EntryAt(index_, position).Flags & qwk::kFlagUtf8) != 0; }
  char HotKey(int) const override { return 0; }
  std::string Text(int position) const override {
    // The highlighted row is built differently, which is why IndexLines is told which list's
    // highlight to follow.
    return MessageIndexLine(index_, position, IndexWidth(), list_ != nullptr && list_->Highlighted() == position);
  }
  bool Changed() const override { return changed_; }
  void ClearChanged() override { changed_ = false; }
  void MarkChanged() { changed_ = true; }

 private:
  int index_;
  const ListWindow* list_ = nullptr;
  // Starts set, so the first Draw paints every row.
  bool changed_ = true;
};

// The entries of Replies sorted group by group, so split replies stay together.
void SortReplies(qwk::SortOrder order) {
  const int count = qwk::ReplyCount();
  std::vector<qwk::MessageEntry*> firsts;
  std::unordered_map<const qwk::MessageEntry*, std::pair<int, int>> groups;
  for (int first = 0; first < count;) {
    // Counts at least one part, so the loop always advances.
    const int parts = std::max(1, PartCount(first));
    qwk::MessageEntry* entry = &qwk::ReplyAt(first);
    firsts.push_back(entry);
    // Each group is remembered by its first entry, which is the only entry that gets sorted.
    groups[entry] = {first, parts};
    first += parts;
  }
  qwk::SortEntries(firsts.data(), static_cast<int>(firsts.size()), order);
  std::vector<int> newOrder;
  newOrder.reserve(static_cast<size_t>(count));
  for (const qwk::MessageEntry* entry : firsts) {
    const auto [first, parts] = groups[entry];
    // Expands each sorted group back into its parts. With A at 0-1 and B at 2 sorted as B, A, the
    // new order is 2, 0, 1. A group claiming more parts than remain stops at the last reply.
    for (int i = 0; i < parts && first + i < count; ++i) newOrder.push_back(first + i);
  }
  qwk::ReorderReplies(newOrder);
}

class IndexWindow {
 public:
  // lines_ is declared before list_, so it already exists when list_ takes a reference to it.
  explicit IndexWindow(int conferenceIndex)
      : index_(conferenceIndex), replies_(conferenceIndex == qwk::kRepliesIndex), lines_(conferenceIndex),
        list_(lines_) {
    lines_.ShowHighlightOf(&list_);
  }

  void Open() {
    const auto place = [] { return ui::Placement{3, 1, ui::ScreenRows() - 5, IndexWidth()}; };
    const ui::Placement at = place();
    // The index opens with the conference's current message highlighted.
    if (!list_.Open(at.row, at.col, at.height, at.width, SettingsListColours(), ui::kDoubleFrame,
                    " Message Index ", qwk::CurrentPosition[index_])) {
      ui::FatalError(ui::kNoWindowMemory);
      return;
    }
    const ui::ColourSet& colours = ui::TheSettings.colours;
    ui::PanelWindow& panel = list_.Panel();
    panel.AddFrameLabel(" Conference: " + Conference(index_).Name + " ", colours.HEADER, ui::FrameLabel::kTopRight);
    // The caption is the second label added, so it is label 1, the one the resize callback renews.
    panel.AddFrameLabel(Caption(), colours.BORDER, ui::FrameLabel::kBottomLeft);
    // The caption names the columns, which a resize widens.
    list_.FollowScreenSize(place, [this] { list_.Panel().SetFrameLabelText(1, Caption(), ui::TheSettings.colours.BORDER); });
  }

  // Runs the keys until a message is chosen (true) or the index is left.
  bool Run() {
    for (;;) {
      platform::KeyCode code = ui::WaitKey(&list_.Panel(), ui::kShowMouse, replies_ ? kHelpReplies : kHelpMessages);
      if (code == key::kF10) code = key::kEnter;
      if (code == key::kEsc) return false;
      if (code == key::kMouseLeft) {
        // Only a click on the highlighted row goes on as Enter; other clicks just move the
        // highlight.
        if (list_.HandleKey(code, true) != ListAction::kChosen) continue;
        code = key::kEnter;
      }
      if (IsChooseKey(code)) {
        qwk::CurrentPosition[index_] = static_cast<uint16_t>(list_.Highlighted());
        return true;
      }
      if (!Command(code)) return false;
    }
  }

  void Close() { list_.Close(); }

 private:
  std::string Caption() const { return IndexCaption(replies_, IndexWidth()); }

  // A command key; false when the index closes (the last reply was killed).
  bool Command(platform::KeyCode code) {
    const int highlighted = list_.Highlighted();
    // Letters are upper-cased so that both cases match; codes of 0x100 and above are left as they
    // are.
    switch (code < 0x100 ? std::toupper(code) : code) {
      case 'B':
        BulkMarking(index_);
        // After bulk marking, the highlight goes to the conference's stored current position, not
        // the old highlight.
        Rebuild(qwk::CurrentPosition[index_]);
        break;
      case 'K':
        // Outside the replies, K does nothing and the index stays open.
        return !replies_ || KillHighlighted();
      case 'M':
        // Flips the marked flag; Draw's partial repaint redraws the highlighted row with the new
        // mark.
        EntryAt(index_, highlighted).Flags ^= qwk::kFlagMarked;
        list_.Draw();
        break;
      case 'O':
        if (MessageSortMenu(index_)) {
          // The sort changes the order, so the index starts again at the first entry.
          qwk::CurrentPosition[index_] = 0;
          Rebuild(0);
        }
        break;
      case 'P':
      case 'S':
        // P prints and S saves, starting from the highlighted message.
        SaveOrPrintMessages(index_, EntryAt(index_, highlighted), std::toupper(code) == 'P');
        Rebuild(highlighted);
        break;
      case 'U':
        if (!replies_) MarkUnread(index_, EntryAt(index_, highlighted));
        list_.Draw();
        break;
      default:
        list_.HandleKey(code, true);
        break;
    }
    return true;
  }

  bool KillHighlighted() {
    // Answering no keeps the index open.
    if (!ui::AskYesNo("Are you sure you want to kill the highlighted reply?", "")) return true;
    const int highlighted = list_.Highlighted();
    KillReply(highlighted, true);
    const int count = qwk::ReplyCount();
    // Killing the last reply leaves nothing to show, so the index closes.
    if (count == 0) return false;
    // Brings the current position back inside the shorter list: with 5 replies and the last one
    // killed, position 4 becomes 3, and the highlight also moves to 3.
    uint16_t& position = qwk::CurrentPosition[qwk::kRepliesIndex];
    while (position >= count) --position;
    Rebuild(std::min(highlighted, count - 1));
    return true;
  }

  void Rebuild(int highlighted) {
    // Entries may have changed or moved, so every row is repainted.
    lines_.MarkChanged();
    list_.SetHighlighted(highlighted);
    list_.Draw();
  }

  int index_;
  bool replies_;
  IndexLines lines_;
  ListWindow list_;
};

}  // namespace

IndexColumns IndexColumnsFor(int lineWidth) {
  IndexColumns columns;
  // Widths below kIndexLineWidth count as kIndexLineWidth, so narrower lines get the base columns.
  const size_t extra = static_cast<size_t>(std::max(lineWidth, kIndexLineWidth) - kIndexLineWidth);
  // Each name column gains a quarter of the extra width, up to kNameMax + 1, and the subject takes
  // the rest. 40 extra columns widen each name by 10 (below the cap) and the subject by 20.
  columns.name = std::min(columns.name + extra / 4, static_cast<size_t>(qwk::kNameMax) + 1);
  columns.subject = static_cast<size_t>(std::max(lineWidth, kIndexLineWidth)) - kLeadColumns - kTrailColumns -
                    2 * columns.name;
  return columns;
}

std::string IndexCaption(bool replies, int lineWidth) {
  const IndexColumns columns = IndexColumnsFor(lineWidth);
  const bool toFirst = ui::TheSettings.HDRTOFROM;
  // A column's word and a double line to the column's end.
  auto label = [](const std::string& word, size_t width) {
    // Each label fills its column exactly: "From" in 20 columns is the word, a blank, 14 line
    // characters and a blank.
    return word + " " + std::string(width - word.size() - 2, '\xCD') + " ";
  };
  // Both leads are 11 columns wide. With the subject label two columns short and "Rep " at the
  // end, the caption's widths add up to lineWidth, as an index line's do.
  std::string caption = replies ? "\xCD Conf \xCD\xCD\xCD " : "\xCD\xCD Num \xCD\xCD\xCD ";
  caption += label(toFirst ? "To" : "From", columns.name);
  caption += label(toFirst ? "From" : "To", columns.name);
  caption += label("Subject", columns.subject - 2);
  return caption + "Rep ";
}

std::string MessageIndexLine(int conferenceIndex, int position, int lineWidth, bool highlighted) {
  const qwk::MessageEntry& message = EntryAt(conferenceIndex, position);
  const bool toFirst = ui::TheSettings.HDRTOFROM;
  const IndexColumns columns = IndexColumnsFor(lineWidth);
  // The number is padded to six and its last six characters are kept, so it always takes six
  // columns.
  std::string number = ui::IntToStr(message.MsgNumber, 6);
  std::string line;
  line.reserve(static_cast<size_t>(lineWidth));
  line += message.IsRead() ? '*' : ' ';
  line += number.substr(number.size() - 6);
  line += ' ';
  line += IsPrivate(message.Status) ? kPrivateMark : ' ';
  line += ' ';
  // A message indented in its thread gets kThreadIndent before its subject, and the indent counts
  // among the subject's columns.
  std::string subject(IndentedInThread(conferenceIndex, position) ? kThreadIndent : "");
  subject += std::string_view(message.Subject);
  const bool utf8 = (message.Flags & qwk::kFlagUtf8) != 0;
  const size_t subjectColumns = platform::TextColumns(subject, utf8);
  // Only the highlighted row shows a too-long subject across both name columns. It keeps the same
  // total width: two names plus the subject, less one, then a blank.
  if (highlighted && subjectColumns > columns.subject) {
    line += MarkedField(subject, 2 * columns.name + columns.subject - 1, utf8);
    line += ' ';
  } else {
    // Names are cut one column short of their field, so a blank always separates them.
    line += Field(toFirst ? message.To : message.From, columns.name - 1, columns.name, utf8);
    line += Field(toFirst ? message.From : message.To, columns.name - 1, columns.name, utf8);
    line += MarkedField(subject, columns.subject, utf8);
  }
  // The group bracket appears only in the replies.
  line += conferenceIndex == qwk::kRepliesIndex ? GroupBracket(position) : ' ';
  line += (message.Flags & qwk::kFlagRepliedTo) != 0 ? 'R' : ' ';
  line += (message.Flags & qwk::kFlagMarked) != 0 ? kMarkedMark : ' ';
  return line;
}

bool MessageIndex(int conferenceIndex) {
  // An empty conference opens no window and chooses nothing.
  if (Conference(conferenceIndex).MessageCount == 0) return false;
  IndexWindow window(conferenceIndex);
  window.Open();
  const bool chosen = window.Run();
  window.Close();
  return chosen;
}

bool MessageSortMenu(int conferenceIndex) {
  int item = 0;
  if (!ui::ChoiceMenu(15, 30, " Message sort ", "Number~From~To~Subject", kHelpMessageSort, item)) return false;
  // The menu position is added to SortOrder::Number, so the menu items must follow the enum's
  // order starting at Number.
  const auto order = static_cast<qwk::SortOrder>(static_cast<int>(qwk::SortOrder::Number) + item);
  if (conferenceIndex == qwk::kRepliesIndex) {
    SortReplies(order);
  } else {
    qwk::SortList(conferenceIndex, order);
  }
  return true;
}

}  // namespace reading
