// The stored ZIP writer: exact archive bytes, and archives that zip and unzip accept.
#include "qwk/zip_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/temp_directory.h"

namespace {

// 02-03-2024 10:20:30 as a DOS stamp: date 0x5843, time 0x528F.
constexpr uint32_t kStamp = 0x5843528F;

// Builds a byte string from small integers, so zero bytes can sit inside it.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out += static_cast<char>(value);
  return out;
}

// Two writes make one stored member "123456789" of 9 bytes. The local record is 30 + 5 + 9 = 44
// bytes and the central one 46 + 5 = 51.
TEST(ZipWriterTest, OneStoredMemberIsWrittenByteForByte) {
  testing_support::TempDirectory dir;
  qwk::ZipWriter zip;
  ASSERT_EQ(zip.Create(dir / "T.ZIP", kStamp), 0);
  ASSERT_EQ(zip.StartMember("A.TXT"), 0);
  ASSERT_EQ(zip.Write("12345"), 0);
  ASSERT_EQ(zip.Write("6789"), 0);
  ASSERT_EQ(zip.FinishMember(), 0);
  ASSERT_EQ(zip.Close(), 0);
  // CRC-32 of "123456789" is CBF43926.
  std::string crcAndSizes = Bytes({0x26, 0x39, 0xF4, 0xCB, 9, 0, 0, 0, 9, 0, 0, 0});
  // Version, flags and method are zero, which is the stored method. Each half of the stamp is
  // written low byte first, time before date.
  std::string common = Bytes({0, 0, 0, 0, 0, 0, 0x8F, 0x52, 0x43, 0x58}) + crcAndSizes + Bytes({5, 0, 0, 0});
  std::string local = "PK" + Bytes({3, 4}) + common + "A.TXT" + "123456789";
  std::string central = "PK" + Bytes({1, 2, 0, 0}) + common + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + "A.TXT";
  // The end record counts one entry, with a central directory of 51 bytes at offset 44.
  std::string end = "PK" + Bytes({5, 6, 0, 0, 0, 0, 1, 0, 1, 0, 51, 0, 0, 0, 44, 0, 0, 0, 0, 0});
  ASSERT_EQ(local.size(), 44u);
  ASSERT_EQ(central.size(), 51u);
  EXPECT_EQ(dir.Read("T.ZIP"), local + central + end);
}

// An empty member and a 70000-byte one, a size more than 16 bits can hold, test sizes and offsets
// past the simple case.
TEST(ZipWriterTest, SeveralMembersPassZipAndUnzipTests) {
  testing_support::TempDirectory dir;
  qwk::ZipWriter zip;
  ASSERT_EQ(zip.Create(dir / "MULTI.ZIP", kStamp), 0);
  std::string big(70000, 'x');
  // Every seventh byte gets a changing value, so the content is not one repeated character.
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i % 251);
  for (const auto& [name, data] : {std::pair<std::string, std::string>{"ONE.DAT", "first"},
                                   {"EMPTY.DAT", ""}, {"BIG.DAT", big}}) {
    zip.StartMember(name);
    zip.Write(data);
    zip.FinishMember();
  }
  ASSERT_EQ(zip.Close(), 0);
  std::string archive = dir / "MULTI.ZIP";
  EXPECT_EQ(std::system(("unzip -tqq " + archive).c_str()), 0);
  EXPECT_EQ(std::system(("zip -T -q " + archive + " >/dev/null").c_str()), 0);
  // Extracting inside the temporary directory lets dir.Read compare BIG.DAT.
  EXPECT_EQ(std::system(("cd " + dir.Path() + " && unzip -qq " + archive + " BIG.DAT").c_str()), 0);
  EXPECT_EQ(dir.Read("BIG.DAT"), big);
}

TEST(ZipWriterTest, ArchiveAppearsOnlyWhenClosed) {
  testing_support::TempDirectory dir;
  dir.Write("OLD.ZIP", "old archive");
  qwk::ZipWriter missing;
  // After a failed Create, later calls keep returning the same 3.
  EXPECT_EQ(missing.Create(dir / "MISSING/NEW.ZIP", kStamp), 3);
  EXPECT_EQ(missing.StartMember("X"), 3);
  EXPECT_EQ(missing.Close(), 3);
  {
    // A writer destroyed without Close leaves the existing OLD.ZIP untouched.
    qwk::ZipWriter abandoned;
    ASSERT_EQ(abandoned.Create(dir / "OLD.ZIP", kStamp), 0);
    abandoned.StartMember("X");
  }
  EXPECT_EQ(dir.Read("OLD.ZIP"), "old archive");
  qwk::ZipWriter replacing;
  ASSERT_EQ(replacing.Create(dir / "OLD.ZIP", kStamp), 0);
  ASSERT_EQ(replacing.Close(), 0);
  // Closing with no members writes only the 22-byte end record, with every count zero.
  EXPECT_EQ(dir.Read("OLD.ZIP"), "PK" + Bytes({5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
