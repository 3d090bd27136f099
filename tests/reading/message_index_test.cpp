/*
 * Tests the message index. IndexColumnsFor shares a line's width between the From, To and Subject
 * columns, and MessageIndexLine places a message's number, names, subject and marks in them.
 * MessageIndex and MessageSortMenu are driven by scripted keys. For the reply tests the fixture
 * installs hooks that group replies into parts, so killing and sorting act on every part of one
 * reply.
 */
#include "reading/message_index.h"

#include "reading_windows_test_support.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;

class MessageIndexTest : public ReadingWindowsTest {
 protected:
  // General (1): three messages; the second is read and private, the third replied to.
  void OpenBoard() {
    qwkgen::PacketDescription board = Board({In(1, "one", "First"), In(1, "two", "Second"), In(1, "three", "Third")});
    board.messages[0].from = "AL ABLE";
    board.messages[1].from = "CY CHARLIE";
    board.messages[1].status = '*';
    board.messages[2].from = "BO BAKER";
    board.messages[2].number = 300;
    Open(board);
    At(General(), 1).Flags |= qwk::kFlagReadInPersonal;
    At(General(), 2).Flags |= qwk::kFlagRepliedTo;
  }

  // Parts of one reply are grouped by subject stem, as the composer stores them.
  void GroupRepliesBySubject() {
    auto stem = [](int index) { return qwk::ReplyAt(index).Subject.substr(0, 4); };
    // FirstPartOf walks back while the reply before has the same first four subject characters,
    // and PartCount counts forward the same way: with Solo, Long 1/3, Long 2/3 and Long 3/3, index
    // 2 walks back to 1 and PartCount(1) is 3.
    TheReplyHooks.FirstPartOf = [stem](int index) {
      while (index > 0 && stem(index - 1) == stem(index)) --index;
      return index;
    };
    TheReplyHooks.PartCount = [stem](int first) {
      int parts = 1;
      while (first + parts < qwk::ReplyCount() && stem(first + parts) == stem(first)) ++parts;
      return parts;
    };
  }

  static int General() { return Index(1); }

  // The index rows as drawn (screen rows 3.., columns 1-78).
  std::string IndexRow(int row) const { return screen.RowText(3 + row).substr(1, 78); }
};

TEST_F(MessageIndexTest, ColumnsGrowWithTheWidthTheSubjectMost) {
  struct Case {
    int width;
    size_t name;
    size_t subject;
  } cases[] = {
      {78, 20, 25},    // 80 columns: today's columns
      {130, 26, 65},   // 132: the names whole, the subject takes the rest
      {90, 23, 31},
      {298, 26, 233},
  };
  // Thirteen columns stay outside the three text columns at every width, for example 78 = 13 + 20
  // + 20 + 25; going from 78 to 90, the 12 columns gained give each name 3 and the subject 6, and
  // the names stop growing at 26.
  for (const Case& c : cases) {
    const IndexColumns columns = IndexColumnsFor(c.width);
    EXPECT_EQ(columns.name, c.name) << c.width;
    EXPECT_EQ(columns.subject, c.subject) << c.width;
    EXPECT_EQ(IndexCaption(false, c.width).size(), static_cast<size_t>(c.width)) << c.width;
  }
  EXPECT_EQ(IndexCaption(false, 78), "\xCD\xCD Num \xCD\xCD\xCD From " + std::string(14, '\xCD') + " To " +
                                         std::string(16, '\xCD') + " Subject " + std::string(14, '\xCD') + " Rep ");

  OpenBoard();
  // At 130 columns the names start at column 10, 26 wide each, and the subject follows at 62.
  const std::string line = MessageIndexLine(General(), 0, 130);
  EXPECT_EQ(line.size(), 130u);
  EXPECT_EQ(line.substr(10, 52), ui::PadRight("AL ABLE", 26) + ui::PadRight("SOMEONE", 26));
  EXPECT_EQ(line.substr(62, 5), "First");
}

TEST_F(MessageIndexTest, LinesCarryTheMarksInTheirColumns) {
  OpenBoard();
  At(General(), 0).Flags |= qwk::kFlagMarked;
  const std::string names = ui::PadRight("AL ABLE", 20) + ui::PadRight("SOMEONE", 20);
  // Ten columns of number and marks, names of 20, a subject of 25, then the three-column Rep area
  // whose last column holds the marked mark.
  EXPECT_EQ(MessageIndexLine(General(), 0), "      1   " + names + ui::PadRight("First", 25) + "  \xFB");
  // The private status goes in column 0 and the read-in-personal mark in column 8.
  EXPECT_EQ(MessageIndexLine(General(), 1).substr(0, 21), "*     2 \x9E CY CHARLIE ");
  EXPECT_EQ(MessageIndexLine(General(), 1).size(), 78u);
  EXPECT_EQ(MessageIndexLine(General(), 2).substr(0, 7), "    300");
  // The replied-to R is in the middle column of the last three.
  EXPECT_EQ(MessageIndexLine(General(), 2).substr(75), " R ");
  ui::TheSettings.HDRTOFROM = true;
  EXPECT_EQ(MessageIndexLine(General(), 0).substr(10, 40), "SOMEONE             AL ABLE             ");
}

TEST_F(MessageIndexTest, WindowFitsThreeMessagesAndShowsCaptionsAndConference) {
  OpenBoard();
  ui::TheSettings.HDRTOFROM = true;
  std::vector<std::string> rows;
  keys.Then([&] {
    for (int row = 2; row <= 6; ++row) rows.push_back(screen.RowText(row));
  }).Key(key::kEsc);
  EXPECT_FALSE(MessageIndex(General()));
  EXPECT_NE(rows[0].find(" Message Index "), std::string::npos);
  EXPECT_NE(rows[0].find(" Conference: General \xBB"), std::string::npos) << rows[0];
  // Three messages take rows 3 to 5, so the frame's bottom row, 6, carries the column captions,
  // the To column first under HDRTOFROM.
  EXPECT_EQ(rows[4].substr(1, 14), "\xCD\xCD Num \xCD\xCD\xCD To ");  // bottom frame right after 3 rows
}

TEST_F(MessageIndexTest, EnterStoresThePositionAndTabStopsAtTheLastUnread) {
  OpenBoard();
  At(General(), 2).Flags |= qwk::kFlagReadInConference;
  // From message 0 (unread) Tab finds no later unread message and stays.
  keys.Keys({key::kWaitKeyTab, key::kEnter});
  // Enter returns true and stores the highlighted message as the conference's position.
  EXPECT_TRUE(MessageIndex(General()));
  EXPECT_EQ(Position(General()), 0);
  keys.Keys({key::kEnd, key::kEnter});
  EXPECT_TRUE(MessageIndex(General()));
  EXPECT_EQ(Position(General()), 2);
}

TEST_F(MessageIndexTest, MarkTogglesTheCheckMarkAndSortByFromResetsThePosition) {
  OpenBoard();
  qwk::CurrentPosition[General()] = 1;
  std::string marked;
  // 'm' toggles the mark on highlighted message 1, read from its row before the sort; 'o', Down
  // and Enter sort by From, and Esc closes the index.
  keys.Key('m').Then([&] { marked = IndexRow(1); }).Keys({'o', key::kDown, key::kEnter, key::kEsc});
  EXPECT_FALSE(MessageIndex(General()));
  EXPECT_EQ(static_cast<uint8_t>(marked[77]), 0xFB);
  EXPECT_EQ(Position(General()), 0);
  EXPECT_EQ(At(General(), 0).From, "AL ABLE");
  EXPECT_EQ(At(General(), 1).From, "BO BAKER");
  // Sorting by From moves the marked CY CHARLIE from 1 to 2, and the position goes back to 0.
  EXPECT_NE(At(General(), 2).Flags & qwk::kFlagMarked, 0);
}

TEST_F(MessageIndexTest, KillingAThreePartReplyRemovesItsThreeLines) {
  OpenBoard();
  GroupRepliesBySubject();
  AddReply(1, 1, "Solo", "alone");
  AddReply(1, 2, "Long 1/3", "a");
  AddReply(1, 2, "Long 2/3", "b");
  AddReply(1, 2, "Long 3/3", "c");
  // Column 75 is blank for the one-part reply and holds distinct first, middle and last marks on
  // the three Long parts.
  EXPECT_EQ(MessageIndexLine(qwk::kRepliesIndex, 0)[75], ' ');
  EXPECT_EQ(MessageIndexLine(qwk::kRepliesIndex, 1)[75], '\xBF');
  EXPECT_EQ(MessageIndexLine(qwk::kRepliesIndex, 2)[75], '\xB3');
  EXPECT_EQ(MessageIndexLine(qwk::kRepliesIndex, 3)[75], '\xD9');
  qwk::CurrentPosition[qwk::kRepliesIndex] = 1;
  std::string question;
  // Down moves to the middle part; 'k' asks, 'y' kills the whole reply found through FirstPartOf
  // and PartCount, and Esc closes the index.
  keys.Keys({key::kDown, 'k'}).Then([&] { question = screen.Dump(); }).Keys({'y', key::kEsc});
  EXPECT_FALSE(MessageIndex(qwk::kRepliesIndex));
  EXPECT_NE(question.find("Are you sure you want to kill the highlighted reply?"), std::string::npos);
  ASSERT_EQ(qwk::ReplyCount(), 1);
  EXPECT_EQ(qwk::ReplyAt(0).Subject, "Solo");
  EXPECT_EQ(Position(qwk::kRepliesIndex), 0);

  keys.Keys({'k', 'y'});
  EXPECT_FALSE(MessageIndex(qwk::kRepliesIndex));  // the last reply killed closes the index
  EXPECT_EQ(qwk::ReplyCount(), 0);
}

TEST_F(MessageIndexTest, SortingRepliesKeepsTheirPartsTogether) {
  OpenBoard();
  GroupRepliesBySubject();
  AddReply(1, 1, "Zulu 1/2", "z1");
  AddReply(1, 1, "Zulu 2/2", "z2");
  AddReply(1, 1, "Alfa", "a");
  // Three Downs and Enter pick the fourth entry of the sort menu, which orders these replies by
  // subject; the two Zulu parts move as one.
  keys.Keys({key::kDown, key::kDown, key::kDown, key::kEnter});
  EXPECT_TRUE(MessageSortMenu(qwk::kRepliesIndex));
  std::vector<std::string> subjects;
  for (int i = 0; i < qwk::ReplyCount(); ++i) subjects.push_back(At(qwk::kRepliesIndex, i).Subject);
  EXPECT_EQ(subjects, (std::vector<std::string>{"Alfa", "Zulu 1/2", "Zulu 2/2"}));
}

}  // namespace
}  // namespace reading
