/*
 * Exercises the DOS-style file layer: case-insensitive lookup of names on disk, errno mapped to
 * numeric codes, a pending result that TakeIoResult hands out once, a critical-error handler that
 * may retry or fail, rewriting through a temporary copy, wildcard listing, packed date stamps, and
 * the nul and printer devices. The fixture clears the pending result and error before each test
 * and removes the handler after it, because that state is shared between tests.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/file_size_limit.h"
#include "platform/temp_directory.h"

namespace platform {
namespace {

using testing_support::TempDirectory;

class FilesTest : public ::testing::Test {
 protected:
  // Taking both values discards whatever an earlier test left pending, so each test sees only its
  // own failures.
  void SetUp() override {
    TakeIoResult();
    TakeDosError();
  }
  // Handlers here capture the test's locals by reference, so they must not outlive the test.
  void TearDown() override { SetCriticalErrorHandler(nullptr); }
  TempDirectory dir_;
};

TEST_F(FilesTest, LowerCaseMembersOpenUnderDosNames) {
  dir_.Write("control.dat", "BBS\r\n");
  std::filesystem::create_directory(dir_ / "Sub");
  dir_.Write("Sub/001.ndx", "x");

  std::string contents;
  EXPECT_EQ(ReadWholeFile(dir_ / "CONTROL.DAT", contents), 0);
  EXPECT_EQ(contents, "BBS\r\n");
  // Each existing component is matched regardless of case and comes back in its on-disk spelling,
  // so SUB becomes Sub and 001.NDX becomes 001.ndx.
  EXPECT_EQ(ResolvePath(dir_ / "SUB/001.NDX"), dir_ / "Sub/001.ndx");
  // A final component that does not exist keeps the spelling it was given, while the existing
  // directory before it is still corrected.
  EXPECT_EQ(ResolvePath(dir_ / "SUB/NEW.TXT"), dir_ / "Sub/NEW.TXT");
}

TEST_F(FilesTest, FullPathResolvesWhatExistsAndKeepsTheRest) {
  std::filesystem::create_directory(dir_ / "Mail");
  std::filesystem::create_directory_symlink(dir_ / "Mail", dir_ / "link");
  const std::string real = std::filesystem::canonical(dir_.Path()).string();
  struct Case {
    std::string path;
    std::string base;
    std::string full;
  } cases[] = {{"MAIL/new/../x.qwk", dir_.Path(), real + "/Mail/x.qwk"},  // case, "..", missing tail
               {dir_ / "link/sub/", "/elsewhere", real + "/Mail/sub"},    // a link, an absolute path
               {"../a", "/", "/a"}};
  // A relative path is taken against base, with its case corrected, .. removed and a missing tail
  // kept. An absolute path ignores base, follows the link and drops the trailing slash. A .. above
  // / stays at /.
  for (const Case& c : cases) EXPECT_EQ(FullPath(c.path, c.base), c.full) << c.path;
}

TEST_F(FilesTest, CreatedFileKeepsExistingNameOrTheGivenOne) {
  dir_.Write("mybbs.rep", "old");
  ASSERT_EQ(WriteWholeFile(dir_ / "MYBBS.REP", "new"), 0);
  ASSERT_EQ(WriteWholeFile(dir_ / "MyBbs.Msg", "msg"), 0);

  // Writing MYBBS.REP replaced the existing mybbs.rep instead of adding a second spelling, and a
  // new file takes the case it was given.
  EXPECT_EQ(dir_.Read("mybbs.rep"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "MYBBS.REP"));
  EXPECT_EQ(dir_.Read("MyBbs.Msg"), "msg");
}

TEST_F(FilesTest, NewFileTakesItsExactNameAndNeverWritesThroughAnEntry) {
  dir_.Write("001.ndx", "other spelling");
  dir_.Write("002.NDX", "old");
  std::filesystem::create_symlink(dir_ / "outside", dir_ / "003.NDX");  // dangling

  // WriteNewFile matches only the exact name, so 001.NDX is created beside 001.ndx. An exact
  // existing name, or a dangling link at that name, is refused with kIoAccessDenied, and nothing
  // is created at the link's target.
  ASSERT_EQ(WriteNewFile(dir_ / "001.NDX", "new"), 0);
  EXPECT_EQ(dir_.Read("001.NDX"), "new");
  EXPECT_EQ(dir_.Read("001.ndx"), "other spelling");
  EXPECT_EQ(WriteNewFile(dir_ / "002.NDX", "new"), kIoAccessDenied);
  EXPECT_EQ(dir_.Read("002.NDX"), "old");
  EXPECT_EQ(WriteNewFile(dir_ / "003.NDX", "new"), kIoAccessDenied);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "outside"));
}

TEST_F(FilesTest, MissingFileReportsCodeTwoAndLeavesItPending) {
  std::string contents;
  EXPECT_EQ(ReadWholeFile(dir_ / "NOPE.DAT", contents), kIoFileNotFound);
  // A failure stays pending: TakeIoResult returns it once and then 0.
  EXPECT_EQ(TakeIoResult(), kIoFileNotFound);
  EXPECT_EQ(TakeIoResult(), 0);
  EXPECT_EQ(ReadWholeFile(dir_ / "NOPE.DAT", contents), kIoFileNotFound);
  EXPECT_EQ(ReadWholeFile(dir_ / "NODIR/X.DAT", contents), kIoPathNotFound);
  EXPECT_EQ(TakeIoResult(), kIoPathNotFound);  // the latest failure is the one reported
  FileInfo info;
  EXPECT_EQ(StatPath(dir_ / "NOPE.DAT", info), kIoFileNotFound);
  EXPECT_EQ(TakeIoResult(), 0);  // a query leaves nothing pending
  std::vector<DirEntry> entries;
  EXPECT_EQ(ListDirectory(dir_ / "NODIR/*.*", kListFiles, entries), kIoPathNotFound);
  // A listing failure is read back with TakeDosError.
  EXPECT_EQ(TakeDosError(), kIoPathNotFound);
}

TEST_F(FilesTest, RenameRefusesExistingTargetButChangesCase) {
  dir_.Write("a.qwk", "A");
  dir_.Write("b.qwk", "B");
  // B.QWK finds the existing b.qwk, so renaming onto it is refused and b.qwk keeps its contents.
  EXPECT_EQ(RenameFile(dir_ / "A.QWK", dir_ / "B.QWK"), kIoAccessDenied);
  EXPECT_EQ(dir_.Read("b.qwk"), "B");
  // A target that differs from the source only in case is allowed and changes the spelling on
  // disk.
  EXPECT_EQ(RenameFile(dir_ / "a.qwk", dir_ / "A.QWK"), 0);
  EXPECT_EQ(dir_.Read("A.QWK"), "A");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.qwk"));

  EXPECT_EQ(MakeDirectory(dir_ / "WORK"), 0);
  // work names the same entry as WORK under case-insensitive lookup, so it already exists.
  EXPECT_EQ(MakeDirectory(dir_ / "work"), kIoAccessDenied);
  EXPECT_EQ(ChangeDirectory(dir_ / "nowhere"), kIoPathNotFound);
}

TEST(IoErrorsTest, ErrnoMapsToDosCodes) {
  struct Case {
    int err;
    bool writing;
    int code;
  } cases[] = {
      {ENOENT, false, 2},   {ENOTDIR, false, 3}, {EMFILE, false, 4}, {ENFILE, false, 4},
      {EACCES, false, 5},   {EPERM, true, 5},    {EBADF, false, 6},  {ENOMEM, false, 8},
      {EXDEV, true, 17},    {EINVAL, false, 100}, {EINVAL, true, 101}, {ENOSPC, true, 101},
      {EDQUOT, true, 101},  {EROFS, true, 150},  {ENXIO, false, 152}, {ENODEV, false, 152},
      {EIO, false, 162},
  };
  // One errno can map to different codes by direction. EINVAL is 100 when reading and 101 when
  // writing, and ENOSPC and EDQUOT also give 101 when writing.
  for (const Case& c : cases) {
    EXPECT_EQ(ErrnoToIoError(c.err, c.writing), c.code) << "errno " << c.err;
  }
}

TEST_F(FilesTest, CriticalErrorRetriesThenFails) {
  int calls = 0;
  std::vector<CriticalError> seen;
  // The first call asks for a retry and every later call asks to fail, so the operation runs
  // exactly twice.
  SetCriticalErrorHandler([&](const CriticalError& error) {
    seen.push_back(error);
    return seen.size() == 1 ? CriticalAction::kRetry : CriticalAction::kFail;
  });
  // The lambda returns an errno value. EROFS while writing reaches the handler as code 150 and
  // ends as kIoWriteProtected, which is also left pending.
  int code = RunFileOperation(true, "/x/FILE", false, [&] {
    ++calls;
    return EROFS;
  });
  EXPECT_EQ(code, kIoWriteProtected);
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].writing);
  EXPECT_EQ(seen[0].name, "/x/FILE");
  EXPECT_EQ(seen[0].code, 150);
  EXPECT_EQ(TakeIoResult(), kIoWriteProtected);
}

// Trying a place that may be full must not ask the user; the handler is back afterwards.
TEST_F(FilesTest, QuietCriticalErrorsFailWithoutAskingUntilTheyEnd) {
  int asked = 0;
  SetCriticalErrorHandler([&](const CriticalError&) {
    ++asked;
    return CriticalAction::kFail;
  });
  const auto fullDisk = [] { return ENOSPC; };
  {
    // While this object lives, failures skip the handler. After the block ends, the handler is
    // asked again, as the count shows.
    const QuietCriticalErrors quiet;
    EXPECT_NE(RunFileOperation(true, "/x/FILE", false, fullDisk), 0);
  }
  EXPECT_EQ(asked, 0);
  EXPECT_NE(RunFileOperation(true, "/x/FILE", false, fullDisk), 0);
  EXPECT_EQ(asked, 1);
  TakeIoResult();
}

TEST_F(FilesTest, NoFollowRefusesSymbolicLink) {
  dir_.Write("secret", "x");
  ASSERT_EQ(symlink((dir_ / "secret").c_str(), (dir_ / "MESSAGES.DAT").c_str()), 0);
  std::string contents;
  // The third argument refuses to open through a link and leaves contents empty. The default call
  // follows the same link.
  EXPECT_EQ(ReadWholeFile(dir_ / "messages.dat", contents, true), kIoAccessDenied);
  EXPECT_EQ(contents, "");
  EXPECT_EQ(ReadWholeFile(dir_ / "messages.dat", contents), 0);
}

TEST_F(FilesTest, SafeRewriteKeepsOldFileWhenWriteFails) {
  dir_.Write("CONFIG.QX", "old");
  // The size limit makes the write fail after four bytes, as a full disk would.
  const int code = testing_support::WithFileSizeLimit(
      4, [&] { return SafeRewrite(dir_ / "config.qx", "much longer than four bytes"); });

  EXPECT_EQ(code, kIoWriteError);
  EXPECT_EQ(dir_.Read("CONFIG.QX"), "old");
  // One entry means the old file was kept and the temporary copy was removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);

  ASSERT_EQ(SafeRewrite(dir_ / "config.qx", "new"), 0);
  EXPECT_EQ(dir_.Read("CONFIG.QX"), "new");
  // One entry again: the copy took over CONFIG.QX under its existing spelling.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
}

TEST_F(FilesTest, SafeRewriteThroughLinkUpdatesLinkedFile) {
  std::filesystem::create_directory(dir_ / "dotfiles");
  dir_.Write("dotfiles/CONFIG.QX", "old");
  ASSERT_EQ(symlink("dotfiles/CONFIG.QX", (dir_ / "CONFIG.QX").c_str()), 0);
  ASSERT_EQ(SafeRewrite(dir_ / "CONFIG.QX", "new"), 0);
  // The link itself survives, and the new contents land in the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "CONFIG.QX"));
  EXPECT_EQ(dir_.Read("dotfiles/CONFIG.QX"), "new");
}

// What a packet holds must not decide the memory used: a 1 GB welcome screen, or a
// device that never ends, is read only as far as it is used.
TEST_F(FilesTest, ReadWholeFileReadsAtMostTheLimit) {
  dir_.Write("BIG", std::string(200000, 'b'));
  std::string contents;
  // The fourth argument caps the bytes read: 70000 of the 200000 written, and exactly 100000 from
  // /dev/zero, which never ends.
  EXPECT_EQ(ReadWholeFile(dir_ / "BIG", contents, true, 70000), 0);
  EXPECT_EQ(contents, std::string(70000, 'b'));
  EXPECT_EQ(ReadWholeFile("/dev/zero", contents, false, 100000), 0);
  EXPECT_EQ(contents.size(), 100000u);
  EXPECT_EQ(ReadWholeFile(dir_ / "BIG", contents), 0);
  EXPECT_EQ(contents.size(), 200000u);
}

TEST_F(FilesTest, WriteToFullDeviceIsDiskWriteError) {
  // /dev/full fails every write with ENOSPC, as a full disk does.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  File file;
  ASSERT_EQ(file.OpenAppend("/dev/full"), 0);
  EXPECT_EQ(file.Write("data"), kIoWriteError);
  EXPECT_EQ(TakeIoResult(), kIoWriteError);
}

TEST(WildcardTest, DosPatterns) {
  struct Case {
    const char* pattern;
    std::string name;
    bool match;
  } cases[] = {
      {"*.*", "MYBBS.QWK", true},       {"*.*", "README", true},
      {"*.*", "a.tar.gz", true},        {"????????.Q??", "mybbs.qwk", true},
      {"????????.Q??", "MYBBS.Q", true}, {"????????.Q??", "MYBBS.REP", false},
      {"????????.Q??", "TOOLONGNAME.QWK", false},
      {"BLT*.*", "blt-1", true},        {"BLT*.*", "BLT.12", true},
      {"BLT*.*", "XBLT.1", false},      {"*.", "NOEXT", true},
      {"*.", "HAS.EXT", false},         {"CONTROL.DAT", "control.dat", true},
      {"*.NDX", "001.ndx", true},       {"*.NDX", "001.ndx.bak", false},
      {"*A*A*A*A*A*A*A*A*B", std::string(200, 'a').c_str(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
  }
}

TEST_F(FilesTest, ListingSortsHidesDotNamesAndSeparatesKinds) {
  dir_.Write("b.qwk", "22");
  dir_.Write("A.QWK", "1");
  dir_.Write(".hidden.qwk", "");
  dir_.Write("notes.txt", "");
  std::filesystem::create_directory(dir_ / "OLD.QWK");

  std::vector<DirEntry> entries;
  // Only regular files are listed: the dot name and the OLD.QWK directory are left out. Entries
  // are in name order, and the size of b.qwk is its two bytes.
  ASSERT_EQ(ListDirectory(dir_ / "*.QWK", kListFiles, entries), 0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "A.QWK");
  EXPECT_EQ(entries[1].name, "b.qwk");
  EXPECT_EQ(entries[1].size, 2);

  // kListDirectories lists only directories: .. comes first and . is not included.
  ASSERT_EQ(ListDirectory(dir_ / "*.*", kListDirectories, entries), 0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "..");
  EXPECT_EQ(entries[1].name, "OLD.QWK");
  EXPECT_TRUE(entries[1].isDirectory);
}

TEST_F(FilesTest, StampRoundTripsThroughFile) {
  // 14 Mar 1995 13:45:58 local time.
  uint32_t stamp = (15u << 9 | 3u << 5 | 14u) << 16 | (13u << 11 | 45u << 5 | 29u);
  dir_.Write("F.TXT", "x");
  ASSERT_EQ(SetFileStamp(dir_ / "f.txt", stamp), 0);
  FileInfo info;
  ASSERT_EQ(StatPath(dir_ / "F.TXT", info), 0);
  EXPECT_EQ(info.stamp, stamp);
  EXPECT_TRUE(info.isRegular);
  // Time 0 falls in 1970, before the first year the format can hold, so the date field becomes
  // year 0, month 1, day 1.
  EXPECT_EQ(ToDosStamp(0) >> 16, 1u << 5 | 1u);  // before 1980: 1-1-1980
}

TEST_F(FilesTest, RandomAccessAndAppend) {
  File file;
  ASSERT_EQ(file.Create(dir_ / "MESSAGES.DAT"), 0);
  ASSERT_EQ(file.Write(std::string(128, 'a') + std::string(128, 'b')), 0);
  // The file holds 128 a's and then 128 b's, so offset 128 is the first b.
  ASSERT_EQ(file.Seek(128), 0);
  char block[4];
  ASSERT_EQ(file.ReadExact(block, 4), 0);
  EXPECT_EQ(std::string(block, 4), "bbbb");
  ASSERT_EQ(file.Seek(250), 0);
  char tail[10];
  // Only 6 bytes remain after offset 250 of 256, so an exact read of 10 fails with kIoReadError.
  EXPECT_EQ(file.ReadExact(tail, 10), kIoReadError);
  EXPECT_EQ(file.Close(), 0);

  // OpenAppend finds MESSAGES.DAT by its lower-case name and writes after the existing 256 bytes.
  ASSERT_EQ(file.OpenAppend(dir_ / "messages.dat"), 0);
  ASSERT_EQ(file.Write("END"), 0);
  file.Close();
  EXPECT_EQ(dir_.Read("MESSAGES.DAT").substr(256), "END");
}

TEST_F(FilesTest, NullDeviceSwallowsOutput) {
  File file;
  // nul: accepts writes and discards them, so opening, writing and closing all succeed.
  ASSERT_EQ(file.Create("nul:"), 0);
  EXPECT_EQ(file.Write("anything"), 0);
  EXPECT_EQ(file.Close(), 0);
}

TEST_F(FilesTest, PrinterPipesIntoLprOrFailsWithoutIt) {
  std::string savedPath = getenv("PATH");
  // With PATH holding only the empty temporary directory there is no lpr to run, so opening PRN
  // fails with kIoFileNotFound.
  setenv("PATH", dir_.Path().c_str(), 1);
  File printer;
  EXPECT_EQ(printer.Create("PRN"), kIoFileNotFound);

  // This lpr script copies its input into PRINTED, so the test can read back what the printer
  // received through lpt1:.
  dir_.Write("lpr", "#!/bin/sh\nexec /bin/cat > '" + (dir_ / "PRINTED") + "'\n");
  chmod((dir_ / "lpr").c_str(), 0755);
  int opened = printer.OpenAppend("lpt1:");
  // PATH is restored before any ASSERT, because a failing ASSERT returns from the test.
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_EQ(opened, 0);
  EXPECT_EQ(printer.Write("page\f"), 0);
  EXPECT_EQ(printer.Close(), 0);
  EXPECT_EQ(dir_.Read("PRINTED"), "page\f");
}

TEST_F(FilesTest, PrinterPipesIntoTheConfiguredCommandWithItsArguments) {
  std::string savedPath = getenv("PATH");
  setenv("PATH", (dir_.Path() + ":" + savedPath).c_str(), 1);
  dir_.Write("myprint", "#!/bin/sh\necho \"$1 $2\" > '" + (dir_ / "PRINTED") + "'\ncat >> '" +
                            (dir_ / "PRINTED") + "'\n");
  chmod((dir_ / "myprint").c_str(), 0755);
  // The command is split at spaces, the doubled one included, so myprint gets -P and office as $1
  // and $2.
  PrintCommand = "myprint  -P office";
  File printer;
  const int opened = printer.Create("PRN");
  // A command that is not on PATH makes opening LPT2 fail with kIoFileNotFound. PrintCommand is
  // then reset to lpr.
  PrintCommand = "nosuchprint";
  File missing;
  const int missingCode = missing.Create("LPT2");
  PrintCommand = "lpr";
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(missingCode, kIoFileNotFound);
  ASSERT_EQ(opened, 0);
  EXPECT_EQ(printer.Write("page"), 0);
  EXPECT_EQ(printer.Close(), 0);
  EXPECT_EQ(dir_.Read("PRINTED"), "-P office\npage");
}

}  // namespace
}  // namespace platform
