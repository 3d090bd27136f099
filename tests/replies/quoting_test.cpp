#include "replies/quoting.h"

#include <gtest/gtest.h>

#include "qwk/message_export.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;

TEST(SenderInitials, FollowTheKindOfSender) {
  struct Case {
    std::string from;
    std::string sysop;
    Lines lines;
    std::string expected;
  } cases[] = {
      {"JOHN DOE", "", {}, "JD"},
      {"SYSOP", "JOHN DOE, SYSOP", {}, "JD"},
      {"SYSOP", "JOHN", {}, ""},
      {"NETMAIL", "", {"", " \tFrom: mary  ann smith", "x"}, "MAS"},
      {"NETMAIL", "", {"a", "b", "c", "FROM: MARY SMITH"}, "NE"},
      {"X", "", {}, "X"},
      {"ZORRO", "", {}, "ZO"},
      {"A B C D E F G", "", {}, "ABCDE"},
  };
  for (const Case& c : cases) EXPECT_EQ(SenderInitials(c.from, c.sysop, c.lines), c.expected) << c.from;
}

TEST(RoutingLine, ComesFromTheOriginOfRelayedMail) {
  struct Case {
    Lines lines;
    bool relayed;
    std::string routing;
  } cases[] = {
      {{"->HUB", "text", "origin PCRelay:MYBBS #1"}, true, "->MYBBS"},
      {{"hello", "->HUB", "PCRelay:MYBBS* x"}, true, "->MYBBS"},
      {{"hello", "there", "->HUB", "PCRelay:MYBBS x"}, false, ""},
      {{"->HUB", "PCRelay:LONGBOARDNAME"}, true, "->"},
      {{"->HUB", "no origin"}, false, ""},
      {{"->TOO LONG NAME", "PCRelay:MYBBS x"}, false, ""},
  };
  for (const Case& c : cases) {
    std::string routing;
    EXPECT_EQ(RoutingLine(c.lines, routing), c.relayed) << c.lines[0];
    if (c.relayed) {
      EXPECT_EQ(routing, c.routing) << c.lines[0];
    }
  }
}

TEST(QuotedLines, FollowTheQuoteStyle) {
  const Lines message = {"Hello", "there", "", "Bye"};
  struct Case {
    uint8_t style;
    std::string expected;
  } cases[] = {
      {3, "JD>Hello\r\nJD>there\r\n\r\nJD>Bye\r\n"},
      {2, "JD>Hello\r\n  >there\r\n\r\nJD>Bye\r\n"},
      {1, ">Hello\r\n>there\r\n\r\n>Bye\r\n"},
  };
  ui::TheSettings = ui::Settings{};
  for (const Case& c : cases) {
    ui::TheSettings.QSTYLE = c.style;
    EXPECT_EQ(QuotedLines(message, "JD"), c.expected) << int(c.style);
  }
}

class WriteQuoteTest : public testing::ReplyTest {};

TEST_F(WriteQuoteTest, WritesHeaderRoutingAndQuote) {
  qwk::MessageEntry& message = AddMessage(1, 7, "JOHN DOE", "ANN USER", "Hi", {});
  const Lines lines = {"->HUB", "Hi Ann", "PCRelay:MYBBS x"};
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, lines));
  EXPECT_EQ(dir.Read("REPLY.MSG"), "->MYBBS\r\n\r\nJD>->HUB\r\nJD>Hi Ann\r\nJD>PCRelay:MYBBS x\r\n");

  ui::TheSettings.REPLYHEADER = true;
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, {}));
  EXPECT_EQ(dir.Read("REPLY.MSG"), qwk::ExportHeader(message));

  EXPECT_FALSE(WriteQuote("NO/SUCH/DIR/REPLY.MSG", message, lines));
}

}  // namespace
}  // namespace replies
