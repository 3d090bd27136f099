/*
 * Checks how a message body's raw bytes become display lines. DecodeMessageBody picks a charset
 * from the BodyHints a packet section gives (the Utf8 flag, X-FTN-CHRS, Synchronet, the format
 * keys) and from control lines in the text. It splits on 0xE3, LF or CR and reports which lines it
 * hid. HintsFromSection reads those hints through a key-lookup callback. Helper functions build
 * editor-wrapped paragraphs from a known word list, so the output of JoinFlowedLines and
 * WrapWithPrefix can be compared word for word, with the quote prefix on every drawn row.
 */
#include "qwk/message_body.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/char_width.h"
#include "qwk/flowed_text.h"

namespace qwk::testing {
namespace {

using Lines = std::vector<std::string>;

// Hints with the Utf8 key set either way, plus an optional X-FTN-CHRS value, as the charset cases
// need them.
BodyHints Utf8Flag(bool utf8, std::string ftnCharset = "") {
  BodyHints hints;
  hints.utf8 = utf8;
  hints.ftnCharset = std::move(ftnCharset);
  return hints;
}

// No section: what most packets' messages have. (A braced {} here makes GCC's optimiser
// warn of the optional member as uninitialised.)
BodyHints NoHints() { return BodyHints(); }

// Hints for a Synchronet packet. The cases below expect its 0x01 sequences to be removed as codes,
// not read as FidoNet control lines, and nothing to be hidden.
BodyHints Synchronet() {
  BodyHints hints;
  hints.synchronet = true;
  return hints;
}

// Each case gives hints and raw bytes. It expects the decoded lines, whether the decoder judged
// the output UTF-8, and which lines were kept out of view.
TEST(DecodeMessageBodyTest, CharsetsAndLineEndsAsThePacketAndTheBytesSay) {
  // utf8 is the decoder's verdict on its output, not the input hint. hidden holds the control
  // lines and the trailer exactly as they stood in the body, none of which appear in lines.
  struct Case {
    const char* what;
    BodyHints hints;
    std::string body;
    Lines lines;
    bool utf8;
    Lines hidden;
  } cases[] = {
      {"Utf8 = true: LF ends lines, CR dropped, 0xE3 leads characters", Utf8Flag(true),
       "Hello \xE3\x80\x82\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\nline2\r\n", {"Hello 。テスト", "line2"}, true, {}},
      {"no section, valid UTF-8 with LF ends", NoHints(), "caf\xC3\xA9\n\xE6\x97\xA5\xE6\x9C\xAC\n", {"café", "日本"}, true, {}},
      {"no section, UTF-8 with 0xE3 ends beside 0xE3-led characters", NoHints(), "caf\xC3\xA9\xE3\xE3\x83\x86st\xE3",
       {"café", "テst"}, true, {}},
      {"CP437 with a lone LF and CR LF", NoHints(), "one\xE3two\nthree\r\nfour\rfive\xE3", {"one", "two", "three", "four", "five"}, false, {}},
      {"CP437 bytes that are no UTF-8 stay", NoHints(), "caf\x82 \xB0\xB1\xDB", {"caf\x82 \xB0\xB1\xDB"}, false, {}},
      {"padding of blanks and NULs", NoHints(), "text\xE3" + std::string(20, ' ') + std::string(5, '\0'), {"text"}, false, {}},
      {"X-FTN-CHRS UTF-8 under Utf8 = false is not believed", Utf8Flag(false, "UTF-8 4"), "\xA8Qu\xC3\xA9?",
       {"\xA8Qu\xC3\xA9?"}, false, {}},
      {"X-FTN-CHRS CP866 under Utf8 = false", Utf8Flag(false, "CP866 2"), "\x8F\xE0\xA8\xA2\xA5\xE2", {"Привет"}, true, {}},
      {"Utf8 = false and no hint: CP437 even if it looks like UTF-8", Utf8Flag(false), "caf\xC3\xA9", {"caf\xC3\xA9"}, false, {}},
      {"FidoNet control lines and the SEEN-BY trailer hidden, CHRS decodes", NoHints(),
       "\x01" "CHRS: CP866 2\xE3\x01MSGID: 2:5020/1 abc\xE3\x8F\xE0\xA8\xA2\xA5\xE2 \x01!\xE3 * Origin: Test (2:5020/1)\xE3"
       "SEEN-BY: 5020/1\xE3\x01Via 2:5020/1\xE3",
       {"Привет !", " * Origin: Test (2:5020/1)"}, true,
       {"\x01" "CHRS: CP866 2", "\x01MSGID: 2:5020/1 abc", "SEEN-BY: 5020/1", "\x01Via 2:5020/1"}},
      {"a control line's charset wins over X-FTN-CHRS", Utf8Flag(false, "CP437 2"),
       "\x01" "CHARSET: LATIN-1\xE3" "caf\xE9", {"café"}, true, {"\x01" "CHARSET: LATIN-1"}},
      {"SEEN-BY without an origin line is text", NoHints(), "SEEN-BY: 1/2\xE3", {"SEEN-BY: 1/2"}, false, {}},
      {"Synchronet: 0x01 codes removed, nothing hidden", Synchronet(), "\x01hHello\xE3\x01MSGID-like text\xE3",
       {"Hello", "SGID-like text"}, false, {}},
      {"Synchronet: a CHRS line is colour, not a charset", Synchronet(), "\x01" "CHRS: CP866 2\xE3\x8F",
       {"HRS: CP866 2", "\x8F"}, false, {}},
      {"UTF-8 tabs count columns", Utf8Flag(true), "\xE6\x97\xA5\tx", {"日      x"}, true, {}},
  };
  // SCOPED_TRACE adds the case's description to any failure, so a failing row is named and the
  // remaining rows still run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedBody decoded = DecodeMessageBody(c.body, c.hints);
    EXPECT_EQ(decoded.lines, c.lines);
    EXPECT_EQ(decoded.utf8, c.utf8);
    EXPECT_EQ(decoded.hidden, c.hidden);
  }
}

// Under Utf8 = false, the X-FTN-CHRS name picks a single-byte table, and the decoded line must be
// the UTF-8 shown. The name may carry a level ("CP866 2") or not ("cp1251", "KOI8-R"), and the
// lower-case "cp1251" still matches. IBMPC leaves the byte as it was.
TEST(DecodeMessageBodyTest, SingleByteCodePagesBecomeUtf8) {
  struct Case {
    const char* chrs;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"CP850 2", "\x82\xD0\x9B", "éðø"},         {"CP852 2", "\xA5\xE4\xFD", "ąńř"},
      {"CP866 2", "\x80\xAF\xF1", "Апё"},         {"LATIN-1 2", "\xE9\xDF\xFF", "éßÿ"},
      {"LATIN-2 2", "\xB1\xE6\xBE", "ąćž"},       {"CP1252 2", "\x80\x93\x94\xE9", "€“”é"},
      {"cp1251", "\xCF\xF0\xE8", "При"},          {"KOI8-R", "\xF0\xD2\xC9", "При"},
      {"IBMPC 2", "\x82", "\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chrs);
    // Only lines is compared. No case's bytes contain a line end, so exactly one line is expected.
    EXPECT_EQ(DecodeMessageBody(c.bytes, Utf8Flag(false, c.chrs)).lines, Lines{c.utf8});
  }
}

TEST(HintsFromSectionTest, ReadsTheKeysThatShapeTheBody) {
  const std::map<std::string, std::string> section = {
      {"utf8", " TRUE "}, {"format", "Flowed"}, {"columns", "72"}, {"x-ftn-chrs", "CP866 2"},
      {"content-type", "text/plain; charset=UTF-8; format=flowed; DelSp=Yes"}};
  // The lambda lowers the asked key before looking it up, so the section's lower-case keys match
  // whatever case HintsFromSection asks with.
  const BodyHints hints = HintsFromSection([&](std::string_view key) -> std::optional<std::string> {
    std::string lower;
    for (char ch : key) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    const auto found = section.find(lower);
    return found == section.end() ? std::nullopt : std::optional<std::string>(found->second);
  });
  // " TRUE ", with blanks and capitals, still reads as true. The Content-Type's format=flowed and
  // DelSp=Yes set the RFC 3676 flags apart from the Format key.
  EXPECT_EQ(hints.utf8, true);
  EXPECT_EQ(hints.format, BodyHints::Format::kFlowed);
  EXPECT_EQ(hints.columns, 72);
  EXPECT_EQ(hints.ftnCharset, "CP866 2");
  EXPECT_TRUE(hints.rfcFlowed);
  EXPECT_TRUE(hints.rfcDelSp);

  // With every key absent, utf8 stays unset rather than false. The decoding cases show the
  // difference: no section lets valid UTF-8 be detected, while Utf8 = false keeps CP437.
  const BodyHints none = HintsFromSection([](std::string_view) { return std::nullopt; });
  EXPECT_FALSE(none.utf8.has_value());
  EXPECT_EQ(none.format, BodyHints::Format::kUnknown);
  EXPECT_FALSE(none.rfcFlowed);
}

// A paragraph of words broken as an editor of `columns` width breaks it, each line with
// the prefix.
Lines EditorLines(const std::string& prefix, const std::vector<std::string>& words, size_t columns) {
  // The first line starts as the bare prefix, so the first word always lands on it. A later word
  // starts a new line only when the line already holds a word and a blank plus the word would pass
  // columns - 1. For example, with columns 80, a 75-byte line takes a 3-byte word (79 is not above
  // 79) but not a 4-byte one. Sizes are counted in bytes, so "café" counts as 5.
  Lines lines{prefix};
  for (const std::string& word : words) {
    std::string& line = lines.back();
    if (line.size() > prefix.size() && line.size() + 1 + word.size() > columns - 1) {
      lines.push_back(prefix + word);
    } else {
      line += (line.size() > prefix.size() ? " " : "") + word;
    }
  }
  return lines;
}

std::vector<std::string> Words(int count) {
  std::vector<std::string> words;
  const char* kinds[] = {"quoted", "paragraph", "a", "of", "wrapped", "text", "café"};
  // Cycles through seven kinds and adds the index, so no two words are equal. Every seventh word,
  // such as "café6" for i = 6, carries a two-byte character.
  for (int i = 0; i < count; ++i) words.push_back(kinds[i % 7] + std::to_string(i));
  return words;
}

std::string Joined(const std::string& prefix, const std::vector<std::string>& words) {
  // The single line JoinFlowedLines should produce: the prefix once, then the words separated by
  // single blanks.
  std::string text = prefix;
  for (size_t i = 0; i < words.size(); ++i) text += (i > 0 ? " " : "") + words[i];
  return text;
}

// The rows a wrapped line is drawn as.
Lines Drawn(const std::string& line, size_t width) {
  Lines rows;
  // Each FlowedRow gives offsets into line for its prefix and its text. Concatenating the two
  // slices rebuilds a drawn row, with the prefix repeated on each one.
  for (const FlowedRow& row : WrapWithPrefix(line, width, true)) {
    rows.push_back(line.substr(row.prefixStart, row.prefixLength) + line.substr(row.start, row.length));
  }
  return rows;
}

// A quoted paragraph wrapped at 80 is followed by lines that must stay apart: a bare quoted line,
// a short line whose successor would have fitted, a separator, and an origin line with its
// continuation.
TEST(FlowedTextTest, QuotedParagraphsAreJoinedAndRewrappedWithTheirPrefix) {
  const std::vector<std::string> words = Words(60);
  Lines lines = EditorLines("AB> ", words, 80);
  ASSERT_GT(lines.size(), 4u);
  lines.push_back("AB> ");
  lines.push_back("Hi,");                     // the next word would have fitted: a hard break
  lines.push_back("thanks for this.");
  lines.push_back("---");
  lines.push_back(" * Origin: a board far");  // the tail is never joined
  lines.push_back("away");

  const Lines joined = JoinFlowedLines(lines, 80, true);
  EXPECT_EQ(joined, (Lines{Joined("AB> ", words), "AB> ", "Hi,", "thanks for this.", "---", " * Origin: a board far",
                           "away"}));

  // Redrawing the joined line at each width must keep "AB> " at the start of every row, stay
  // within width columns, and give back the words in order.
  for (size_t width : {60u, 80u, 132u}) {
    SCOPED_TRACE(width);
    const Lines rows = Drawn(joined[0], width);
    std::string words2;
    for (const std::string& row : rows) {
      EXPECT_LE(platform::Utf8Columns(row), width);
      ASSERT_EQ(row.substr(0, 4), "AB> ");
      words2 += (words2.empty() ? "" : " ") + row.substr(4);
    }
    EXPECT_EQ("AB> " + words2, joined[0]);
    // Full rows: the first word of each next row would not have fitted.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      // Each row must be full. Its columns, plus a blank, plus the next row's first word (from
      // offset 4 to the first blank after it, or the rest of the row when find gives npos) must
      // exceed width.
      EXPECT_GT(platform::Utf8Columns(rows[i]) + 1 + platform::Utf8Columns(rows[i + 1].substr(4, rows[i + 1].find(' ', 4) - 4)),
                width);
    }
  }
}

TEST(FlowedTextTest, QuotePrefixes) {
  struct Case {
    std::string line;
    size_t prefix;
  } cases[] = {{"AB> text", 4}, {" AB> > text", 7}, {">> text", 3}, {"> ", 2}, {"ABCD> text", 0},
               {"text > more", 0}, {"AB>text", 0}, {"", 0}};
  // The count covers an optional leading blank, the initials, every ">" and the blank after them.
  // "ABCD> text" gives 0 while two initials count, and "AB>text" gives 0 because no blank follows.
  for (const Case& c : cases) EXPECT_EQ(QuotePrefixLength(c.line), c.prefix) << c.line;
}

TEST(FlowedTextTest, AWidePrefixKeepsItsLastHalfWidth) {
  const std::string line = "ABC> DEF> GHI> " + std::string(30, 'x') + " " + std::string(5, 'y');
  // The prefix "ABC> DEF> GHI> " takes 15 of the 20 columns. Continuation rows repeat only its
  // last 10 columns, "DEF> GHI> ", which is half the width.
  const Lines rows = Drawn(line, 20);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1].substr(0, 10), "DEF> GHI> ");
}

TEST(DecodeMessageBodyTest, FlowedTextIsJoinedOnlyWhenItMayBe) {
  // Joining follows the Format hint. kFlowed merges an editor-wrapped paragraph into one line and
  // sets flowed, while kFixed and empty hints keep the lines as the editor broke them.
  const std::vector<std::string> words = Words(30);
  std::string body;
  for (const std::string& line : EditorLines("", words, 80)) body += line + "\xE3";
  BodyHints flowed;
  flowed.format = BodyHints::Format::kFlowed;
  BodyHints fixed;
  fixed.format = BodyHints::Format::kFixed;
  const Lines asBroken = DecodeMessageBody(body, {}).lines;
  ASSERT_GT(asBroken.size(), 1u);

  EXPECT_EQ(DecodeMessageBody(body, flowed).lines, Lines{Joined("", words)});
  EXPECT_TRUE(DecodeMessageBody(body, flowed).flowed);
  EXPECT_EQ(DecodeMessageBody(body, fixed).lines, asBroken);
  EXPECT_FALSE(DecodeMessageBody(body, fixed).flowed);
  // A leading ANSI escape sequence stops the join even under kFlowed, so the line count stays as
  // broken.
  const std::string ansi = "\x1B[1m" + body;
  EXPECT_EQ(DecodeMessageBody(ansi, flowed).lines.size(), asBroken.size());

  // RFC 3676: soft breaks end in a blank; delsp takes it away; stuffing goes.
  BodyHints rfc;
  rfc.rfcFlowed = true;
  // A line ending in a blank is a soft break that joins the next line. A quoted soft line keeps
  // its ">" once. The leading blank of " From here" is stuffing and is removed. "-- " ends in a
  // blank but is not joined to "sig".
  const std::string soft = "one two \xE3three\xE3> quoted \xE3> more\xE3 From here\xE3-- \xE3sig\xE3";
  EXPECT_EQ(DecodeMessageBody(soft, rfc).lines, (Lines{"one two three", "> quoted more", "From here", "-- ", "sig"}));
  rfc.rfcDelSp = true;
  // With DelSp, a soft line's trailing blank is deleted as the lines join, so "spä " plus "t"
  // becomes "spät", not "spä t".
  EXPECT_EQ(DecodeMessageBody("sp\xC3\xA4 \xE3t\xE3", rfc).lines, Lines{"spät"});
}

}  // namespace
}  // namespace qwk::testing
