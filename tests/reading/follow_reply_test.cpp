#include "reading/follow_reply.h"

#include "reading/message_window.h"
#include "reading_windows_test_support.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;

class FollowReplyTest : public ReadingWindowsTest {
 protected:
  // General (1): #1 starts a thread that #2 and #3 answer, #4 answers a message the packet
  // does not hold. Chat (2): #5 refers to a #1 of its own, which is not there either.
  void OpenBoard() {
    qwkgen::PacketDescription board = Board({In(1, "one", "Plans"), In(1, "two", "Re: Plans"),
                                             In(1, "three", "Re: Plans again"), In(1, "four", "About")});
    board.messages[1].referTo = 1;
    board.messages[2].referTo = 2;
    board.messages[3].referTo = 99;
    board.conferences.push_back({2, "Chat"});
    board.messages.push_back(In(2, "five"));
    board.messages.back().referTo = 1;
    Open(board);
    qwk::CurrentConference = static_cast<int16_t>(Index(1));
  }

  // The number in the message window's header.
  std::function<void()> Number(std::vector<std::string>& shown) {
    return [this, &shown] { shown.push_back(ui::Trim(screen.RowText(0).substr(43, 8))); };
  }
  std::function<void()> Box(std::vector<std::string>& boxes) {
    return [this, &boxes] { boxes.push_back(screen.Dump()); };
  }
};

// `<` goes up the thread by Refer#, `>` comes back the same way, also after a sort has
// moved the messages; what cannot be followed is said in a box.
TEST_F(FollowReplyTest, FollowGoesToTheOriginalAndBackComesBackTheSameWay) {
  OpenBoard();
  std::vector<std::string> shown;
  std::vector<std::string> boxes;
  keys.Key(key::kEnter).Key('<').Then(Box(boxes)).Key(key::kEnter);  // #1 refers to none
  keys.Key('>').Then(Box(boxes)).Key(key::kEnter);                    // no way back yet
  keys.Keys({'+', '+'}).Then(Number(shown));
  keys.Key('<').Then(Number(shown)).Key('<').Then(Number(shown));
  // Sorted by subject: "About" (#4) comes first and is shown; its original is missing.
  keys.Keys({'o', key::kDown, key::kDown, key::kDown, key::kEnter}).Then(Number(shown));
  keys.Key('<').Then(Box(boxes)).Key(key::kEnter);
  keys.Key('>').Then(Number(shown)).Key('>').Then(Number(shown));
  keys.Keys({key::kEsc, key::kEsc});
  MessageWindow();
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "4", "2", "3"}));
  const char* said[] = {"This message is not a reply", "No message to go back to",
                        "Original message #99 is not in this packet"};
  ASSERT_EQ(boxes.size(), std::size(said));
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_NE(boxes[i].find(said[i]), std::string::npos) << boxes[i];
}

// The original is looked for in the message's own conference only, also from Personal.
TEST_F(FollowReplyTest, TheOriginalIsLookedForInTheMessagesConference) {
  OpenBoard();
  Enter(2, 0);
  std::vector<std::string> boxes;
  keys.Then(Box(boxes)).Key(key::kEnter);
  FollowToOriginal();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Original message #1 is not in this packet"), std::string::npos);
  EXPECT_EQ(qwk::CurrentConference, Index(2));

  // Personal holds #3 (to the user): its original #2 is in General.
  qwk::ConferenceEntry& personal = *qwk::ConferenceTable[qwk::kPersonalIndex];
  personal.Messages.assign(1, &At(Index(1), 2));
  personal.MessageCount = 1;
  Enter(1, 0);
  qwk::CurrentConference = qwk::kPersonalIndex;
  qwk::CurrentPosition[qwk::kPersonalIndex] = 0;
  FollowToOriginal();
  EXPECT_EQ(qwk::CurrentConference, Index(1));
  EXPECT_EQ(Position(Index(1)), 1);
  BackFromOriginal();
  EXPECT_EQ(qwk::CurrentConference, qwk::kPersonalIndex);
  ForgetWayBack();
}

}  // namespace
}  // namespace reading
