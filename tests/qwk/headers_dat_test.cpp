/*
 * Checks the HEADERS.DAT reader. SetHeadersFile loads the text into global state,
 * FindHeaderSection looks a section up by its header's byte offset, HeaderSection reads values and
 * lines from it, and ReleaseHeadersFile drops it all.
 */
#include "qwk/headers_dat.h"

#include <gtest/gtest.h>

#include <string>

namespace qwk {
namespace {

// The loaded file is global, so each test releases it.
class HeadersDatTest : public ::testing::Test {
 protected:
  void TearDown() override { ReleaseHeadersFile(); }
};

// Returns "no section" when the section is absent, and the given marker when the key alone is
// missing, so the two cases can be told apart.
std::string ValueOr(const std::optional<HeaderSection>& section, std::string_view key, std::string missing = "-") {
  if (!section) return "no section";
  const auto value = section->Value(key);
  return value ? std::string(*value) : missing;
}

// The first occurrence of a key wins, and keys match in any case. A value splits at whichever of
// ':' or '=' comes first and loses its trailing blanks. Comment lines, folded lines that start
// with a tab, and lines without a separator never yield a key. A value also ends at the byte that
// cuts "Cut".
TEST_F(HeadersDatTest, ValuesOfASectionAsBoardsWriteThem) {
  SetHeadersFile(
      "[80]\r\n"
      "Utf8 = true\r\n"
      "subject: First subject: with a colon\r\n"
      "Subject: Second subject\r\n"
      "; To: a comment\r\n"
      "DKIM-Signature: v=1; a=rsa;\r\n"
      "\tTo: folded part\r\n"
      "a line without separator\r\n"
      "To = Someone = with equals   \r\n"
      "Key=value: with colon later\r\n"
      "Cut: before\xFF" "after\r\n"
      "Empty:\r\n"
      "\r\n");
  const std::optional<HeaderSection> section = FindHeaderSection(0x80);
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"SUBJECT", "First subject: with a colon"},
               {"To", "Someone = with equals"},
               {"utf8", "true"},
               {"Key", "value: with colon later"},
               {"Cut", "before"},
               {"Empty", ""},
               {"a line without separator", "-"},
               {"Missing", "-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ValueOr(section, c.key), c.value);
  }
  EXPECT_TRUE(section->IsUtf8());
  const std::vector<std::string_view> lines = section->Lines();
  // Lines keeps comment and folded lines, with their tab, but not the closing empty line: 11 of
  // the 12 lines.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[5], "\tTo: folded part");
}

// Names are read as hex with or without leading zeros or 0x, in any case and with blanks around
// them. A name that is not a number is skipped, a repeated name yields its first section, and
// "!eof" ends the file, so [680] is never found.
TEST_F(HeadersDatTest, SectionsAreFoundByHeaderOffsetWhateverTheirNameForm) {
  SetHeadersFile(
      "[80]\nSubject: plain\n\n"
      "[0180]\nSubject: leading zero\n"
      "[0x280]\nSubject: with 0x\n"
      "  [3A0]  \nSubject: upper case\n"
      "[poll:abc]\nSubject: not a message\n"
      "[480]\nSubject: first of two\n"
      "[480]\nSubject: second of two\n"
      "[580]\nUtf8 = false\nSubject: last\n"
      "!eof\n"
      "[680]\nSubject: after the end\n");
  struct Case {
    int32_t offset;
    const char* subject;
  } cases[] = {{0x80, "plain"},         {0x180, "leading zero"},  {0x280, "with 0x"},
               {0x3A0, "upper case"},   {0x480, "first of two"},  {0x580, "last"},
               {0x680, "no section"},   {0x100, "no section"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(ValueOr(FindHeaderSection(c.offset), "Subject"), c.subject);
  }
  EXPECT_FALSE(FindHeaderSection(0x580)->IsUtf8());
}

// After release, lookups fail instead of reading the old text.
TEST_F(HeadersDatTest, ReleasedWithThePacket) {
  SetHeadersFile("[80]\nSubject: x\n");
  EXPECT_TRUE(HeadersFileLoaded());
  ReleaseHeadersFile();
  EXPECT_FALSE(HeadersFileLoaded());
  EXPECT_FALSE(FindHeaderSection(0x80).has_value());
}

}  // namespace
}  // namespace qwk
