#include "qwk/pooled_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qwk/message_entry.h"

namespace qwk::testing {
namespace {

TEST(PooledTextTest, KeepsAtMostItsCapacity) {
  PooledText<5> text;
  EXPECT_TRUE(text.empty());
  text = "abcdefgh";
  EXPECT_EQ(text, "abcde");
  EXPECT_EQ(text.size(), 5u);
  text = std::string("xy");
  EXPECT_EQ(text, std::string("xy"));
  text = "";
  EXPECT_TRUE(text.empty());
}

// A long field of today's boards (a runaway subject reaches 511 bytes) is kept whole.
TEST(PooledTextTest, KeepsTheLongestFieldWhole) {
  PooledText<kLongFieldMax> subject;
  const std::string whole = std::string(600, 'a') + std::string(static_cast<size_t>(kLongFieldMax) - 600, 'b');
  subject = whole + "cut";
  EXPECT_EQ(subject.View(), whole);
  PooledText<kLongFieldMax> again;
  again = whole;
  EXPECT_EQ(again.Reference(), subject.Reference());
}

TEST(PooledTextTest, ReadsLikeAString) {
  PooledText<25> name;
  name = "JOHN DOE";
  std::string copy = name;
  EXPECT_EQ(copy, "JOHN DOE");
  EXPECT_EQ("From " + name + ", " + name.substr(5), "From JOHN DOE, DOE");
  EXPECT_EQ(name + "!", "JOHN DOE!");
  PooledText<25> same;
  same = copy;
  EXPECT_TRUE(name == same);
  same = "JOHN";
  EXPECT_FALSE(name == same);
  EXPECT_TRUE(std::string("JOHN") == same);
}

// Texts are stored once however often they are assigned, and stay readable while the
// pool grows past its first chunk and lookup table.
TEST(PooledTextTest, StoresEachDistinctTextOnce) {
  ReleaseTextPool();
  std::vector<PooledText<25>> texts(20000);
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = "Subject number " + std::to_string(i % 9000);
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(texts[i], "Subject number " + std::to_string(i % 9000)) << i;
    if (i >= 9000) {
      EXPECT_EQ(texts[i].Reference(), texts[i - 9000].Reference());
    }
  }
  const size_t grown = TextPoolBytes();
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = "Subject number " + std::to_string(i % 9000);
  EXPECT_EQ(TextPoolBytes(), grown);
  ReleaseTextPool();
}

// After a release the old references are void: reading one gives no stale bytes, and
// the pool starts afresh.
TEST(PooledTextTest, ReleaseStartsAfresh) {
  ReleaseTextPool();
  PooledText<25> old;
  old = "Old packet";
  const uint32_t generation = TextPoolGeneration();
  ReleaseTextPool();
  EXPECT_NE(TextPoolGeneration(), generation);
  EXPECT_EQ(PooledTextView(old.Reference()), "");
  PooledText<25> fresh;
  fresh = "New packet";
  EXPECT_EQ(fresh, "New packet");
  ReleaseTextPool();
}

}  // namespace
}  // namespace qwk::testing
