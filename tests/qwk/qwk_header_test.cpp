#include "qwk/qwk_header.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ui/text_utilities.h"

namespace qwk::testing {
namespace {

void ExpectReadAsTheGeneralParser(const std::string& field) {
  SCOPED_TRACE(::testing::PrintToString(field));
  int32_t expected = -1;
  int32_t actual = -1;
  const bool expectedOk = ui::StrToLong(field, expected);
  EXPECT_EQ(HeaderNumber(field, actual), expectedOk);
  EXPECT_EQ(actual, expected);
}

// The one-pass reading of header numbers must read every field as the general parser
// does: padded digits, blank fields, signs, tabs, blanks inside and wide fields.
TEST(HeaderNumberTest, ReadsFieldsAsTheGeneralParser) {
  const std::string fields[] = {"4108   ", "   4108", "  12  ", "0", "", "       ", "-5", "+7",
                                "1 2",     "\t3",     "3\t",    "12ab", "123456789", "99999999",
                                "2147483647", "2147483648", "-2147483648", "0000012"};
  for (const std::string& field : fields) ExpectReadAsTheGeneralParser(field);
}

// Fields of every width up to nine: half of them digits padded with blanks, the rest
// any mix of blanks, digits and what makes the general parser step in.
TEST(HeaderNumberTest, ReadsGeneratedFieldsAsTheGeneralParser) {
  const std::string alphabet = " 0123456789-\t\xB0";
  std::mt19937 random(7);
  const auto next = [&random](uint32_t below) {
    return std::uniform_int_distribution<uint32_t>(0, below - 1)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string field(next(10), ' ');
    if (next(2) == 0) {
      const size_t first = next(static_cast<uint32_t>(field.size()) + 1);
      const size_t end = first + next(static_cast<uint32_t>(field.size() - first) + 1);
      for (size_t at = first; at < end; ++at) field[at] = static_cast<char>('0' + next(10));
    } else {
      for (char& ch : field) ch = alphabet[next(static_cast<uint32_t>(alphabet.size()))];
    }
    ExpectReadAsTheGeneralParser(field);
  }
}

}  // namespace
}  // namespace qwk::testing
