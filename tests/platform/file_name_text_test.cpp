#include "platform/file_name_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NameCase {
  const char* name;       // as the file system spells it
  const char* utf8Shown;  // CP437 cells in a UTF-8 locale
};

const NameCase kNames[] = {
    {"MYBBS.QWK", "MYBBS.QWK"},
    {"\xC3\x84rger.QWK", "\x8Erger.QWK"},                  // Ä
    {"/home/\xE7\x94\xA8/a.QWK", "/home/?/a.QWK"},  // CJK: not in CP437
    {"\xC4rger\xFF.QWK", "?rger?.QWK"},                    // Latin-1 bytes are not UTF-8
    {"\xC0\xAF.QWK", "??.QWK"},                            // overlong "/"
    {"ab\xE7\x94", "ab?"},                                 // cut inside a character
    {"x\xE7\x94y", "x?y"},                                 // a character with its end missing
    {"a\x1b[2Jb", "a?[2Jb"},                               // control characters never reach a cell
};

TEST(FileNameText, ShownInTheLocalesSpelling) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(ShownFileName(c.name, true), c.utf8Shown) << c.name;
    EXPECT_EQ(ShownFileName(c.name, false), c.name) << c.name;
  }
}

TEST(FileNameText, AnUnchangedFieldGivesTheNameBackByteForByte) {
  for (const NameCase& c : kNames) {
    for (bool utf8 : {true, false}) {
      EXPECT_EQ(TypedFileName(ShownFileName(c.name, utf8), c.name, utf8), c.name) << c.name;
    }
  }
}

TEST(FileNameText, TypedCharactersBecomeTheLocalesSpelling) {
  struct Case {
    const char* typed;     // CP437
    const char* original;  // what the field was filled from
    bool utf8;
    const char* path;
  } cases[] = {
      {"\x8Erger.txt", "", true, "\xC3\x84rger.txt"},
      {"\x8Erger.txt", "", false, "\x8Erger.txt"},
      // Only the changed middle is typed text: the directory CP437 cannot show is kept.
      {"/home/?/\x8E.txt", "/home/\xE7\x94\xA8/a.txt", true, "/home/\xE7\x94\xA8/\xC3\x84.txt"},
      {"/tmp/x", "/home/\xE7\x94\xA8/a.txt", true, "/tmp/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedFileName(c.typed, c.original, c.utf8), c.path) << c.typed;
}

}  // namespace
}  // namespace platform
