#include "reading/conference_window.h"

#include <cctype>
#include <set>

#include "conference_counts_test_support.h"
#include "qwk/message_text.h"
#include "reading/conference_moves.h"
#include "reading_windows_test_support.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;

class ConferenceWindowTest : public ReadingWindowsTest {
 protected:
  // Main (0, empty), General (1) with two messages, Chat (2) with three, Empty (3).
  void OpenBoard() {
    qwkgen::PacketDescription board =
        Board({In(1, "general one"), In(1, "general two"), In(2, "chat one"), In(2, "chat two"), In(2, "chat three")});
    board.conferences.push_back({2, "Chat"});
    board.conferences.push_back({3, "Empty"});
    Open(board);
  }

  bool RunReadMode(int16_t highlighted, int returnTo = kNoReturnTo) {
    qwk::CurrentConference = highlighted;
    return ConferenceWindow(true, returnTo, qwk::CurrentConference);
  }

  static void MarkAllRead(int index) {
    for (int i = 0; i < qwk::ConferenceTable[index]->MessageCount; ++i) At(index, i).Flags |= qwk::kFlagReadInConference;
  }

  // The name on the highlighted row of the window's first column.
  std::string Highlighted() const {
    for (int row = 3; row < screen.Rows() - 1; ++row) {
      if (AttrAt(row, 14) == ui::TheSettings.colours.HIGHLIGHT) return ui::Trim(screen.RowText(row).substr(13, 11));
    }
    return "";
  }
};

// Beside each name its unread and total messages: read ones (in the conference or in
// Personal) and those the twit list hides are not unread; Replies shows its total.
TEST_F(ConferenceWindowTest, ItemLinesShowUnreadBesideTheTotalInTwentyFourCharacters) {
  qwkgen::PacketDescription board =
      Board({In(1, "hi"), In(1, "read"), In(1, "twit"), In(12345, "big"), In(12345, "personal")});
  board.messages[2].from = "TWIT";
  board.messages[4].to = "JOHN DOE";  // the packet's user: a personal message
  board.conferences.push_back({12345, "Wide"});
  Open(board);
  LoadTwits("TWIT\r\n");
  AddReply(1, 0, "Re: hi", "text");
  At(Index(1), 1).Flags |= qwk::kFlagReadInConference;
  At(qwk::kPersonalIndex, 0).Flags |= qwk::kFlagReadInPersonal;
  struct Case {
    int index;
    std::string line;
  };
  const Case cases[] = {
      {qwk::kRepliesIndex, "     \x07Replies         1 "},
      {qwk::kPersonalIndex, "     \x04Personal      0/1 "},
      {Index(0), "   0  Main              "},
      {Index(1), "   1 \x07General       1/3 "},
      {Index(12345), "12345\x04Wide          1/2 "},
  };
  std::vector<int> indexes;
  for (const Case& c : cases) indexes.push_back(c.index);
  // A five-digit number fills its field: a blank parts the counts from the next column.
  const ConferenceColumns columns = ConferenceColumnsFor(indexes, 72);
  for (const Case& c : cases) EXPECT_EQ(ConferenceItemText(c.index, columns), c.line) << c.index;
}

// At 80 columns three columns of 24 hold counts up to 999 of 999; more take the room they
// need, and a wider window gets more columns.
TEST_F(ConferenceWindowTest, CountColumnsKeepTodaysLayoutUntilTheCountsNeedMore) {
  struct Case {
    uint16_t messages;
    int16_t number;
    int windowWidth;
    int count;
    int name;
  } cases[] = {
      {5, 1, 72, 7, 11},      // "    5/5"
      {999, 1, 72, 7, 11},    // "999/999": three columns of 24
      {999, 1000, 72, 8, 22},  // a blank before a four-digit number: two columns
      {1234, 1, 72, 9, 21},
      {1234, 1, 124, 9, 16},  // wider: four columns
  };
  for (const Case& c : cases) {
    qwk::StartConferenceTable(0);
    qwk::AddConference(c.number, "General");
    qwk::ConferenceTable[0]->MessageCount = c.messages;  // only the count is laid out
    const ConferenceColumns columns = ConferenceColumnsFor({qwk::kRepliesIndex, 0}, c.windowWidth);
    EXPECT_EQ(columns.count, c.count) << c.messages << " " << c.number;
    EXPECT_EQ(columns.name, c.name) << c.messages << " " << c.number;
    qwk::ReleaseConferenceTable();
  }
}

TEST_F(ConferenceWindowTest, ManyConferencesFillThreeColumnsBelowTheTitle) {
  qwkgen::PacketDescription board = Board({In(1, "hi")});
  for (int number = 2; number < 40; ++number) board.conferences.push_back({number, "Conf" + std::to_string(number)});
  Open(board);
  ui::TheSettings.SHOWEMPTY = true;
  std::vector<std::string> rows;
  keys.Then([&] {
    for (int row = 2; row < 5; ++row) rows.push_back(Row(row));
  }).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_NE(rows[0].find(" Conferences "), std::string::npos);
  EXPECT_EQ(rows[1].substr(7, 72), std::string("      Replies           ") + "  17  Conf17            " + "  36  Conf36            ");
}

// A resize lays the open window out again: its columns take the new rows and its frame
// the new width.
TEST_F(ConferenceWindowTest, AResizeGivesTheColumnsTheNewRowsAndWidth) {
  qwkgen::PacketDescription board = Board({In(1, "hi")});
  for (int number = 2; number < 40; ++number) board.conferences.push_back({number, "Conf" + std::to_string(number)});
  Open(board);
  ui::TheSettings.SHOWEMPTY = true;
  keys.Then([&] { screen.Resize(43, 132); }).Resize().Then([&] {
    EXPECT_EQ(screen.RowText(3).substr(7, 48), std::string("      Replies           ") + "  35  Conf35            ");
    EXPECT_EQ(CharAt(2, 131), 0xBB) << "the frame's top right corner at the new width";
    EXPECT_EQ(CharAt(40, 6), 0xC8) << "the frame's bottom left corner below 37 rows";
  });
  keys.Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
}

TEST_F(ConferenceWindowTest, NamesGetColumnsAsWideAsTheLongestNeeds) {
  struct Case {
    size_t longest;
    int windowWidth;
    int nameWidth;
  } cases[] = {
      {8, 72, 11},    // today's three columns of 24
      {10, 72, 11},
      {12, 72, 23},   // two columns share the room
      {34, 72, 59},   // one column, the whole row
      {60, 72, 59},   // cut only where there is no room
      {10, 124, 11},  // a wider window: more columns
      {34, 124, 49},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConferenceNameWidth(c.longest, c.windowWidth), c.nameWidth) << c.longest << " " << c.windowWidth;
  }
}

TEST_F(ConferenceWindowTest, SeventyTwoLongNetworkNamesAreShownWholeAndDistinct) {
  std::vector<qwkgen::GenMessage> messages;
  for (int n = 100; n < 172; ++n) messages.push_back(In(n, "hi"));
  qwkgen::PacketDescription board = Board(messages);
  for (int n = 100; n < 172; ++n) board.conferences.push_back({n, "Fidonet [FidoNet] General Chat " + std::to_string(n)});
  Open(board);
  std::set<std::string> shown;
  auto collect = [&] {
    for (int row = 3; row < 24; ++row) {
      const std::string line = Row(row);
      const size_t at = line.find("Fidonet [FidoNet] General Chat ");
      if (at != std::string::npos) shown.insert(line.substr(at, 34));
    }
  };
  keys.Then(collect).Key(key::kEnd).Then(collect).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_GE(shown.size(), 30u);
  for (const std::string& name : shown) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name.back()))) << name;
  EXPECT_EQ(shown.count("Fidonet [FidoNet] General Chat 100"), 1u);
  EXPECT_EQ(shown.count("Fidonet [FidoNet] General Chat 171"), 1u);

  // A wider terminal has room for two columns of whole names.
  UseScreen(43, 132);
  std::string row;
  keys.Then([&] { row = Row(3); }).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_NE(row.find("Replies"), std::string::npos) << row;
  EXPECT_NE(row.find("Fidonet [FidoNet] General Chat 1"), std::string::npos) << row;
}

TEST_F(ConferenceWindowTest, ConferencesWithoutMessagesOrRepliesAreHiddenUntilHIsPressed) {
  OpenBoard();
  AddReply(3, 0, "Re: nothing", "text");  // Empty (3) has a reply: it is listed
  auto listed = [&](int count) {
    std::string names;
    for (int row = 3; row < 3 + count; ++row) names += ui::Trim(Row(row).substr(13, 11)) + ",";
    return names;
  };
  std::string hidden;
  std::string all;
  keys.Then([&] { hidden = listed(5); }).Key('h').Then([&] { all = listed(6); }).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_EQ(hidden, "Replies,Personal,General,Chat,Empty,");
  EXPECT_EQ(all, "Replies,Personal,Main,General,Chat,Empty,");
  EXPECT_TRUE(ui::TheSettings.SHOWEMPTY);
  EXPECT_NE(work_.Read("CONFIG.QX").find("SHOWEMPTY    = Y"), std::string::npos);
}

// Tab and Shift-Tab stop at conferences with unread messages, going on from the other end
// after the last; with none left they say so.
TEST_F(ConferenceWindowTest, TabGoesToTheNextConferenceWithUnreadMessagesWrapping) {
  OpenBoard();
  std::vector<std::string> highlighted;
  const auto note = [&] { highlighted.push_back(Highlighted()); };
  keys.Key(key::kWaitKeyTab).Then(note).Key(key::kShiftTab).Then(note).Key(key::kShiftTab).Then(note).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(static_cast<int16_t>(Index(2))));
  EXPECT_EQ(highlighted, (std::vector<std::string>{"General", "Chat", "General"}));

  // Read conferences are passed over; on the only one left, Tab stays there.
  MarkAllRead(Index(1));
  highlighted.clear();
  keys.Key(key::kWaitKeyTab).Then(note).Key(key::kWaitKeyTab).Then(note).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_EQ(highlighted, (std::vector<std::string>{"Chat", "Chat"}));

  MarkAllRead(Index(2));
  std::string box;
  keys.Key(key::kWaitKeyTab).Then([&] { box = screen.Dump(); }).Key(key::kEnter).Then(note).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(static_cast<int16_t>(Index(1))));
  EXPECT_NE(box.find("No conference has unread messages"), std::string::npos) << box;
  EXPECT_EQ(highlighted.back(), "General");
}

// C marks a whole list read after a question that starts on No; through Personal the
// messages it shares with their conferences count as read there too.
TEST_F(ConferenceWindowTest, CatchUpAsksAndMarksTheWholeConferenceRead) {
  qwkgen::PacketDescription board = Board({In(1, "one"), In(1, "two"), In(1, "three")});
  board.messages[1].to = "JOHN DOE";
  Open(board);
  std::string question;
  std::vector<std::string> counts;
  const auto note = [&] { counts.push_back(CountsBeside(screen, "Personal") + " " + CountsBeside(screen, "General")); };
  keys.Then(note).Key('c').Then([&] { question = screen.Dump(); }).Key(key::kEnter).Then(note);
  keys.Keys({'c', 'y'}).Then(note);
  keys.Keys({key::kDown, 'c', 'n'}).Then(note).Keys({'c', 'y'}).Then(note);
  keys.Keys({key::kHome, 'c', key::kEsc});  // Replies: no question
  EXPECT_FALSE(RunReadMode(qwk::kPersonalIndex));
  EXPECT_NE(question.find("Mark the unread message of Personal as read?"), std::string::npos) << question;
  EXPECT_EQ(counts, (std::vector<std::string>{"1/1 3/3", "1/1 3/3", "0/1 2/3", "0/1 2/3", "0/1 0/3"}));
  EXPECT_EQ(At(Index(1), 0).Flags & qwk::kFlagsRead, qwk::kFlagReadInConference);
  EXPECT_EQ(At(Index(1), 1).Flags & qwk::kFlagsRead, qwk::kFlagReadInConference | qwk::kFlagReadInPersonal);
}

TEST_F(ConferenceWindowTest, EnterStartsAtTheFirstUnreadMessageAndSkipsEmptyConferences) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  ui::TheSettings.SHOWEMPTY = true;
  At(Index(2), 0).Flags |= qwk::kFlagReadInConference;
  // Down onto Main (no messages): Enter does nothing; Right moves on to Chat.
  keys.Keys({key::kDown, key::kEnter, key::kDown, key::kDown, key::kEnter});
  EXPECT_TRUE(RunReadMode(qwk::kPersonalIndex));
  EXPECT_EQ(qwk::CurrentConference, Index(2));
  EXPECT_EQ(Position(Index(2)), 1);
}

TEST_F(ConferenceWindowTest, EveryMessageReadAsksToRereadUnlessReadAgainIsOn) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  MarkAllRead(Index(2));
  std::string question;
  keys.Key(key::kEnter).Then([&] { question = screen.Dump(); }).Key('n').Key(key::kEnter).Key('y');
  EXPECT_TRUE(RunReadMode(static_cast<int16_t>(Index(2))));
  EXPECT_NE(question.find("Reread messages in this conference?"), std::string::npos);
  EXPECT_EQ(Position(Index(2)), 2);  // ran forwards over the read messages to the last

  ui::TheSettings.READAGAIN = true;
  qwk::CurrentPosition[Index(2)] = 0;
  keys.Key(key::kEnter);
  EXPECT_TRUE(RunReadMode(static_cast<int16_t>(Index(2))));
  EXPECT_EQ(Position(Index(2)), 0);
}

TEST_F(ConferenceWindowTest, ReturnToEntersAtTheLastVisibleMessage) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  At(Index(2), 2).Flags |= qwk::kFlagReadInConference;
  keys.Key(key::kEnter);
  EXPECT_TRUE(RunReadMode(static_cast<int16_t>(Index(2)), Index(2)));
  EXPECT_EQ(Position(Index(2)), 1);
}

TEST_F(ConferenceWindowTest, MinusOnAConferenceHiddenByTheTwitListRestsOnMessageZero) {
  OpenBoard();
  LoadTwits("JANE ROE\r\n");
  keys.Key('-');
  EXPECT_TRUE(RunReadMode(static_cast<int16_t>(Index(2))));
  EXPECT_EQ(qwk::CurrentConference, Index(2));
  EXPECT_EQ(Position(Index(2)), 0);
}

TEST_F(ConferenceWindowTest, DoorCommandsAndNewMessagesOnlyOnRealConferences) {
  OpenBoard();
  TheReplyHooks.NewMessage = [](int number) { AddReply(number, 0, "New", "text"); };
  std::string repliesLine;
  keys.Keys({'a', 'y', 'd', 'n', 'e'}).Then([&] { repliesLine = Row(3); });
  keys.Keys({key::kHome, 'a', 'e', 'r', key::kEsc});
  EXPECT_FALSE(RunReadMode(static_cast<int16_t>(Index(1))));
  EXPECT_EQ(doorCommands, (std::vector<std::string>{std::to_string(Index(1)) + " ADD"}));
  EXPECT_NE(repliesLine.find("\x07Replies          1"), std::string::npos) << repliesLine;
  EXPECT_EQ(qwk::ReplyCount(), 1);
}

TEST_F(ConferenceWindowTest, ResetPointerStoresTheTextAsTyped) {
  OpenBoard();
  std::string prompt;
  keys.Key('r').Then([&] { prompt = screen.Dump(); }).Type("500").Key(key::kEnter).Key(key::kEsc);
  EXPECT_FALSE(RunReadMode(static_cast<int16_t>(Index(2))));
  EXPECT_NE(prompt.find("New high message number for this conference:"), std::string::npos);
  EXPECT_EQ(doorCommands, (std::vector<std::string>{std::to_string(Index(2)) + " RESET 500"}));
}

TEST_F(ConferenceWindowTest, PickModeListsOnlyRealConferencesAndChoosesEmptyOnes) {
  OpenBoard();
  std::string firstItem;
  keys.Then([&] { firstItem = Row(3); }).Key(key::kEnter);
  int16_t picked = qwk::kPersonalIndex;
  EXPECT_TRUE(ConferenceWindow(false, kNoReturnTo, picked));
  EXPECT_EQ(picked, 0);
  EXPECT_NE(firstItem.find("   0  Main"), std::string::npos) << firstItem;
  // Letters that are commands in read mode do nothing here.
  keys.Keys({'a', 'o', key::kEsc});
  EXPECT_FALSE(ConferenceWindow(false, kNoReturnTo, picked));
  EXPECT_TRUE(doorCommands.empty());
}

TEST_F(ConferenceWindowTest, SortByTotalPutsTheBusiestFirstAndEqualCountsByNumber) {
  qwkgen::PacketDescription board = Board({In(3, "a"), In(2, "b"), In(2, "c"), In(4, "d")});
  board.conferences.push_back({2, "Zeta"});
  board.conferences.push_back({3, "Alpha"});
  board.conferences.push_back({4, "beta"});
  Open(board);
  auto numbers = [] {
    std::vector<int> order;
    for (int i = 0; i <= qwk::LastConference; ++i) order.push_back(qwk::ConferenceTable[i]->Number);
    return order;
  };
  SortConferences(3);
  EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 4, 0, 1}));
  SortConferences(2);
  EXPECT_EQ(numbers(), (std::vector<int>{3, 4, 1, 0, 2}));
  SortConferences(1);
  EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ConferenceItemText(qwk::kRepliesIndex).substr(6, 7), "Replies");

  // The O key sorts once and highlights the first real conference.
  keys.Keys({'o', key::kDown, key::kDown, key::kEnter, key::kEnter});
  EXPECT_TRUE(RunReadMode(qwk::kRepliesIndex));
  EXPECT_EQ(qwk::ConferenceTable[qwk::CurrentConference]->Number, 2);
  EXPECT_EQ(ui::TheSettings.CONFWSORT, 1);
}

TEST_F(ConferenceWindowTest, NextMessageFromTheLastConferenceRereadsOnceFromPersonal) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  qwk::CurrentConference = static_cast<int16_t>(Index(2));
  qwk::CurrentPosition[Index(2)] = 2;
  std::string box;
  keys.Then([&] { box = screen.Dump(); }).Keys({key::kEnter, key::kEnter});
  EXPECT_TRUE(NextMessage());
  EXPECT_NE(box.find("Last message in packet, now rereading messages"), std::string::npos);
  EXPECT_EQ(qwk::CurrentConference, Index(1));  // Personal and Main have no messages here
  EXPECT_EQ(Position(Index(2)), 0);
}

TEST_F(ConferenceWindowTest, NextMessageWalksVisibleMessagesAndPreviousConferenceReturnsAtTheEnd) {
  OpenBoard();
  ui::TheSettings.READAGAIN = false;
  At(Index(2), 1).Flags |= qwk::kFlagReadInConference;
  qwk::CurrentConference = static_cast<int16_t>(Index(2));
  EXPECT_TRUE(NextMessage());
  EXPECT_EQ(Position(Index(2)), 2);

  keys.Key(key::kEnter);
  EXPECT_TRUE(PreviousConference());
  EXPECT_EQ(qwk::CurrentConference, Index(1));
  EXPECT_EQ(Position(Index(1)), 1);

  EXPECT_TRUE(PreviousConference());  // Main, Personal and Replies are empty: nothing happens
  EXPECT_EQ(qwk::CurrentConference, Index(1));
}

}  // namespace
}  // namespace reading
