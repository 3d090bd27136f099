/*
 * Tests how message text becomes display lines. SplitMessageText fills the shared MessageLines and
 * LineCount, and DetectEscapeCharacter reads those lines. LoadMessageText reads a message's blocks
 * from an opened packet, or a reply's text from memory, before splitting it. Packet cases build
 * MESSAGES.DAT with the PacketTest fixture and call CloseMessageFile between loads.
 */
#include "qwk/message_text.h"

#include <gtest/gtest.h>

#include "packet_fixture.h"
#include "qwk/conference_table.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"

namespace qwk::testing {
namespace {

// Reads a line of the global MessageLines left by the last split or load.
std::string Line(int index) { return MessageLines[static_cast<size_t>(index)]; }

TEST(SplitMessageTextTest, LinesEndAtTheMarkerOnlyAndStayWhole) {
  // Tabs expand to stops every 8 columns: in a, tab, b, two tabs, c, the b lands at column 8 and
  // the c at column 24. Past column 75, a tab fills up to column 80. A line is never cut at 80
  // bytes, and blank lines are dropped only at the end of the text.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"marker", "one\xE3two\xE3", {"one", "two"}},
      {"900 bytes", std::string(900, 'a'), {std::string(900, 'a')}},
      {"marker as the 81st byte", std::string(80, 'b') + "\xE3" + "c",
       {std::string(80, 'b'), "c"}},
      {"tabs", "a\tb\t\tc\xE3", {"a       b               c"}},
      {"tabs past 80", std::string(75, 'x') + "\tyz", {std::string(80, 'x').replace(75, 5, 5, ' ') + "yz"}},
      {"trailing blank lines", "text\xE3   \xE3\t\xE3\xE3" + std::string(128, ' '), {"text"}},
      {"blank line inside", "a\xE3\xE3" "b", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplitMessageText(c.text);
    ASSERT_EQ(LineCount, static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Line(static_cast<int>(i)), c.lines[i]);
  }
}

TEST(SplitMessageTextTest, LoadsEveryLine) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\xE3";
  SplitMessageText(text);
  EXPECT_EQ(LineCount, 2000);
  EXPECT_EQ(Line(1999), "line 1999");
}

TEST(DetectEscapeCharacterTest, PicksTheCommonestCharacterBeforeABracket) {
  struct Case {
    std::string text;
    char expected;
  } cases[] = {
      {"no brackets here", '\0'},
      {"\x1B[1m and \x1B[0m", '\x1B'},
      {"\x01[1m \x02[0m \x02[1m", '\x02'},
      {"\x03[1m \x02[0m", '\x02'},          // tie: the lower code
      {"a[1] b[2] a[3]", '\x1B'},           // printable: taken for ESC
      {"^[1m ^[0m `[1m", '^'},              // caret notation of ESC
      {"~[1m ~[2m", '~'},
      {"[at column one only", '\0'},
  };
  // The commonest character right before a bracket wins, and the lower code wins a tie. A
  // printable letter is reported as ESC, while caret and tilde are reported as themselves. A
  // bracket with nothing before it counts for none.
  for (const Case& c : cases) {
    SplitMessageText(c.text);
    EXPECT_EQ(DetectEscapeCharacter(), c.expected) << c.text;
  }
}

class LoadMessageTextTest : public PacketTest {
 protected:
  // Loads the text of the first message of a packet holding it and one more.
  bool LoadFirst(const TestMessage& message) {
    std::vector<int32_t> blocks;
    // blocks receives the block number of each header. The empty second message follows the first,
    // so the first text does not run to the file's end.
    OpenPacket({{1, "One"}}, {message, TestMessage{}}, &blocks);
    MessageEntry entry;
    EXPECT_TRUE(BuildEntry(entry, blocks[0]));
    CurrentConference = 0;
    return LoadMessageText(entry, false);
  }
};

TEST_F(LoadMessageTextTest, ReadsEveryTextBlockTheHeaderCounts) {
  std::string longText;
  for (int i = 0; i < 1500; ++i) longText += "Line " + std::to_string(i) + " of a long message\xE3";
  struct Case {
    const char* what;
    std::string text;
    int lines;
    std::string lastLine;
  } cases[] = {
      {"two lines", "First\xE3Second\xE3", 2, "Second"},
      {"more than 150 blocks", longText, 1500, "Line 1499 of a long message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMessage message;
    message.text = c.text;
    ASSERT_TRUE(LoadFirst(message));
    EXPECT_FALSE(MessageTextCut);
    // MessageText holds whole 128-byte blocks: the 13 bytes of the two-line case give 128.
    EXPECT_EQ(MessageText.size(), (c.text.size() + 127) / 128 * 128);
    ASSERT_EQ(LineCount, c.lines);
    EXPECT_EQ(Line(c.lines - 1), c.lastLine);
    CloseMessageFile();
  }
}

TEST_F(LoadMessageTextTest, TextCutShortByTheFileEndLoadsWhatIsThere) {
  TestMessage message;
  message.text = "Only\xE3";
  // The header claims 20 blocks while the file ends after one text block. The load reports false
  // but keeps that block.
  message.blocksField = "20";
  std::vector<int32_t> blocks;
  OpenPacket({{1, "One"}}, {message}, &blocks);
  MessageEntry entry;
  ASSERT_TRUE(BuildEntry(entry, blocks[0]));
  CurrentConference = 0;
  EXPECT_FALSE(LoadMessageText(entry, false));
  EXPECT_EQ(MessageText.size(), 128u);
  EXPECT_EQ(Line(0), "Only");
}

TEST(LoadReplyTextTest, RepliesComeFromMemory) {
  ReplyEntry reply;
  // Blocks counts the header, so 2 means one 128-byte text block: 11 bytes of text plus 117
  // blanks. No packet is open here.
  reply.Blocks = 2;
  reply.Text = "Reply text\xE3" + std::string(117, ' ');
  EXPECT_TRUE(LoadMessageText(reply, true));
  EXPECT_EQ(LineCount, 1);
  EXPECT_EQ(Line(0), "Reply text");
}

}  // namespace
}  // namespace qwk::testing
