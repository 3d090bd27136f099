/*
 * Checks QuoteColours, which sets each line's slot in a colour array to the quote colour for lines
 * it judges quoted and to the text colour otherwise. Quoted turns that array into a string of
 * marks, so each table case states its expected result one character per line.
 */
#include "reading/quote_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reading {
namespace {

// Any two distinct values work, since the helper only asks whether a slot equals kQuote.
constexpr uint8_t kText = 0x07;
constexpr uint8_t kQuote = 0x0E;

// 'Q' for each quoted line, '.' for each other line.
std::string Quoted(const std::vector<std::string>& lines) {
  LineColours colours{};
  QuoteColours(lines.data(), static_cast<int>(lines.size()), kText, kQuote, colours);
  std::string marks;
  for (size_t i = 0; i < lines.size(); ++i) marks += colours[i] == kQuote ? 'Q' : '.';
  return marks;
}

struct QuoteCase {
  const char* name;
  std::vector<std::string> lines;
  const char* expected;
};

class QuoteColoursTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteColoursTest, MarksTheQuotedLines) {
  EXPECT_EQ(Quoted(GetParam().lines), GetParam().expected) << GetParam().name;
}

// Each case becomes its own test. A lone quoted line between text lines is not quoted, but between
// blank lines it is. The marker may stand in the first five columns, so four leading spaces before
// '>' count and five do not. From a "---" tear line on, nothing is quoted.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteColoursTest,
    ::testing::Values(
        QuoteCase{"a quote paragraph", {"JD> first", "JD> second", "", "My answer."}, "QQ.."},
        QuoteCase{"one quoted line between unquoted lines stays unquoted",
                  {"Hello there", "> quoted", "more text"}, "..."},
        QuoteCase{"the same line between blank lines is quoted",
                  {"Hello there", "", "> quoted", "", "more text"}, "..Q.."},
        QuoteCase{"blank lines between quotes and above the first quote join them",
                  {"", "> one", "> two", "", "", "> three", "> four", "reply"}, "QQQQQQQ."},
        QuoteCase{"a text line breaks the blank run before a quote",
                  {"text", "", "> a", "> b"}, "..QQ"},
        QuoteCase{"lines after the tear line are never quoted",
                  {"> a", "> b", "---", "> c", "> d"}, "QQ..."},
        QuoteCase{"a tear line with trailing blanks counts", {"> a", "> b", "---   ", "> c"}, "QQ.."},
        QuoteCase{"excluded characters never mark", {"[a]", "[b]", "[c]", "(d)", "#e"}, "....."},
        QuoteCase{"box characters fold by their stroke",
                  {"\xB3 one", "\xB4 two", "\xC3 three"}, "QQQ"},
        QuoteCase{"the most frequent marker of a column wins", {" > a", " > b", " | c"}, "QQ."},
        QuoteCase{"a marker in any of the first five columns", {"    >a", "    >b"}, "QQ"},
        QuoteCase{"a marker in column six does not count", {"     >a", "     >b"}, ".."},
        QuoteCase{"no lines", {}, ""}));

TEST(QuoteColoursTieTest, TheFirstCharacterToReachTheTopCountWins) {
  // '>' and '|' both appear twice in column 1; '>' got there first.
  EXPECT_EQ(Quoted({">a", ">c", "|b", "|d"}), "QQ..");
}

}  // namespace
}  // namespace reading
