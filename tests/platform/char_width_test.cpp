#include "platform/char_width.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CharWidth, ColumnsOfCharacters) {
  struct Case {
    char32_t ch;
    int columns;
  } cases[] = {
      {U'a', 1},      {U'é', 1},      {U'Ж', 1},     {U'─', 1},     {U'\u0301', 0},
      {U'\u200B', 0}, {U'日', 2},     {U'。', 2},    {U'テ', 2},    {U'가', 2},
      {U'Ａ', 2},     {U'\U0001F600', 2}, {U'\U00020000', 2}, {U'\uFF61', 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CharColumns(c.ch), c.columns) << static_cast<uint32_t>(c.ch);
}

TEST(CharWidth, Utf8TextColumnsAndFit) {
  EXPECT_EQ(Utf8Columns("café"), 4u);
  EXPECT_EQ(Utf8Columns("cafe\xCC\x81"), 4u);  // e + combining acute
  EXPECT_EQ(Utf8Columns("日本"), 4u);
  EXPECT_EQ(Utf8Columns("a\xFFz"), 3u);  // an invalid byte counts one
  EXPECT_EQ(Utf8BytesInColumns("日本語", 3), 3u);  // the second wide character does not fit
  EXPECT_EQ(Utf8BytesInColumns("cafe\xCC\x81!", 4), 6u);  // the mark stays with its e
  EXPECT_EQ(Utf8BytesInColumns("abc", 10), 3u);
}

}  // namespace
}  // namespace platform
