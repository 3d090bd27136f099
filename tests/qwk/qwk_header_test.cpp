#include "qwk/qwk_header.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/text_utilities.h"

namespace qwk::testing {
namespace {

// The one-pass reading of header numbers must read every field as the general parser
// does: padded digits, blank fields, signs, tabs, blanks inside and wide fields.
TEST(HeaderNumberTest, ReadsFieldsAsTheGeneralParser) {
  const std::string fields[] = {"4108   ", "   4108", "  12  ", "0", "", "       ", "-5", "+7",
                                "1 2",     "\t3",     "3\t",    "12ab", "123456789", "99999999",
                                "2147483647", "2147483648", "-2147483648", "0000012"};
  for (const std::string& field : fields) {
    SCOPED_TRACE(::testing::PrintToString(field));
    int32_t expected = -1;
    int32_t actual = -1;
    const bool expectedOk = ui::StrToLong(field, expected);
    EXPECT_EQ(HeaderNumber(field, actual), expectedOk);
    EXPECT_EQ(actual, expected);
  }
}

}  // namespace
}  // namespace qwk::testing
