/*
 * Checks FixedText<N>: it keeps at most N characters, cutting longer assignments without error,
 * and converts, concatenates, compares and takes substrings like a std::string.
 */
#include "qwk/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qwk::testing {
namespace {

// Assigning eight characters to a FixedText<5> keeps the first five; a later shorter or empty
// value replaces the old one entirely.
TEST(FixedTextTest, KeepsAtMostItsCapacity) {
  FixedText<5> text;
  EXPECT_TRUE(text.empty());
  text = "abcdefgh";
  EXPECT_EQ(text, "abcde");
  EXPECT_EQ(text.size(), 5u);
  text = std::string("xy");
  EXPECT_EQ(text, std::string("xy"));
  text = "";
  EXPECT_TRUE(text.empty());
}

// Comparison works both ways, against another FixedText and against a std::string.
TEST(FixedTextTest, ReadsLikeAString) {
  FixedText<25> name;
  name = "JOHN DOE";
  std::string copy = name;
  EXPECT_EQ(copy, "JOHN DOE");
  EXPECT_EQ("From " + name + ", " + name.substr(5), "From JOHN DOE, DOE");
  EXPECT_EQ(name + "!", "JOHN DOE!");
  FixedText<25> same;
  same = copy;
  EXPECT_TRUE(name == same);
  same = "JOHN";
  EXPECT_FALSE(name == same);
  EXPECT_TRUE(std::string("JOHN") == same);
}

}  // namespace
}  // namespace qwk::testing
