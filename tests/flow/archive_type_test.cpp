/*
 * Checks how the archive family of a packet is told from its first bytes. ArchiveTypeOfHead maps a
 * five-byte head to a family name, or to an empty string when none matches. ArchiveType reads that
 * head from a file, ignoring the case of the name. HasArchiveSignature checks a file against one
 * named family.
 */
#include "flow/archive_type.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"

namespace flow {
namespace {

using testing_support::TempDirectory;

// Each head is exactly five bytes. A head of only four is refused even when it begins like a ZIP
// case.
TEST(ArchiveTypeTest, RecognisesFamiliesByTheirFirstBytes) {
  struct Case {
    std::string head;
    const char* type;
  } cases[] = {
      {std::string("PK\3\4\x14", 5), "ZIP"},
      {std::string("PK\5\6\0", 5), "ZIP"},  // an empty archive
      {std::string("PK\1\2\0", 5), ""},
      {std::string("\x1A\x08" "ABC", 5), "ARC"},
      {std::string("\x22\x59-lh5", 5), "LZH"},
      {std::string("\x1A\x59-lh", 5), "LZH"},  // a later test wins
      {"ZOO 2", "ZOO"},
      {std::string("\x60\xEA\x2C\x00\x22", 5), "ARJ"},
      {"HELLO", ""},
      {std::string("PK\3\4", 4), ""},  // shorter than the head
  };
  for (const Case& c : cases) EXPECT_EQ(ArchiveTypeOfHead(c.head), c.type) << c.head;
}

// The file on disk is MYBBS.QWK but is asked for as mybbs.qwk, so the lookup ignores case. A
// missing file, a file of four bytes and a directory all give "".
TEST(ArchiveTypeTest, FileThatIsMissingOrShortIsNotRecognised) {
  TempDirectory dir;
  dir.Write("SHORT.QWK", "PK\3\4");
  dir.Write("MYBBS.QWK", std::string("PK\5\6\0\0\0\0", 8));
  EXPECT_EQ(ArchiveType(dir / "MISSING.QWK"), "");
  EXPECT_EQ(ArchiveType(dir / "SHORT.QWK"), "");
  EXPECT_EQ(ArchiveType(dir / "mybbs.qwk"), "ZIP");
  EXPECT_EQ(ArchiveType(dir.Path()), "");  // a directory cannot be read
}

// One byte, or that byte followed by zeros, does not pass as ARC. The byte that follows must carry
// the signature. A file passes only for its own family, and a missing file passes for none.
TEST(ArchiveTypeTest, PackedArchiveNeedsItsOwnSignature) {
  TempDirectory dir;
  dir.Write("ONE.REP", "\x1A");  // what a packer leaves when it added nothing
  dir.Write("EMPTY.REP", std::string("\x1A\0\0\0\0\0", 6));
  dir.Write("ARC.REP", std::string("\x1A\x02MYBBS.MSG\0", 12));
  dir.Write("ZIP.REP", std::string("PK\3\4\x14\0", 6));
  EXPECT_FALSE(HasArchiveSignature(dir / "ONE.REP", "ARC"));
  EXPECT_FALSE(HasArchiveSignature(dir / "EMPTY.REP", "ARC"));
  EXPECT_TRUE(HasArchiveSignature(dir / "ARC.REP", "ARC"));
  EXPECT_TRUE(HasArchiveSignature(dir / "ZIP.REP", "ZIP"));
  EXPECT_FALSE(HasArchiveSignature(dir / "ZIP.REP", "ARJ"));
  EXPECT_FALSE(HasArchiveSignature(dir / "MISSING.REP", "ZIP"));
}

}  // namespace
}  // namespace flow
