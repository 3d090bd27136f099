/*
 * Checks the pieces that build the quote in a reply file: sender initials, the routing line of
 * relayed mail, quoted and wrapped lines in each quote style, and WriteQuote, which writes them
 * all. The table tests call the free functions on literal lines. The WriteQuoteTest cases use the
 * shared fixture to put a message in MESSAGES.DAT, read it back with MessageTextLines, and read
 * the file WriteQuote wrote in the work directory.
 */
#include "replies/quoting.h"

#include <gtest/gtest.h>

#include "qwk/message_export.h"
#include "replies/display_lines.h"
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
  // An ordinary name gives the first letter of each word, at most five. A single word gives its
  // first two letters, or one letter if it has only one. SYSOP takes the initials of the packet's
  // sysop name before the comma, and gives none for a name without one. NETMAIL looks for a From:
  // line among the first lines, ignoring case and leading blanks and tabs. A From: line in fourth
  // place is not found, and NETMAIL is then treated as a word.
  for (const Case& c : cases) EXPECT_EQ(SenderInitials(c.from, c.sysop, c.lines), c.expected) << c.from;
}

// Relayed mail needs a ->HUB line among the first two lines and a PCRelay: line. The board name
// after PCRelay:, with a trailing * dropped, becomes "->" plus the name. A name too long gives
// just "->". A ->HUB name that is too long means the mail is not relayed.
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
    // routing is checked only when RoutingLine reports the mail as relayed.
    EXPECT_EQ(RoutingLine(c.lines, routing), c.relayed) << c.lines[0];
    if (c.relayed) {
      EXPECT_EQ(routing, c.routing) << c.lines[0];
    }
  }
}

// Style 3 puts the initials on every line. Style 2 puts them on the first line of each paragraph
// and two spaces on the others. Style 1 puts only ">". Blank lines stay blank in every style.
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
  // The settings are reset so that only QSTYLE differs between the cases.
  ui::TheSettings = ui::Settings{};
  for (const Case& c : cases) {
    ui::TheSettings.QSTYLE = c.style;
    EXPECT_EQ(QuotedLines(message, "JD"), c.expected) << int(c.style);
  }
}

// A paragraph of numbered words, one line of about length characters.
std::string Paragraph(size_t length) {
  std::string line;
  for (int i = 0; line.size() < length; ++i) line += "word" + std::to_string(i) + " ";
  // The space after the last word is dropped, so the line has at least length - 1 characters.
  line.pop_back();
  return line;
}

// The quoted lines of a quote, without CR LF.
Lines SplitQuote(const std::string& quote) {
  Lines lines;
  // Text after the last CR LF is not collected, so every quoted line must end in CR LF to be
  // counted.
  for (size_t start = 0, end; (end = quote.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(quote.substr(start, end - start));
  }
  return lines;
}

TEST(QuotedLines, LongParagraphsAreWrappedAtWordsAndEveryPieceQuoted) {
  const std::string paragraph = Paragraph(900);
  ui::TheSettings = ui::Settings{};
  for (uint8_t style : {1, 2, 3}) {
    ui::TheSettings.QSTYLE = style;
    const Lines quoted = SplitQuote(QuotedLines({paragraph, "", "short"}, "JD"));
    std::string words;
    for (const std::string& line : quoted) {
      // Every quoted line is at most 79 characters, prefix included.
      EXPECT_LE(line.size(), 79u) << line;
      // Stops at the blank line that separates the paragraph from "short".
      if (line.empty() || line == "JD>short" || line == ">short") break;
      const size_t mark = line.find('>');
      ASSERT_NE(mark, std::string::npos) << "unquoted: " << line;
      // The text after the first '>' of each piece is joined with single spaces. Getting the
      // paragraph back shows that the wrap broke only at spaces and lost no word.
      words += (words.empty() ? "" : " ") + line.substr(mark + 1);
    }
    EXPECT_EQ(words, paragraph) << int(style);
    EXPECT_GT(quoted.size(), 12u);
    EXPECT_EQ(quoted.back(), style == 1 ? ">short" : "JD>short");
  }
  // In style 2 only the first piece of a wrapped paragraph carries the initials, and the pieces
  // after it start with two spaces.
  ui::TheSettings.QSTYLE = 2;
  const Lines quoted = SplitQuote(QuotedLines({paragraph}, "JD"));
  EXPECT_EQ(quoted[0].substr(0, 3), "JD>");
  EXPECT_EQ(quoted[1].substr(0, 3), "  >");
}

class WriteQuoteTest : public testing::ReplyTest {};

TEST_F(WriteQuoteTest, AWholeLongMessageIsQuoted) {
  const std::string paragraph = Paragraph(900);
  Lines text{paragraph};
  for (int i = 0; i < 200; ++i) text.push_back("line " + std::to_string(i));
  // The message comes from JOHN DOE, so the quote prefix is JD.
  qwk::MessageEntry& message = AddMessage(1, 7, "JOHN DOE", "ANN USER", "Hi", text);
  const Lines lines = MessageTextLines(message, false);
  ASSERT_EQ(lines, text);
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, lines));
  const Lines quoted = SplitQuote(dir.Read("REPLY.MSG"));
  // The wrapped paragraph takes at least 12 lines and the 200 short lines follow it.
  ASSERT_GE(quoted.size(), 212u);
  EXPECT_EQ(quoted.back(), "JD>line 199");
  EXPECT_EQ(quoted[quoted.size() - 200], "JD>line 0");
}

// A UTF-8 message is quoted into a CP437 reply with '?' for what CP437 lacks, and whole
// into a reply that may be UTF-8 (a line measured by the columns it takes, not its bytes).
TEST_F(WriteQuoteTest, AUtf8MessageIsQuotedInCp437OrWholeInUtf8) {
  const std::string nihon = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本: six bytes, four columns
  const std::string full = Paragraph(66) + " abcd";          // 71 columns: 76 with " 日本", all the room
  qwk::MessageEntry& message = AddMessage(1, 7, "JOHN DOE", "ANN USER", "Hi",
                                          {"Un caf\xC3\xA9\n" + nihon + " \xE2\x82\xAC" "5\n" + full + " " + nihon});
  // By default the lines come back in CP437: é becomes its CP437 byte, and each character CP437
  // lacks becomes one '?', so 日本 gives two.
  EXPECT_EQ(MessageTextLines(message, false), (Lines{"Un caf\x82", "?? ?5", full + " ??"}));
  // With the third argument true the lines stay in UTF-8.
  const Lines lines = MessageTextLines(message, false, true);
  EXPECT_EQ(lines, (Lines{"Un caf\xC3\xA9", nihon + " \xE2\x82\xAC" "5", full + " " + nihon}));
  // With true, WriteQuote keeps UTF-8 and measures the last line in columns. Its 76 columns plus
  // JD> fit in 79, although it has more bytes than that, so it is not wrapped.
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, lines, true));
  EXPECT_EQ(SplitQuote(dir.Read("REPLY.MSG")),
            (Lines{"JD>Un caf\xC3\xA9", "JD>" + nihon + " \xE2\x82\xAC" "5", "JD>" + full + " " + nihon}));
}

TEST_F(WriteQuoteTest, WritesHeaderRoutingAndQuote) {
  qwk::MessageEntry& message = AddMessage(1, 7, "JOHN DOE", "ANN USER", "Hi", {});
  const Lines lines = {"->HUB", "Hi Ann", "PCRelay:MYBBS x"};
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, lines));
  // The routing line of relayed mail comes first, then a blank line, then every line quoted,
  // including the ->HUB and PCRelay lines.
  EXPECT_EQ(dir.Read("REPLY.MSG"), "->MYBBS\r\n\r\nJD>->HUB\r\nJD>Hi Ann\r\nJD>PCRelay:MYBBS x\r\n");

  // With REPLYHEADER set and no lines, the file holds exactly ExportHeader of the message.
  ui::TheSettings.REPLYHEADER = true;
  ASSERT_TRUE(WriteQuote("REPLY.MSG", message, {}));
  EXPECT_EQ(dir.Read("REPLY.MSG"), qwk::ExportHeader(message));

  // A path into a missing directory makes WriteQuote return false.
  EXPECT_FALSE(WriteQuote("NO/SUCH/DIR/REPLY.MSG", message, lines));
}

}  // namespace
}  // namespace replies
