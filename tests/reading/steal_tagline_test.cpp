#include "reading/steal_tagline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/tagline_scramble.h"

namespace reading {
namespace {

std::string TaglineOf(const std::vector<std::string>& lines) {
  return FindTagline(lines.data(), static_cast<int>(lines.size()));
}

TEST(FindTaglineTest, TheLineAfterTheLastTearLineWithoutItsProgramMark) {
  EXPECT_EQ(TaglineOf({"Hi", "---", " * ORVO 2.1 * A stitch in time saves nine"}),
            "A stitch in time saves nine");
  EXPECT_EQ(TaglineOf({"Hi", "---", "ORVO 2.1: Carpe diem"}), "Carpe diem");
  EXPECT_EQ(TaglineOf({"---", "first", "---", "Plain words only"}), "Plain words only");
  EXPECT_EQ(TaglineOf({"No tear line", "here"}), "");
  EXPECT_EQ(TaglineOf({"Text", "---"}), "");  // the last line is never the tear line
  EXPECT_EQ(TaglineOf({}), "");
}

TEST(FindTaglineTest, TearLinesWithAProgramNameAndLongTaglines) {
  EXPECT_EQ(TaglineOf({"Hi", "--- qwkgen 1.0", "Plain words only"}), "Plain words only");
  EXPECT_EQ(TaglineOf({"Hi", "--- SBBSecho 3.20", " * QX 2.1 * Carpe diem"}), "Carpe diem");
  EXPECT_EQ(TaglineOf({"Hi", "---------", "not a tagline"}), "");
  EXPECT_EQ(TaglineOf({"Hi", "---x", "not a tagline"}), "");
  // One line of the message, however many rows it takes on the screen, is the tagline;
  // it is cut at a word to the 57 characters a reply holds.
  const std::string longLine =
      "The quick brown fox jumps over the lazy dog while the cat sleeps soundly by the fire";
  EXPECT_EQ(TaglineOf({"Hi", "---", longLine}), "The quick brown fox jumps over the lazy dog while the cat");
  const std::string oneWord(70, 'x');
  EXPECT_EQ(TaglineOf({"Hi", "---", oneWord}), std::string(57, 'x'));
}

TEST(StripProgramMarkTest, StopsAtTheFirstMarkEnd) {
  struct Case {
    const char* tagline;
    const char* expected;
  } cases[] = {
      {"* QX 2.1 * Tagline text", "Tagline text"},
      {"QX 2.1: Tagline text", "Tagline text"},
      {"Hello there, friend", "Hello there, friend"},
      {"ab (cd)", "cd)"},
      {"ab", "ab"},
      {"", ""},
      {"x *", "x *"},  // the mark would end at the last character
  };
  for (const Case& c : cases) EXPECT_EQ(StripProgramMark(c.tagline), c.expected) << c.tagline;
}

TEST(TaglineScrambleTest, ScrambledTaglinesAreReadBack) {
  const std::string plain = "Stolen goods are sweet";
  const std::string scrambled = ScrambleTagline(plain);
  EXPECT_TRUE(IsScrambledTagline(scrambled));
  EXPECT_FALSE(IsScrambledTagline(plain));
  EXPECT_EQ(UnscrambleTagline(scrambled), plain);
  EXPECT_EQ(TaglineOf({"Hi", "---", scrambled}), plain);
}

}  // namespace
}  // namespace reading
