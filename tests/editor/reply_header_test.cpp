// HEADER.DAT as the editor reads it.
#include <gtest/gtest.h>

#include "editor/reply_header.h"

namespace {

// The lines after the first are From, To, Subject, conference number, conference name, the number
// referred to, the private flag and nine colours, in that order. From is cut to 25 characters and
// the conference name to 20. Numbers may be negative. The colour lines fill Text, Quote and
// Highlight first and Status last.
TEST(ReplyHeader, ReadsTheSixteenLinesAfterTheFirst) {
  const std::string bytes =
      "Reply Header File\r\nA VERY LONG NAME OF THIRTY CHARS\r\nALL\r\nSubject\r\n-3\r\n"
      "A CONFERENCE NAME OF 30 CHARS!\r\n-70000\r\nTRUE\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n";
  editor::ReplyHeader header;
  editor::EditorColours colours;
  ASSERT_TRUE(editor::ParseReplyHeader(bytes, header, colours));
  EXPECT_EQ(header.From, "A VERY LONG NAME OF THIRT");
  EXPECT_EQ(header.To, "ALL");
  EXPECT_EQ(header.Conference, -3);
  EXPECT_EQ(header.ConferenceName, "A CONFERENCE NAME OF");
  EXPECT_EQ(header.ReferTo, -70000);
  EXPECT_TRUE(header.Private);
  EXPECT_EQ(colours.Text, 1);
  EXPECT_EQ(colours.Quote, 2);
  EXPECT_EQ(colours.Highlight, 3);
  EXPECT_EQ(colours.Status, 9);
}

// Lines end in bare LF here, which the parser accepts. Conference "lots" and ReferTo "12abc" are
// not whole numbers, so both stay 0. Lowercase "true" is not taken. Colours "300", "-1" and "blue"
// are refused. Message has no line at all, so it keeps its default.
TEST(ReplyHeader, GarbageAndMissingLinesKeepTheDefaults) {
  const std::string bytes = "Reply Header File\nX\nY\nZ\nlots\nNAME\n12abc\ntrue\n300\n-1\nblue\n";
  editor::ReplyHeader header;
  editor::EditorColours colours;
  ASSERT_TRUE(editor::ParseReplyHeader(bytes, header, colours));
  EXPECT_EQ(header.Conference, 0);
  EXPECT_EQ(header.ReferTo, 0);
  EXPECT_FALSE(header.Private);  // only "TRUE" is true
  const editor::EditorColours defaults;
  EXPECT_EQ(colours.Text, defaults.Text);
  EXPECT_EQ(colours.Highlight, defaults.Highlight);
  EXPECT_EQ(colours.Message, defaults.Message);
}

// The first line must match "Reply Header File" exactly: a change of case or an extra "!" is
// refused, and so is empty input.
TEST(ReplyHeader, AnythingButTheExactFirstLineIsNoHeader) {
  for (const std::string bytes : {"", "Reply header file\r\n", "\x00\x01\x02", "Reply Header File!\r\nA\r\n"}) {
    editor::ReplyHeader header;
    editor::EditorColours colours;
    EXPECT_FALSE(editor::ParseReplyHeader(bytes, header, colours)) << bytes;
  }
}

}  // namespace
