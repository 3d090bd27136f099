/*
 * Tests of the message window run by scripted keys. Each test opens a generated packet, queues key
 * presses with callbacks that sample the in-memory screen, and runs MessageWindow(). It then
 * checks the captured rows, the read marks and the read counts. OpenBoard gives General a
 * three-message thread whose subjects differ only in case and reply marks, followed by "Other",
 * and adds a one-message Chat conference. The callbacks sample the screen where they sit in the
 * key script, so each captured row shows the window just after the key before it.
 */
#include "reading/message_window.h"

#include "qwk/reply_store.h"
#include "reading/hidden_lines.h"
#include "reading/message_moves.h"
#include "conference_counts_test_support.h"
#include "reading_windows_test_support.h"

namespace reading {
namespace {

namespace key = platform::key;

class MessageWindowTest : public ReadingWindowsTest {
 protected:
  // General (1): a thread "Plans" of three messages, then "Other"; Chat (2): one message.
  void OpenBoard() {
    qwkgen::PacketDescription board = Board({In(1, "plans one", "Plans"), In(1, "plans two", "Re: Plans"),
                                             In(1, "plans three", "plans"), In(1, "other", "Other")});
    // Set after Board has filled in its defaults. Board leaves a non-empty subject alone.
    board.messages[1].subject = "PLANS";
    board.conferences.push_back({2, "Chat"});
    board.messages.push_back(In(2, "chat"));
    Open(board);
    // CurrentConference holds a table index, not a conference number, so the number 1 goes through
    // General().
    qwk::CurrentConference = static_cast<int16_t>(General());
  }

  // Table index of conference number 1, which Board names "General".
  static int General() { return Index(1); }

  // The first text row of the message window (MESSAGEBOX on).
  std::string FirstTextRow() const { return screen.RowText(5).substr(1, 20); }
  // seen is captured by reference, so it must outlive MessageWindow(), which runs the queued
  // callbacks.
  std::function<void()> Capture(std::vector<std::string>& seen) {
    return [this, &seen] { seen.push_back(FirstTextRow()); };
  }
};

TEST_F(MessageWindowTest, MailEntersTheConferenceAndSpaceMovesOnMarkingMessagesRead) {
  OpenBoard();
  std::vector<std::string> seen;
  std::string header;
  // Enter opens the first unread message, "plans one". Row 3 holds its header, which keeps the
  // subject's own case.
  keys.Key(key::kEnter).Then(Capture(seen)).Then([&] { header = screen.RowText(3); });
  // Space moves to "plans two" and marks it read. Shift-Tab goes back to "plans one".
  keys.Key(' ').Then(Capture(seen)).Key(key::kShiftTab).Then(Capture(seen));
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(seen, (std::vector<std::string>{"plans one           ", "plans two           ", "plans one           "}));
  EXPECT_EQ(header.substr(0, 11), "Subj: Plans");
  EXPECT_TRUE(At(General(), 0).IsRead());
  EXPECT_TRUE(At(General(), 1).IsRead());
  EXPECT_FALSE(At(General(), 2).IsRead());
  // Only the two messages shown are read, so ReadCount is 2 and the third thread message stays
  // unread.
  EXPECT_EQ(qwk::ConferenceTable[General()]->ReadCount, 2);
}

// Read two of four: the conference window shows 2/4. U in the index (from the conference
// window) marks the second unread again: 3/4. Read it and the third, U on the third and
// leave it: it stays unread (2/4), where leaving it would otherwise read it (1/4).
TEST_F(MessageWindowTest, UnreadCountsFollowReadingAndMarkingUnread) {
  OpenBoard();
  std::vector<std::string> counts;
  const auto note = [&] { counts.push_back(CountsBeside(screen, "General")); };
  std::string indexLine;
  std::string flagsAfterU;
  // Enter opens message one and '+' moves to message two, which reads both. Esc returns to the
  // conference window, which shows 2/4.
  keys.Keys({key::kEnter, '+', key::kEsc}).Then(note);
  // 'i' opens the index and 'u' clears the highlighted second message's read mark. The index row
  // 4, columns 1 to 8, then shows only its number.
  keys.Keys({'i', 'u'}).Then([&] { indexLine = screen.RowText(4).substr(1, 8); }).Key(key::kEsc).Then(note);
  // Row 1, columns 55 to 58, holds the flags, which are blank once U has been pressed on the open
  // message.
  keys.Keys({key::kEnter, '+', 'u'}).Then([&] { flagsAfterU = screen.RowText(1).substr(55, 4); });
  // Leaving the message after U keeps it unread: the conference shows 2/4, not 1/4.
  keys.Key(key::kEsc).Then(note).Key(key::kEsc);
  MessageWindow();
  EXPECT_EQ(counts, (std::vector<std::string>{"2/4", "3/4", "2/4"}));
  EXPECT_EQ(indexLine, "      2 ") << "the second message without its read mark";
  EXPECT_EQ(flagsAfterU, "    ");
  EXPECT_FALSE(At(General(), 2).IsRead());
  EXPECT_TRUE(At(General(), 1).IsRead());
}

// FidoNet control lines and the SEEN-BY lines after the origin line are not in the text;
// the view of hidden lines (V) lists them.
TEST_F(MessageWindowTest, ControlLinesAreHiddenAndListedWithTheHiddenLines) {
  // The \x01 control line and the SEEN-BY line after the origin line are left out of the shown
  // text.
  Open(Board({Text({"\x01MSGID: 1:2/3 4a5b", "Hello there", " * Origin: Far (1:2/3)", "SEEN-BY: 2/3"})}));
  qwk::CurrentConference = static_cast<int16_t>(General());
  std::vector<std::string> seen;
  std::vector<std::string> hidden;
  // HiddenLineRows is sampled while the message is open, at width 76. It lists the \x01 byte as
  // "^A".
  keys.Key(key::kEnter).Then(Capture(seen)).Then([&] { hidden = HiddenLineRows(At(General(), 0), false, 76); });
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(seen, std::vector<std::string>{"Hello there         "});
  EXPECT_EQ(hidden, (std::vector<std::string>{"^AMSGID: 1:2/3 4a5b", "SEEN-BY: 2/3"}));
}

TEST_F(MessageWindowTest, CtrlPgDnMarksTheThreadReadAndStopsAtTheNextSubject) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  std::vector<std::string> seen;
  // From "plans one", Ctrl-PgDn marks the whole thread read and stops on "other". Ctrl-PgUp
  // returns to the thread's first message.
  keys.Key(key::kEnter).Key(key::kCtrlPgDn).Then(Capture(seen)).Key(key::kCtrlPgUp).Then(Capture(seen));
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(seen, (std::vector<std::string>{"other               ", "plans one           "}));
  // All four are read: the three thread messages through Ctrl-PgDn, and "other" by being shown.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(At(General(), i).IsRead()) << i;
}

// The thread moves take the thread order's key: reply marks do not end a thread.
TEST_F(MessageWindowTest, ThreadMovesIgnoreReplyMarks) {
  // "Re:" and "Re^2:" differ from "Plans" only by reply marks and case, so all three stay one
  // thread.
  qwkgen::PacketDescription board = Board({In(1, "plans one", "Plans"), In(1, "plans two", "Re: Plans"),
                                           In(1, "plans three", "Re^2: plans"), In(1, "other", "Other")});
  Open(board);
  qwk::CurrentConference = static_cast<int16_t>(General());
  ui::TheSettings.READAGAIN = false;
  std::vector<std::string> seen;
  keys.Key(key::kEnter).Key(key::kCtrlPgDn).Then(Capture(seen));
  keys.Key(key::kCtrlPgUp).Then(Capture(seen));
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(seen, (std::vector<std::string>{"other               ", "plans one           "}));
}

TEST_F(MessageWindowTest, ZipGoesToTheReplyAndBackOrSaysThereIsNone) {
  OpenBoard();
  // The reply refers to the second message's number, so only "plans two" has a corresponding
  // reply.
  AddReply(1, At(General(), 1).MsgNumber, "Re: Plans", "my reply");
  std::vector<std::string> seen;
  std::string box;
  // 'z' on "plans one" finds no reply and shows a box. Enter dismisses it.
  keys.Key(key::kEnter).Key('z').Then([&] { box = screen.Dump(); }).Key(key::kEnter);
  // Space moves to "plans two". 'z' jumps to the reply and a second 'z' comes back.
  keys.Key(' ').Key('z').Then(Capture(seen)).Key('z').Then(Capture(seen));
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_NE(box.find("Corresponding reply not found"), std::string::npos);
  EXPECT_EQ(seen, (std::vector<std::string>{"my reply            ", "plans two           "}));
}

TEST_F(MessageWindowTest, KillingTheLastReplyReturnsToTheConferenceWindow) {
  OpenBoard();
  AddReply(1, 1, "Re: Plans", "my reply");
  // The replies index becomes current, so Enter opens the single reply.
  qwk::CurrentConference = qwk::kRepliesIndex;
  std::string conferences;
  // 'k' then 'y' kills the reply. With no replies left, the window falls back to the conference
  // list, whose frame title is on row 2.
  keys.Keys({key::kEnter, 'k', 'y'}).Then([&] { conferences = screen.RowText(2); }).Key(key::kEsc);
  MessageWindow();
  EXPECT_EQ(qwk::ReplyCount(), 0);
  EXPECT_NE(conferences.find(" Conferences "), std::string::npos) << conferences;
}

TEST_F(MessageWindowTest, AttachmentRequestNeedsTheDoor) {
  OpenBoard();
  std::string box;
  // 'q' asks for an attachment request. Enter dismisses the refusal box.
  keys.Keys({key::kEnter, 'q'}).Then([&] { box = screen.Dump(); }).Keys({key::kEnter, key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_NE(box.find("Sorry, the REQUEST function is not supported by this door"), std::string::npos);
  // Nothing may be sent to the door when the request is refused.
  EXPECT_TRUE(doorCommands.empty());
}

TEST_F(MessageWindowTest, RightAlignedBlockCountsShowEachBodyWhole) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 6; ++i) lines.push_back("line " + std::to_string(i) + std::string(40, '.'));
  qwkgen::PacketDescription board = Board({Text(lines), Text(lines)});
  // The count is right-aligned with leading spaces. Four blocks are one header plus three 128-byte
  // text blocks (384 bytes). Six lines of 46 characters and their terminators take about 282
  // bytes, so each whole body fits.
  for (qwkgen::GenMessage& message : board.messages) message.blockCountField = "     4";  // 3 text blocks
  Open(board);
  qwk::CurrentConference = static_cast<int16_t>(General());
  std::vector<std::string> lastLines;
  auto lastLine = [&] { lastLines.push_back(screen.RowText(10).substr(1, 6)); };
  keys.Key(key::kEnter).Then(lastLine).Key(' ').Then(lastLine).Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(lastLines, (std::vector<std::string>{"line 6", "line 6"}));
}

}  // namespace
}  // namespace reading
