/*
 * Tests the packer layer. ReportPackerRun turns a run's start result and exit code into a box's
 * outcome, text and title, and PackerCommand puts the file list into a command. Unpack and Pack
 * run the configured or built-in archivers for the ZIP, ARC, LZH and ARJ families. PackersTest
 * adds WORK and REP directories to the screen fixture. Each expected box is queued on the scripted
 * keyboard, checked while it shows and dismissed with Enter, so keyboard.Exhausted tells whether
 * every expected box appeared. The tests cover warning and failing archivers, round trips, hostile
 * members and shell characters in file names.
 */
#include "flow/packers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "archive/test_zip.h"
#include "flow/archive_type.h"
#include "flow_test_support.h"
#include "platform/files.h"
#include "platform/memory_screen.h"
#include "platform/scripted_keyboard.h"
#include "qwk/zip_writer.h"
#include "ui/io_errors.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace flow {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A result of 0 means the archiver ran, and then its exit code decides: 0 is done, codes such as 1
// and 12 are warnings, and 50, 137 and the Ctrl-C code 130 are failures. A positive result is an
// error from starting it, with 2 meaning not installed; a negative result means too little memory.
// The action "un" words the text as unpacking, and ~ separates the lines of the box.
TEST(PackerReportTest, EveryOutcomeHasItsMessage) {
  using qwk::ArchiverResult;
  struct Case {
    int result;
    int exitCode;
    const char* action;
    ArchiverResult outcome;
    std::string text;
    const char* title;
  } cases[] = {
      {0, 0, "un", ArchiverResult::kDone, "", ""},
      {0, 1, "un", ArchiverResult::kWarning,
       "unzip -o !~has returned the errorlevel code 1.~The file may not have unpacked correctly.",
       " Warning "},
      {0, 12, "", ArchiverResult::kWarning,
       "unzip -o !~has returned the errorlevel code 12.~The file may not have packed correctly.",
       " Warning "},
      // A full disk, or an archiver ended by a signal, wrote out only part of the files.
      {0, 50, "un", ArchiverResult::kFailed,
       "unzip -o !~has returned the errorlevel code 50.~ORVO cannot unpack the file.", " Error "},
      {0, 137, "", ArchiverResult::kFailed,
       "unzip -o !~has returned the errorlevel code 137.~ORVO cannot pack the file.", " Error "},
      // Ctrl-C: the run failed, whatever code the archiver chose to end with.
      {0, 130, "un", ArchiverResult::kFailed, "unzip -o !~was interrupted.~ORVO cannot unpack the file.",
       " Error "},
      {2, 0, "un", ArchiverResult::kFailed, "unzip is not installed (Debian package unzip).~ORVO cannot unpack the file.",
       " Error "},
      {5, 0, "un", ArchiverResult::kFailed,
       "unzip could not be started:~" + ui::IoErrorText(5) + "~ORVO cannot unpack the file.", " Error "},
      {-5, 0, "", ArchiverResult::kFailed,
       "There is not enough memory to execute the~unzip -o !~command line.  ORVO cannot pack the "
       "file.",
       " Error "},
  };
  for (const Case& c : cases) {
    // The not-installed and could-not-start texts name only the first word of the command.
    qwk::ArchiverReport report = ReportPackerRun(c.result, c.exitCode, "unzip -o !", c.action);
    EXPECT_EQ(report.result, c.outcome) << c.result << " " << c.exitCode;
    EXPECT_EQ(report.text, c.text);
    EXPECT_EQ(report.title, c.title);
  }
}

// Each ! is replaced by the list once, a ! inside the list is not replaced again, and a command
// without ! comes back unchanged.
TEST(PackerCommandTest, EveryMarkIsReplacedOnceAndTheListIsNotScannedAgain) {
  EXPECT_EQ(PackerCommand("zip -j -q !", "'A.REP' 'A.MSG'"), "zip -j -q 'A.REP' 'A.MSG'");
  EXPECT_EQ(PackerCommand("x ! y !", "'!'"), "x '!' y '!'");
  EXPECT_EQ(PackerCommand("no mark", "'A'"), "no mark");
}

class PackersTest : public ScreenProgramsTest {
 protected:
  void SetUp() override {
    ScreenProgramsTest::SetUp();
    std::filesystem::create_directory(root / "WORK");
    std::filesystem::create_directory(root / "REP");
  }
  // Dismisses the next message box after checking that it shows each part of text.
  void ExpectBox(std::vector<std::string> parts) {
    // The check runs while the box is up, before key 13 (Enter) closes it.
    keyboard.Then([this, parts] {
      for (const std::string& part : parts) EXPECT_THAT(ScreenText(), HasSubstr(part));
    });
    keyboard.Key(13);
  }
  // A one-member stored ZIP made by the program's own writer, any member names allowed.
  void WriteZip(const std::string& path, const std::vector<std::string>& names) {
    qwk::ZipWriter zip;
    ASSERT_EQ(zip.Create(path, 0x5A210000), 0);
    // Names are stored as given, climbing and absolute ones included, which the hostile-packet
    // test relies on; each member holds "member " followed by its name.
    for (const std::string& name : names) {
      zip.StartMember(name);
      zip.Write("member " + name);
      zip.FinishMember();
    }
    ASSERT_EQ(zip.Close(), 0);
  }
};

TEST_F(PackersTest, MissingUnpackerIsNamed) {
  // The NOSWAP: marker is stripped, so the box names no-such-unzip alone.
  ui::TheSettings.UNZIP = "NOSWAP:no-such-unzip !";
  WriteZip(root / "MYBBS.QWK", {"CONTROL.DAT"});
  ExpectBox({"Error", "no-such-unzip is not installed.", "ORVO cannot unpack the file."});
  EXPECT_FALSE(Unpack(root / "MYBBS.QWK", "ZIP", root / "WORK"));
  EXPECT_TRUE(keyboard.Exhausted());
}

TEST_F(PackersTest, ErrorlevelGivesAWarningButCountsAsDone) {
  WriteScript("BIN/errunzip", "exit 1");
  ui::TheSettings.UNZIP = "errunzip !";
  WriteZip(root / "MYBBS.QWK", {"CONTROL.DAT"});
  ExpectBox({"Warning", "errunzip !", "has returned the errorlevel code 1.",
             "The file may not have unpacked correctly."});
  // The errorlevel 1 gives a Warning box, yet Unpack still returns true.
  EXPECT_TRUE(Unpack(root / "MYBBS.QWK", "ZIP", root / "WORK"));
  EXPECT_TRUE(keyboard.Exhausted());
}

// unzip's disk-full errorlevel: the packet is not opened, and what the unpacker wrote
// before it stopped is removed at once.
TEST_F(PackersTest, UnpackerThatCouldNotWriteEverythingHasFailedAndLeavesNothing) {
  // After exit 50, WORK must be empty, so both the file and the directory the script made are
  // removed.
  WriteScript("BIN/fullunzip", "echo part > MESSAGES.DAT; mkdir SUB; read answer; exit 50");  // it would ask
  ui::TheSettings.UNZIP = "fullunzip !";
  WriteZip(root / "MYBBS.QWK", {"CONTROL.DAT"});
  ExpectBox({"Error", "fullunzip !", "has returned the errorlevel code 50.", "ORVO cannot unpack the file."});
  EXPECT_FALSE(Unpack(root / "MYBBS.QWK", "ZIP", root / "WORK"));
  EXPECT_TRUE(keyboard.Exhausted());
  EXPECT_TRUE(std::filesystem::is_empty(root / "WORK"));
}

TEST_F(PackersTest, FamiliesWithoutUnpackerAreRefused) {
  // This content is none of the four families, so both a ZOO type and an empty type get the same
  // Error box; Pack refuses ZOO as well.
  root.Write("MYBBS.QWK", "ZOO 2.10 Archive.");
  for (const char* type : {"ZOO", ""}) {
    ExpectBox({"Error", root / "MYBBS.QWK", "is not a ZIP, ARC, LZH, or ARJ file.",
               "ORVO cannot unpack the file."});
    EXPECT_FALSE(Unpack(root / "MYBBS.QWK", type, root / "WORK")) << type;
  }
  EXPECT_FALSE(Pack("ZOO", root / "REP", "MYBBS.REP", "MYBBS.MSG"));
  EXPECT_TRUE(keyboard.Exhausted());
}

// Each family packs a reply file with the default packer and gets it back unchanged with
// the default unpacker, with nothing to report.
class RoundTripTest : public PackersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTripTest, PackThenUnpackGivesTheSameBytes) {
  const std::string type = GetParam();
  // Byte i is 7*i modulo 256. Because 7 is odd, every block of 256 bytes holds each byte value
  // once.
  std::string reply(128 * 5, ' ');
  for (size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<char>(i * 7);
  root.Write("REP/MYBBS.MSG", reply);
  // An old reply packet is already in place, so Pack must replace it with an archive of the family
  // asked for.
  root.Write("REP/MYBBS.REP", "old reply packet");

  ASSERT_TRUE(Pack(type, root / "REP", "MYBBS.REP", "MYBBS.MSG"));
  EXPECT_EQ(ArchiveType(root / "REP/MYBBS.REP"), type);
  std::filesystem::create_directory(root / "WORK/OLDREPLY.$$$");
  ASSERT_TRUE(Unpack(root / "REP/MYBBS.REP", type, root / "WORK/OLDREPLY.$$$"));
  std::string unpacked;
  ASSERT_EQ(platform::ReadWholeFile(root / "WORK/OLDREPLY.$$$/MYBBS.MSG", unpacked), 0);
  EXPECT_EQ(unpacked, reply);
  EXPECT_TRUE(keyboard.Exhausted());
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTripTest, ::testing::Values("ZIP", "ARC", "LZH", "ARJ"));

TEST_F(PackersTest, PackerThatWritesNoValidArchiveHasFailed) {
  // true exits with 0 and writes nothing, and onebyte writes one byte. Both end with 0, so Pack
  // must check the archive itself rather than the exit code.
  WriteScript("BIN/onebyte", "printf x > \"$1\"");
  root.Write("REP/MYBBS.MSG", std::string(256, 'r'));
  for (const char* setting : {"true !", "onebyte !"}) {
    ui::TheSettings.ZIP = setting;
    EXPECT_FALSE(Pack("ZIP", root / "REP", "MYBBS.REP", "MYBBS.MSG")) << setting;
  }
  // This packer makes a valid ZIP, but a ZIP is not the ARC type Pack was asked for, so Pack
  // fails.
  ui::TheSettings.ARC = "zip -j -q !";  // a ZIP is not what the ARC family asked for
  EXPECT_FALSE(Pack("ARC", root / "REP", "MYBBS.REP", "MYBBS.MSG"));
}

// The reply file is deleted once packed, so an archive the packer warned about (here it
// could not read the reply file) is not trusted to hold it.
TEST_F(PackersTest, PackerThatEndsWithAnErrorlevelHasNotPacked) {
  // The script leaves a valid ZIP, yet its errorlevel 18 makes Pack return false after the Warning
  // box.
  WriteScript("BIN/warnzip", "echo x > OTHER; zip -j -q \"$1\" OTHER; exit 18");
  ui::TheSettings.ZIP = "warnzip !";
  root.Write("REP/MYBBS.MSG", std::string(256, 'r'));
  ExpectBox({"Warning", "warnzip !", "has returned the errorlevel code 18.", "The file may not have packed correctly."});
  EXPECT_FALSE(Pack("ZIP", root / "REP", "MYBBS.REP", "MYBBS.MSG"));
  EXPECT_EQ(ArchiveType(root / "REP/MYBBS.REP"), "ZIP");
  EXPECT_TRUE(keyboard.Exhausted());
}

// The built-in unpacker (an empty setting) and unzip, the old default command.
class HostilePacketTest : public PackersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HostilePacketTest, HostileMembersStayInsideTheTargetAndOddOnesAreRemoved) {
  // The empty parameter selects the built-in unpacker.
  ui::TheSettings.UNZIP = GetParam();
  root.Write("OUTSIDE.TXT", "untouched");
  // What an earlier packet left: a stale file and a link an archiver could write through.
  root.Write("WORK/STALE.DAT", "old");
  // CONTROL.DAT starts as a link to OUTSIDE.TXT; the unpacked member must replace the link rather
  // than write through it.
  ASSERT_EQ(symlink((root / "OUTSIDE.TXT").c_str(), (root / "WORK/CONTROL.DAT").c_str()), 0);
  const std::string absolute = root / "ABSOLUTE.TXT";
  WriteZip(root / "EVIL.QWK",
           {"control.dat", "../ESCAPE.TXT", absolute, ".hidden", "sub/dir/NESTED.TXT"});
  // A member that unzips as a symbolic link.
  ASSERT_EQ(symlink("/etc", (root / "ETC").c_str()), 0);
  // The -y option stores ETC as a link, not as the directory it points to.
  ASSERT_EQ(system(("cd '" + root.Path() + "' && zip -q -y EVIL.QWK ETC").c_str()), 0);

  // Both report the names they had to strip or leave out.
  const bool builtIn = GetParam()[0] == '\0';
  // The built-in unpacker counts the members it stripped or left out, while unzip ends with
  // errorlevel 1; either way it is a Warning and Unpack succeeds.
  ExpectBox({"Warning", builtIn ? "has 4 members with a link, hidden or climbing name;" : "has returned the errorlevel code 1."});
  EXPECT_TRUE(Unpack(root / "EVIL.QWK", "ZIP", root / "WORK"));

  EXPECT_EQ(root.Read("OUTSIDE.TXT"), "untouched");
  EXPECT_FALSE(std::filesystem::exists(root / "ESCAPE.TXT"));
  EXPECT_FALSE(std::filesystem::exists(absolute));
  std::string control;
  // The member stored as control.dat is read back through WORK/CONTROL.DAT with its own content,
  // so the link has been replaced.
  EXPECT_EQ(platform::ReadWholeFile(root / "WORK/CONTROL.DAT", control, true), 0);
  EXPECT_EQ(control, "member control.dat");
  std::vector<std::string> left;
  // Only regular files may remain, with no links and no directories such as sub/dir.
  for (const auto& entry : std::filesystem::directory_iterator(root / "WORK")) {
    EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
    left.push_back(entry.path().filename());
  }
  // The stale file from the earlier packet is gone too, not only the refused members.
  EXPECT_THAT(left, Not(::testing::Contains("STALE.DAT")));
  EXPECT_THAT(left, Not(::testing::Contains(".hidden")));
  EXPECT_THAT(left, Not(::testing::Contains("ETC")));
}

INSTANTIATE_TEST_SUITE_P(Unpackers, HostilePacketTest, ::testing::Values("", "unzip -o -j -qq -P \"\" !"));

// What the built-in unpacker finds wrong is told in the box of a failed unpacker.
TEST_F(PackersTest, BuiltInUnpackerReportsWhatKeepsItFromUnpacking) {
  using testing_support::BuildZip;
  // An empty UNZIP setting selects the built-in unpacker.
  ui::TheSettings.UNZIP = "";
  const std::string text(2000, 't');
  // Method 8 is deflate in the ZIP format. Cutting 30 bytes from the end of this archive removes
  // the end of its central directory, which gives the first case's message.
  const std::string good = BuildZip({{.name = "CONTROL.DAT", .data = text, .method = 8}});
  struct Case {
    std::string archive;
    std::vector<std::string> box;
  } cases[] = {
      {good.substr(0, good.size() - 30), {"Error", "MYBBS.QWK", "is damaged: no central directory.", "ORVO cannot unpack the file."}},
      {BuildZip({{.name = "CONTROL.DAT", .data = text, .method = 8, .recordedCrc = 7}}),
       {"Error", "is damaged: CONTROL.DAT fails its CRC check.", "ORVO cannot unpack the file."}},
      {BuildZip({{.name = "MESSAGES.DAT", .data = text, .method = 14}}),
       {"Error", "holds MESSAGES.DAT in a form ORVO does not unpack (compression method 14).",
        "Set a ZIP unpacker command (Alt-C, Packers) to read it.", "ORVO cannot unpack the file."}},
      {BuildZip({{.name = "MESSAGES.DAT", .data = text, .method = 8, .recordedSize = 1000000000}}),
       {"Error", "holds MESSAGES.DAT of 1000000000 bytes: ORVO unpacks at most", "512 MB a file and 1024 MB in all.",
        "ORVO cannot unpack the file."}},
  };
  // In each case the box explains the fault, such as a recorded CRC of 7 that does not match,
  // method 14, or a recorded size of 1000000000 over the 512 MB limit. Unpack fails and leaves no
  // MESSAGES.DAT in WORK.
  for (const Case& c : cases) {
    root.Write("MYBBS.QWK", c.archive);
    ExpectBox(c.box);
    EXPECT_FALSE(Unpack(root / "MYBBS.QWK", "ZIP", root / "WORK"));
    EXPECT_FALSE(std::filesystem::exists(root / "WORK/MESSAGES.DAT"));
  }
  EXPECT_TRUE(keyboard.Exhausted());
}

TEST_F(PackersTest, FileNamesWithShellCharactersRunSafely) {
  // The name holds a quote, a semicolon, $() and backticks. If the name were not quoted for the
  // shell, touch PWNED would run.
  const std::string packet = root / "it's a; $(touch PWNED) `touch PWNED` pkt.qwk";
  WriteZip(packet, {"CONTROL.DAT"});
  EXPECT_TRUE(Unpack(packet, ArchiveType(packet), root / "WORK"));
  EXPECT_TRUE(std::filesystem::exists(root / "WORK/CONTROL.DAT"));

  // A name starting with - would be read as an option if it reached the packer unprotected.
  root.Write("REP/-BBS.MSG", std::string(256, 'r'));  // would read as packer options
  EXPECT_TRUE(Pack("ZIP", root / "REP", "-BBS.REP", "-BBS.MSG"));
  // PWNED must not exist in the root or in the directory of either command.
  for (const char* where : {"PWNED", "WORK/PWNED", "REP/PWNED"}) {
    EXPECT_FALSE(std::filesystem::exists(root / where)) << where;
  }
  EXPECT_TRUE(keyboard.Exhausted());
}

}  // namespace
}  // namespace flow
