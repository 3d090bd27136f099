/*
 * Runs the message reading loop. It first shows the conference window and returns at once if the
 * user leaves it there. Each pass takes the current message entry, loads its text, and decides
 * whether it is newly shown by comparing the entry's address and text offset with the last ones.
 * It then shows the message, waits for a key and hands that key to Dispatch, whose false result
 * closes the window. The replies are kept as a conference of their own. After a reply is edited or
 * killed, AfterRepliesChanged sends the user back to the conference window once none is left.
 */
#include "reading/message_window.h"

#include <algorithm>
#include <cctype>

#include "qwk/conference_table.h"
#include "qwk/message_text.h"
#include "qwk/reply_store.h"
#include "reading/ansi_animate.h"
#include "reading/bulk_marking.h"
#include "reading/compose_commands.h"
#include "reading/conference_moves.h"
#include "reading/conference_window.h"
#include "reading/find.h"
#include "reading/find_hit.h"
#include "reading/follow_reply.h"
#include "reading/hidden_lines.h"
#include "reading/message_index.h"
#include "reading/message_moves.h"
#include "reading/message_pager.h"
#include "reading/pick_list_editor.h"
#include "reading/pick_lists.h"
#include "reading/read_state.h"
#include "reading/reply_hooks.h"
#include "reading/save_print.h"
#include "reading/steal_tagline.h"
#include "ui/help_window.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

// Help contexts for the two kinds of conference, and the speeds given to AnsiAnimate: Ctrl-A and
// the automatic play of ANSI art use kFullSpeed, while A uses kSlowSpeed.
constexpr int kHelpMessages = 21;
constexpr int kHelpReplies = 22;
constexpr int kFullSpeed = 0;
constexpr int kSlowSpeed = 4;

bool InReplies() { return qwk::CurrentConference == qwk::kRepliesIndex; }

// Its result is what the loop and Dispatch use as "keep the message window open".
bool ConferenceWindowAgain() { return ConferenceWindow(true, kNoReturnTo, qwk::CurrentConference); }

// After the replies changed: back to the conference window when none is left.
bool AfterRepliesChanged() {
  // Outside the replies nothing can have moved, so the window stays open.
  if (!InReplies()) return true;
  // Replies may have moved in the store: a find hit no longer names its reply by place.
  ShownMessageIdentity = -1;
  if (qwk::ReplyCount() > 0) return true;
  // Resets the replies position to 0 so that a later visit to the replies starts at the first one.
  qwk::CurrentPosition[qwk::kRepliesIndex] = 0;
  return ConferenceWindowAgain();
}

// Answering no to the question leaves everything as it was and keeps the window open.
bool KillShownReply() {
  if (!ui::AskYesNo("Are you sure you want to kill this reply?", "")) return true;
  const int position = qwk::CurrentPosition[qwk::kRepliesIndex];
  KillReply(position, true);
  const int count = qwk::ReplyCount();
  // Keeps the position on the same place, or on the new last reply. Killing position 2 of 3 leaves
  // 2 replies, so min(2, 1) gives 1. Killing position 0 of 3 keeps 0, which now holds the former
  // second reply.
  qwk::CurrentPosition[qwk::kRepliesIndex] = static_cast<uint16_t>(count > 0 ? std::min(position, count - 1) : 0);
  return AfterRepliesChanged();
}

void TaglineEditor() {
  // Does nothing before the pick lists are loaded, because ThePickList would have no list to
  // return.
  if (!PickListsLoaded()) return;
  PickListEditor("", 5, 11, ui::ScreenRows() - 8, 57, " Taglines ", ThePickList(PickListId::kTaglines));
}

// Carries out a key of the message window; false when the window is to close.
bool Dispatch(platform::KeyCode code, qwk::MessageEntry& message) {
  const bool replies = InReplies();
  const int conference = qwk::CurrentConference;
  // Folds letters so that 'n' and 'N' reach the same case. The bound keeps std::islower to
  // character codes, since special keys have codes of 0x100 and above.
  if (code < 0x100 && std::islower(code)) code = static_cast<platform::KeyCode>(std::toupper(code));
  switch (code) {
    case key::kEnter:
    case '+':
    case ' ':
    // Movement commands return their own result, and that result decides whether the window stays
    // open.
    case '=': return NextMessage();
    case '-':
    case 'G': return PreviousMessage();
    case key::kEsc:
    case 'J': return ConferenceWindowAgain();
    case key::Ctrl('A'): AnsiAnimate(kFullSpeed); break;
    case 'A': AnsiAnimate(kSlowSpeed); break;
    case 'B': BulkMarking(conference); break;
    case 'E':
      // In the replies, E and R both edit the shown reply rather than writing a new message.
      if (replies) {
        EditReply();
        return AfterRepliesChanged();
      }
      NewMessage(message.ConfNumber);
      break;
    case 'F':
    case '/': FindText(false); break;
    case 'H': ui::ShowHelp(replies ? kHelpReplies : kHelpMessages); break;
    case 'I':
    case key::kIns:
    case key::F(2):
      // AfterRepliesChanged is called here for messages too; outside the replies it only returns
      // true.
      if (MessageIndex(conference)) PointAtNextButton();
      return AfterRepliesChanged();
    // Outside the replies K does nothing and the window stays open.
    case 'K': return !replies || KillShownReply();
    case 'L': FindAgain(false); break;
    case 'N': FindAgain(true); break;
    // XOR toggles the marked flag, so a second M clears it again.
    case 'M': message.Flags ^= qwk::kFlagMarked; break;
    case 'O':
      // After a new sort order the conference starts again at its first message.
      if (MessageSortMenu(conference)) qwk::CurrentPosition[conference] = 0;
      break;
    case 'P':
    // P and S share one command; the last argument is true only for printing.
    case 'S': SaveOrPrintMessages(conference, message, code == 'P'); break;
    case 'Q':
      // Attachment requests are offered only for messages, not for replies.
      if (!replies) RequestAttachment();
      break;
    case 'R':
      if (replies) {
        EditReply();
        return AfterRepliesChanged();
      }
      ReplyToMessage();
      break;
    case 'T': StealTagline(); break;
    case 'U':
      if (!replies) MarkUnread(conference, message);
      break;
    case 'V': ShowHiddenLines(message, replies); break;
    case 'W': ForwardMessage(); break;
    case 'Z': ZipToCounterpart(); break;
    case key::kCtrlPgDn: return SkipThread();
    case key::kCtrlPgUp: BackToThreadStart(); break;
    case '<': FollowToOriginal(); break;
    case '>': BackFromOriginal(); break;
    default:
      if (code == key::AltLetter('T')) TaglineEditor();
      break;
  }
  return true;
}

void TrimMessageLines() {
  // Strips trailing blanks from each of the LineCount loaded lines after the message has been
  // shown.
  for (int i = 0; i < qwk::LineCount; ++i) {
    std::string& line = qwk::MessageLines[static_cast<size_t>(i)];
    line = ui::TrimRight(line);
  }
}

}  // namespace

void MessageWindow() {
  // If the user leaves the opening conference window, the message view is never opened.
  ForgetWayBack();
  if (!ConferenceWindowAgain()) return;
  MessageView view;
  OpenMessageView(view);
  const qwk::MessageEntry* shownEntry = nullptr;
  int32_t shownOffset = -1;
  for (bool open = true; open;) {
    qwk::MessageEntry* message = qwk::CurrentMessageEntry();
    // When there is no current message, for example in an empty conference, the user goes back to
    // the conference window.
    if (message == nullptr) {
      open = ConferenceWindowAgain();
      continue;
    }
    const bool replies = InReplies();
    const int64_t identity = MessageIdentity(qwk::CurrentConference, qwk::CurrentPosition[qwk::CurrentConference]);
    // A find hit belongs to one message, named by conference and position, so it is dropped as
    // soon as another message is shown.
    if (identity != ShownMessageIdentity) FindHit = {};
    ShownMessageIdentity = identity;
    qwk::LoadMessageText(*message, replies);
    // A redisplay of the same entry with the same text offset is not new. This keeps the
    // long-message notice, the ANSI play and ForgetMarkedUnread from repeating on every key.
    const bool isNew = message != shownEntry || message->TextOffset != shownOffset;
    shownEntry = message;
    shownOffset = message->TextOffset;
    if (isNew) ForgetMarkedUnread();
    if (isNew && qwk::MessageTextCut) {
      // The shift turns the byte limit into whole megabytes: a limit of 8 << 20 shows as "8 MB".
      ui::ShowMessage("This message is longer than " + std::to_string(qwk::kMaxMessageText >> 20) +
                          " MB;~only its first " + std::to_string(qwk::kMaxMessageText >> 20) +
                          " MB are shown.",
                      " Long message ");
    }
    // ANSI art is recognised by the marker in the first line, and it is played only once, when the
    // message is first shown.
    if (isNew && qwk::LineCount > 0 && qwk::MessageLines[0].find(kAnsiArtMarker) != std::string::npos) {
      AnsiAnimate(kFullSpeed);
    }
    const platform::KeyCode code = ShowCurrentMessage(view, *message, replies, isNew);
    TrimMessageLines();
    // The message is marked read after a key was pressed on it, before the command runs.
    MarkLeftRead(*message);
    open = Dispatch(code, *message);
  }
  CloseMessageView(view);
}

}  // namespace reading
