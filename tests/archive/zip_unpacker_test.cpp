// The built-in ZIP unpacker on archives built in the test: what each kind of archive
// gives, and what lands in the target directory.
#include "archive/zip_unpacker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/temp_directory.h"
#include "test_zip.h"

namespace archive {
namespace {

using testing_support::BuildZip;
using testing_support::kMadeOnUnix;
using testing_support::TestMember;
using testing_support::UnixMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The text mixes CRLF line ends with a 3000-byte run of one letter. That makes every member long
// enough for the size limits and the half-cut archive below to matter, and the byte-for-byte
// comparison after unpacking checks the line ends too.
const std::string kText = "Hello, packet.\r\n" + std::string(3000, 'x') + "\r\nThe end.\r\n";

// Lists only the base names of the entries directly in directory, in the iterator's unspecified
// order, so callers compare them with unordered matchers or against a single expected name.
std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename());
  }
  return names;
}

// Each case builds an archive in memory and unpacks it into an empty OUT directory. It then checks
// the status, the member and detail reported, the files that appear, and the names reported as
// left out.
TEST(ZipUnpackerTest, EachKindOfArchiveGivesItsResult) {
  // BuildZip puts the central directory and the 22-byte end record at the back, so cutting this
  // archive in half always loses the end record and the unpacker finds no central directory.
  const std::string cut = BuildZip({{.name = "MESSAGES.DAT", .data = kText, .method = 8}});
  // One case: what labels failures, member and detail are the expected result strings (empty where
  // none is reported), written holds the names expected in OUT, and leftOut holds the names
  // expected in the result, compared in archive order.
  struct Case {
    const char* what;
    std::string archive;
    UnpackStatus status;
    std::string member;
    std::string detail;
    std::vector<std::string> written;
    // Names that climb out of OUT are written under their base names yet still listed in leftOut.
    // A directory entry such as "sub/" writes nothing and is not listed, while "a/.." has no
    // usable base name and is only listed.
    std::vector<std::string> leftOut;
  } cases[] = {
      {"stored", BuildZip({{.name = "CONTROL.DAT", .data = kText}}), UnpackStatus::kDone, "", "", {"CONTROL.DAT"}, {}},
      {"deflated", BuildZip({{.name = "MESSAGES.DAT", .data = kText, .method = 8}, {.name = "EMPTY.DAT", .data = "", .method = 8}}),
       UnpackStatus::kDone, "", "", {"MESSAGES.DAT", "EMPTY.DAT"}, {}},
      {"a path is dropped", BuildZip({{.name = "sub/dir/NESTED.TXT", .data = kText}, {.name = "sub/", .data = ""}}),
       UnpackStatus::kDone, "", "", {"NESTED.TXT"}, {}},
      {"names that climb out are kept inside",
       BuildZip({{.name = "../ESCAPE.TXT", .data = kText}, {.name = "/tmp/ABSOLUTE.TXT", .data = kText},
                 {.name = "a/..", .data = kText}}),
       UnpackStatus::kDone, "", "", {"ESCAPE.TXT", "ABSOLUTE.TXT"}, {"../ESCAPE.TXT", "/tmp/ABSOLUTE.TXT", "a/.."}},
      {"links, devices and hidden names are left out",
       BuildZip({{.name = "ETC", .data = "/etc", .madeBy = kMadeOnUnix, .externalAttributes = UnixMode(S_IFLNK | 0777)},
                 {.name = "FIFO", .data = "", .madeBy = kMadeOnUnix, .externalAttributes = UnixMode(S_IFIFO | 0644)},
                 {.name = ".hidden", .data = kText},
                 {.name = "DOOR.ID", .data = kText, .madeBy = kMadeOnUnix, .externalAttributes = UnixMode(S_IFREG | 0644)}}),
       UnpackStatus::kDone, "", "", {"DOOR.ID"}, {"ETC", "FIFO", ".hidden"}},
      // A damaged member takes the members written before it away too.
      {"CRC mismatch",
       BuildZip({{.name = "CONTROL.DAT", .data = kText}, {.name = "MESSAGES.DAT", .data = kText, .method = 8, .recordedCrc = 1234}}),
       UnpackStatus::kDamaged, "MESSAGES.DAT", "fails its CRC check", {}, {}},
      {"inflates past its recorded size",
       BuildZip({{.name = "MESSAGES.DAT", .data = kText, .method = 8, .recordedSize = 100}}),
       UnpackStatus::kDamaged, "MESSAGES.DAT", "is not the size recorded for it", {}, {}},
      {"truncated", cut.substr(0, cut.size() / 2), UnpackStatus::kDamaged, "", "no central directory", {}, {}},
      {"not a ZIP", std::string(100, 'Z'), UnpackStatus::kDamaged, "", "no central directory", {}, {}},
      {"bigger than the cap", BuildZip({{.name = "CONTROL.DAT", .data = kText}, {.name = "MESSAGES.DAT", .data = kText, .method = 8, .recordedSize = 1000000000}}),
       UnpackStatus::kTooLarge, "MESSAGES.DAT", "", {}, {}},
      {"another method", BuildZip({{.name = "CONTROL.DAT", .data = kText}, {.name = "MESSAGES.DAT", .data = kText, .method = 12}}),
       UnpackStatus::kUnsupported, "MESSAGES.DAT", "compression method 12", {}, {}},
      {"encrypted", BuildZip({{.name = "MESSAGES.DAT", .data = kText, .flags = 1}}), UnpackStatus::kUnsupported,
       "MESSAGES.DAT", "encryption", {}, {}},
  };
  // Each case gets its own temporary directory, so files from one case never show up in the next
  // case's listing of OUT.
  for (const Case& c : cases) {
    testing_support::TempDirectory dir;
    std::filesystem::create_directory(dir / "OUT");
    dir.Write("P.QWK", c.archive);
    // No limits argument is given, so the defaults apply; the "bigger than the cap" case exceeds
    // them only through its recorded size of 1000000000.
    const UnpackResult result = UnpackZip(dir / "P.QWK", dir / "OUT");
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.member, c.member) << c.what;
    EXPECT_EQ(result.detail, c.detail) << c.what;
    // Failing cases expect OUT to be empty, including members that come before the failing one, as
    // CONTROL.DAT does in the CRC-mismatch case.
    EXPECT_THAT(FilesIn(dir / "OUT"), UnorderedElementsAreArray(c.written)) << c.what;
    EXPECT_EQ(result.leftOut, c.leftOut) << c.what;
    // Contents are checked only for cases that succeed; EMPTY.DAT is the one member built from
    // empty data.
    if (c.status == UnpackStatus::kDone) {
      for (const std::string& name : c.written) {
        EXPECT_EQ(dir.Read("OUT/" + name), name == "EMPTY.DAT" ? "" : kText) << c.what << " " << name;
      }
    }
  }
}

// An end record that points at zip64 records: refused as unsupported, not as damage.
TEST(ZipUnpackerTest, Zip64IsUnsupported) {
  std::string archive = BuildZip({{.name = "CONTROL.DAT", .data = kText}});
  // BuildZip's end record is 4 + 4 + 2 + 2 + 4 + 4 + 2 = 22 bytes with an empty comment, so end is
  // where that record starts.
  const size_t end = archive.size() - 22;
  // A zip64 end locator is its signature followed by 16 zero bytes, 20 bytes in all. It is
  // inserted straight before the end record, where a reader looks for it.
  std::string locator = "PK\x06\x07" + std::string(16, '\0');
  archive.insert(end, locator);
  testing_support::TempDirectory dir;
  dir.Write("P.QWK", archive);
  UnpackResult result = UnpackZip(dir / "P.QWK", dir.Path());
  EXPECT_EQ(result.status, UnpackStatus::kUnsupported);
  EXPECT_EQ(result.detail, "zip64");

  // The second form has no locator. Instead, the end record's directory offset is set to all ones,
  // the value that says a field is held in zip64 records. The member's recorded size of 0xFFFFFFFF
  // is marked the same way.
  archive = BuildZip({{.name = "CONTROL.DAT", .data = kText, .recordedSize = 0xFFFFFFFF}});
  // The end record finishes with the 4-byte directory offset and the 2-byte comment length, so
  // size - 6 is where the offset field starts.
  archive.replace(archive.size() - 6, 4, "\xFF\xFF\xFF\xFF");  // the directory's offset
  dir.Write("P.QWK", archive);
  EXPECT_EQ(UnpackZip(dir / "P.QWK", dir.Path()).detail, "zip64");
}

TEST(ZipUnpackerTest, LimitsCountEveryMemberAndWriteNothingWhenPassed) {
  testing_support::TempDirectory dir;
  std::filesystem::create_directory(dir / "OUT");
  dir.Write("P.QWK", BuildZip({{.name = "A", .data = kText}, {.name = "B", .data = kText, .method = 8}}));
  // A is stored and B deflated, but both have kText's uncompressed length, so the limits are
  // counted in uncompressed bytes.
  const uint64_t size = kText.size();
  // Each member is exactly memberBytes long and their sum is exactly totalBytes, so reaching a
  // limit exactly still passes.
  EXPECT_EQ(UnpackZip(dir / "P.QWK", dir / "OUT", {.memberBytes = size, .totalBytes = 2 * size}).status,
            UnpackStatus::kDone);
  // OUT is emptied so that the second run's listing shows only what that run writes.
  std::filesystem::remove_all(dir / "OUT");
  std::filesystem::create_directory(dir / "OUT");
  // With one byte less in total, A still fits, and B brings the running total to 2 * size, past
  // the limit, so B is the member named.
  const UnpackResult result = UnpackZip(dir / "P.QWK", dir / "OUT", {.memberBytes = size, .totalBytes = 2 * size - 1});
  EXPECT_EQ(result.status, UnpackStatus::kTooLarge);
  EXPECT_EQ(result.member, "B");
  // result.size is B's own length, not the running total of 2 * size.
  EXPECT_EQ(result.size, size);
  // Nothing remains in OUT, not even A, which stayed within both limits.
  EXPECT_THAT(FilesIn(dir / "OUT"), IsEmpty());
}

// A member written twice under one name (here one of them through a path) keeps the last.
TEST(ZipUnpackerTest, SameBaseNameKeepsTheLastMember) {
  testing_support::TempDirectory dir;
  // The second name has a path and is in lower case. Once the path is dropped, it meets
  // CONTROL.DAT ignoring case, and the one file keeps the first spelling with the second member's
  // contents.
  dir.Write("P.QWK", BuildZip({{.name = "CONTROL.DAT", .data = "first"}, {.name = "x/control.dat", .data = "second"}}));
  std::filesystem::create_directory(dir / "OUT");
  EXPECT_EQ(UnpackZip(dir / "P.QWK", dir / "OUT").status, UnpackStatus::kDone);
  EXPECT_THAT(FilesIn(dir / "OUT"), ElementsAre("CONTROL.DAT"));
  EXPECT_EQ(dir.Read("OUT/CONTROL.DAT"), "second");
}

// What the zip program writes, deflated and stored, unpacks byte for byte.
TEST(ZipUnpackerTest, ArchivesOfTheZipProgramUnpack) {
  testing_support::TempDirectory dir;
  std::string big;
  // i * 7919 % 1000 makes the number vary from line to line, so the 20000 lines are large without
  // being a single repeated run.
  for (int i = 0; i < 20000; ++i) big += "Line " + std::to_string(i * 7919 % 1000) + " of the message text\r\n";
  dir.Write("MESSAGES.DAT", big);
  dir.Write("CONTROL.DAT", kText);
  // Needs the zip program on the PATH. The first command deflates MESSAGES.DAT into a new P.QWK,
  // and the second adds CONTROL.DAT stored (-0); a nonzero exit ends the test here.
  ASSERT_EQ(std::system(("cd '" + dir.Path() + "' && zip -q P.QWK MESSAGES.DAT && zip -q -0 P.QWK CONTROL.DAT").c_str()), 0);
  std::filesystem::create_directory(dir / "OUT");
  EXPECT_EQ(UnpackZip(dir / "P.QWK", dir / "OUT").status, UnpackStatus::kDone);
  EXPECT_EQ(dir.Read("OUT/MESSAGES.DAT"), big);
  EXPECT_EQ(dir.Read("OUT/CONTROL.DAT"), kText);
}

TEST(ZipUnpackerTest, MissingArchiveIsAnIoError) {
  testing_support::TempDirectory dir;
  const UnpackResult result = UnpackZip(dir / "NONE.QWK", dir.Path());
  EXPECT_EQ(result.status, UnpackStatus::kIoError);
  // 2 is ENOENT on Linux, the errno for a file that does not exist.
  EXPECT_EQ(result.ioError, 2);
}

}  // namespace
}  // namespace archive
