#include "reading/find.h"

#include "reading/bulk_marking.h"
#include "reading/find_hit.h"
#include "reading/message_window.h"
#include "reading/status_note.h"
#include "reading_windows_test_support.h"

namespace reading {
namespace {

namespace key = platform::key;

class FindTest : public ReadingWindowsTest {
 protected:
  // General (1): "alpha", a dog in line 3 of the second, a cat in the third's subject;
  // Chat (2): "another cat" and "dogma".
  void OpenBoard() {
    qwkgen::PacketDescription board = Board(
        {In(1, "alpha"), Text({"first", "second", "my Dog barks"}), In(1, "plain", "Cats")});
    board.messages[1].to = "SOMEONE";
    board.conferences.push_back({2, "Chat"});
    board.messages.push_back(In(2, "another cat"));
    board.messages.push_back(In(2, "dogma"));
    Open(board);
  }

  bool Test(int conferenceIndex, int position) { return MessageTest(At(conferenceIndex, position), false); }

  static int General() { return Index(1); }
  static int Chat() { return Index(2); }
};

TEST_F(FindTest, WordsAreSplitAtSemicolonsTrimmedAndEmptyOnesDropped) {
  SetFindText(" cat ;; dog;");
  EXPECT_EQ(TheFindState.text, " CAT ;; DOG;");
  EXPECT_EQ(TheFindState.words, (std::vector<std::string>{"CAT", "DOG"}));
  SetFindText("a;b;c;d;e;f;g;h;i;j;k;l");
  EXPECT_EQ(TheFindState.words.size(), 10u);
  SetFindText(" ; ;");
  EXPECT_TRUE(TheFindState.words.empty());
}

TEST_F(FindTest, MessageTestFindsEitherWordInHeaderOrTextAndCountsLineEnds) {
  OpenBoard();
  SetFindText("CAT;DOG");
  EXPECT_FALSE(Test(General(), 0));
  EXPECT_EQ(FindHit.field, HitField::kNowhere);
  ASSERT_TRUE(Test(General(), 1));
  EXPECT_EQ(FindHit.field, HitField::kTextLine);
  EXPECT_EQ(FindHit.line, 2);
  EXPECT_EQ(FindHit.column, 3u);
  ASSERT_TRUE(Test(General(), 2));
  EXPECT_EQ(FindHit.field, HitField::kSubject);
  SetFindText("roe");
  ASSERT_TRUE(Test(General(), 0));
  EXPECT_EQ(FindHit.field, HitField::kFrom);
}

// UTF-8 text is searched in its own lines (LF ends them), without regard to the case of
// Latin letters, also through every conference where a word with other letters may be in
// any message.
TEST_F(FindTest, Utf8TextIsSearchedInItsDecodedLines) {
  Open(Board({In(1, "caf\x82 in CP437"),
              Text({"first line\nEin Caf\xC3\xA9 am Meer\n\xE6\x97\xA5\xE6\x9C\xAC dog"})}));
  SetFindText("caf\x82");  // typed in CP437
  ASSERT_TRUE(Test(General(), 0));
  EXPECT_EQ(FindHit.line, 0);
  ASSERT_TRUE(Test(General(), 1));
  EXPECT_EQ(FindHit.field, HitField::kTextLine);
  EXPECT_EQ(FindHit.line, 1);
  EXPECT_EQ(FindHit.column, 4u);
  SetFindText("DOG");
  ASSERT_TRUE(Test(General(), 1));
  EXPECT_EQ(FindHit.line, 2);
  EXPECT_EQ(FindHit.column, 7u);  // bytes: two characters of three and a blank

  SetFindText("m\x82" "er;\x90in");  // neither spelt so in the text
  EXPECT_FALSE(Test(General(), 1));
  SetFindText("CAF\x82 AM");
  TheFindState.allConferences = true;
  TheFindState.searchConference = qwk::kRepliesIndex;
  qwk::CurrentPosition[General()] = 0;
  ASSERT_TRUE(SearchMessages(0, true));
  EXPECT_EQ(ShownMessageIdentity, MessageIdentity(General(), 1));
}

// Words are found in the whole fields a board sent, and a hit in the text names its line
// as shown, the hidden header lines at the top of the text not counted.
TEST_F(FindTest, WholeFieldsAreSearchedAndHiddenLinesDoNotMoveTextHits) {
  qwkgen::PacketDescription board =
      Board({In(1, "first line", "A subject whose last word only the whole field holds: zebra")});
  board.messages[0].lines = {"first line", "a needle here"};
  board.headersFile = true;
  board.qwkeLines = true;
  Open(board);
  SetFindText("ZEBRA");
  ASSERT_TRUE(Test(General(), 0));
  EXPECT_EQ(FindHit.field, HitField::kSubject);
  SetFindText("NEEDLE");
  ASSERT_TRUE(Test(General(), 0));
  EXPECT_EQ(FindHit.field, HitField::kTextLine);
  EXPECT_EQ(FindHit.line, 1);
  EXPECT_EQ(FindHit.column, 2u);
}

// A message longer than the file window (over 1,000 blocks) is searched to its end.
TEST_F(FindTest, TheWholeTextOfAVeryLongMessageIsSearched) {
  std::vector<std::string> lines(3000, std::string(60, 'x'));
  lines.push_back("the needle at the very end");
  Open(Board({Text(lines)}));
  SetFindText("needle");
  ASSERT_TRUE(Test(General(), 0));
  EXPECT_EQ(FindHit.field, HitField::kTextLine);
  EXPECT_EQ(FindHit.line, 3000);
}

// Find in the conference starts after the current message, goes on from the first one
// when it reaches the end, up to the current one, and notes when it went round.
TEST_F(FindTest, FindInTheConferenceStartsAfterTheCurrentMessageAndWraps) {
  Open(Board({In(1, "a cat"), In(1, "a dog"), In(1, "plain"), In(1, "cat again"), In(1, "plain")}));
  qwk::CurrentConference = static_cast<int16_t>(General());
  struct Case {
    const char* word;
    int from;
    int found;  // -1: not found
    bool wrapped;
  } cases[] = {
      {"cat", 2, 3, false},   // from the third message: the next hit after it
      {"cat", 3, 0, true},    // past the end: round to the first
      {"cat", 0, 3, false},   // the current message's own hit comes last
      {"dog", 1, 1, true},    // ... and is found when no other message holds one
      {"zebra", 2, -1, false},
  };
  for (const Case& c : cases) {
    qwk::CurrentPosition[General()] = static_cast<uint16_t>(c.from);
    keys.Type(c.word).Key(key::kEnter);
    std::string box;
    if (c.found < 0) keys.Then([&] { box = screen.Dump(); }).Key(key::kEnter);
    EXPECT_EQ(FindText(false), c.found >= 0) << c.word << " from " << c.from;
    EXPECT_EQ(TakeStatusNote().empty(), !c.wrapped) << c.word << " from " << c.from;
    if (c.found < 0) {
      EXPECT_NE(box.find("String not found"), std::string::npos);
      continue;
    }
    EXPECT_EQ(Position(General()), c.found) << c.word << " from " << c.from;
    EXPECT_EQ(ShownMessageIdentity, MessageIdentity(General(), c.found));
  }
}

// The message window shows where find went round on its status line, until the next key.
TEST_F(FindTest, TheMessageWindowSaysOnTheStatusLineThatFindWentRound) {
  Open(Board({In(1, "a cat"), In(1, "plain"), In(1, "plain")}));
  qwk::CurrentConference = static_cast<int16_t>(General());
  const int statusRow = ui::ScreenRows() - 1;
  std::vector<std::string> status;
  auto capture = [&] { status.push_back(screen.RowText(statusRow).substr(0, 60)); };
  keys.Keys({key::kEnter, '+', '+', 'f'}).Type("cat").Key(key::kEnter).Then(capture);
  keys.Key(key::kDown).Then(capture).Keys({key::kEsc, key::kEsc});
  MessageWindow();
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[0], ui::PadRight(" Find reached the end and went on from the first message", 60));
  EXPECT_EQ(status[1].find(" Find"), std::string::npos) << status[1];
  EXPECT_EQ(Position(General()), 0);
}

TEST_F(FindTest, FindNextInAllConferencesGoesOnToTheNextConference) {
  OpenBoard();
  keys.Type("cat").Key(key::kEnter);
  EXPECT_TRUE(FindText(true));
  EXPECT_EQ(qwk::CurrentConference, General());
  EXPECT_EQ(Position(General()), 2);
  EXPECT_TRUE(FindAgain(true));
  EXPECT_EQ(qwk::CurrentConference, Chat());
  EXPECT_EQ(Position(Chat()), 0);
  EXPECT_TRUE(FindAgain(false));
  EXPECT_EQ(qwk::CurrentConference, General());
  EXPECT_EQ(Position(General()), 2);
}

// After a find next that ran past the last conference, find previous goes back from the
// message shown, not from before the last conference's first message.
TEST_F(FindTest, FindPreviousAfterRunningPastTheEndStartsAtTheShownMessage) {
  qwkgen::PacketDescription board = Board({In(1, "a cat"), In(2, "another cat"), In(2, "dog"), In(2, "cat again")});
  board.conferences.push_back({2, "Chat"});
  Open(board);
  keys.Type("cat").Key(key::kEnter);
  EXPECT_TRUE(FindText(true));
  EXPECT_TRUE(FindAgain(true));
  EXPECT_TRUE(FindAgain(true));
  EXPECT_EQ(qwk::CurrentConference, Chat());
  EXPECT_EQ(Position(Chat()), 2);
  keys.Key(key::kEnter);  // "String not found"
  EXPECT_FALSE(FindAgain(true));
  EXPECT_TRUE(FindAgain(false));
  EXPECT_EQ(qwk::CurrentConference, Chat());
  EXPECT_EQ(Position(Chat()), 0);
}

// Replies to one conference share their number: the highlight of a hit in one reply must
// not follow onto the next.
TEST_F(FindTest, AFindHitInAReplyIsNotMarkedOnAnotherReply) {
  OpenBoard();
  AddReply(1, 1, "Re: Plans", "the needle");
  AddReply(1, 1, "Re: Plans", "the thread");
  keys.Type("needle").Key(key::kEnter);
  ASSERT_TRUE(FindText(true));
  ASSERT_EQ(qwk::CurrentConference, qwk::kRepliesIndex);
  EXPECT_NE(MessageIdentity(qwk::kRepliesIndex, 0), MessageIdentity(qwk::kRepliesIndex, 1));
  std::vector<ui::Attr> attrs;
  const auto firstRowAttr = [&] { attrs.push_back(screen.Get(5, 1).attr); };
  keys.Key(key::kEnter).Then(firstRowAttr).Key('+').Then(firstRowAttr).Key('-').Then(firstRowAttr);
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  const ui::ColourSet& colours = ui::TheSettings.colours;
  EXPECT_EQ(attrs, (std::vector<ui::Attr>{colours.HIGHLIGHT, colours.TEXT, colours.TEXT}));
  // Killing the reply with the hit brings the next one to its place, unmarked.
  attrs.clear();
  TheFindState.searchConference = qwk::kRepliesIndex;
  ASSERT_TRUE(SearchMessages(-1, true));
  keys.Key(key::kEnter).Then(firstRowAttr).Keys({'k', 'y'}).Then(firstRowAttr);
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(attrs, (std::vector<ui::Attr>{colours.HIGHLIGHT, colours.TEXT}));
  EXPECT_EQ(qwk::ReplyCount(), 1);
}

// Through every conference the search reads the file first to skip messages: it must stop
// where testing every message in list order stops, header fields and texts alike.
TEST_F(FindTest, FindInAllConferencesStopsWhereTestingEveryMessageStops) {
  OpenBoard();
  for (const char* text : {"roe", "someone", "dOgMa", "barks", "cats", "hello;first"}) {
    SetFindText(text);
    int conference = qwk::kRepliesIndex;
    int position = -1;
    HitField field = HitField::kNowhere;
    for (int index = qwk::kRepliesIndex; index <= qwk::LastConference && position < 0; ++index) {
      for (int i = 0; i < qwk::ConferenceTable[index]->MessageCount; ++i) {
        if (MessageTest(*qwk::ConferenceTable[index]->Messages[static_cast<size_t>(i)], index == qwk::kRepliesIndex)) {
          conference = index;
          position = i;
          field = FindHit.field;
          break;
        }
      }
    }
    ASSERT_GE(position, 0) << text;
    TheFindState.allConferences = true;
    TheFindState.searchConference = qwk::kRepliesIndex;
    ASSERT_TRUE(SearchMessages(-1, true)) << text;
    EXPECT_EQ(qwk::CurrentConference, conference) << text;
    EXPECT_EQ(Position(conference), position) << text;
    EXPECT_EQ(FindHit.field, field) << text;
  }
}

TEST_F(FindTest, NothingFoundSaysSoAndFindAgainWithoutTextDoesNothing) {
  OpenBoard();
  EXPECT_FALSE(FindAgain(true));
  qwk::CurrentConference = static_cast<int16_t>(General());
  std::string box;
  keys.Type("; ;").Key(key::kEnter).Then([&] { box = screen.Dump(); }).Key(key::kEnter);
  EXPECT_FALSE(FindText(false));
  EXPECT_NE(box.find("String not found"), std::string::npos);
  keys.Key(key::kEsc);
  EXPECT_FALSE(FindText(false));  // Esc at the prompt: no search, no message
}

TEST_F(FindTest, BulkMarkingMarksMatchesKeepsOldMarksAndClears) {
  OpenBoard();
  At(General(), 0).Flags |= qwk::kFlagMarked;
  ApplyBulkMark(General(), BulkMark::kTo, "");
  ApplyBulkMark(General(), BulkMark::kSubject, "");
  EXPECT_EQ(At(General(), 1).Flags & qwk::kFlagMarked, 0);
  EXPECT_EQ(At(General(), 2).Flags & qwk::kFlagMarked, 0);

  keys.Keys({key::kDown, key::kDown, key::kDown, key::kEnter}).Type("cat").Key(key::kEnter);
  BulkMarking(General());
  EXPECT_NE(At(General(), 0).Flags & qwk::kFlagMarked, 0);
  EXPECT_EQ(At(General(), 1).Flags & qwk::kFlagMarked, 0);
  EXPECT_NE(At(General(), 2).Flags & qwk::kFlagMarked, 0);

  keys.Keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter});
  BulkMarking(General());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At(General(), i).Flags & qwk::kFlagMarked, 0) << i;
}

}  // namespace
}  // namespace reading
