/*
 * Tests the file helpers on real files in a scratch directory: existence, size and time queries,
 * directory checks, deletion, and how these interact with the pending I/O error that CheckIo
 * reports and clears. Each test gets its own directory, named from the process id and the test
 * name, which is removed before and after the test.
 */
#include "ui/file_utilities.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/io_errors.h"
#include "ui/io_errors.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

class FileUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / (std::string("orvo_fileutil_") + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from a run that stopped early are removed before the tree is built again.
    fs::remove_all(dir);
    fs::create_directories(dir / "SUB");
    Write("MYBBS.QWK", "12345");
    Write("BLT-1", "x");
    Write("BLT-2", "y");
    // The pending I/O error persists across calls, so each test starts with none.
    ClearIoErrors();
  }
  void TearDown() override {
    ClearIoErrors();
    fs::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& data) { std::ofstream(dir / name) << data; }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_F(FileUtilitiesTest, QueriesAnswerWithoutLeavingErrorsBehind) {
  EXPECT_TRUE(FileExists(Path("mybbs.qwk")));  // names ignore case
  // A wildcard pattern counts as existing when any file matches it.
  EXPECT_TRUE(FileExists(Path("BLT*.*")));
  EXPECT_FALSE(FileExists(Path("SUB")));        // directories are not files
  EXPECT_FALSE(FileExists(Path("NOPE/X.QWK")));
  EXPECT_EQ(FileSize(Path("MYBBS.QWK")), 5);
  EXPECT_EQ(FileSize(Path("GONE.QWK")), -1);
  EXPECT_EQ(FileTime(Path("GONE.QWK")), -1);
  EXPECT_GT(FileTime(Path("MYBBS.QWK")), 0);
  // None of the failed queries above leaves an error pending for CheckIo.
  EXPECT_FALSE(CheckIo());
}

TEST_F(FileUtilitiesTest, AnErrorPendingBeforeAQueryStaysPending) {
  platform::RecordIoResult(101);
  // The failing query neither clears nor replaces the error set before it.
  EXPECT_FALSE(FileExists(Path("GONE")));
  EXPECT_TRUE(CheckIo());
  EXPECT_EQ(LastIoError(), 101);
  EXPECT_EQ(LastIoErrorText(), "Disk write error");
}

TEST_F(FileUtilitiesTest, DosErrorTakesPrecedenceAndBothAreCleared) {
  platform::RecordIoResult(5);
  platform::RecordDosError(3);
  EXPECT_TRUE(CheckIo());
  EXPECT_EQ(LastIoError(), 3);
  // The first CheckIo reports and clears both errors, so a second reports none and LastIoError
  // reads 0.
  EXPECT_FALSE(CheckIo());
  EXPECT_EQ(LastIoError(), 0);
}

TEST_F(FileUtilitiesTest, IsDirectoryKeepsTheCurrentDirectory) {
  std::string before;
  ASSERT_EQ(platform::GetCurrentDirectory(before), 0);
  EXPECT_TRUE(IsDirectory(Path("SUB") + "/"));
  EXPECT_TRUE(IsDirectory(Path("sub")));
  EXPECT_FALSE(IsDirectory(Path("MYBBS.QWK")));
  EXPECT_FALSE(IsDirectory(""));
  std::string after;
  ASSERT_EQ(platform::GetCurrentDirectory(after), 0);
  EXPECT_EQ(before, after);
  EXPECT_FALSE(CheckIo());
}

TEST_F(FileUtilitiesTest, DeletingFiles) {
  // DeleteFile returns false on success and true on failure, leaving the failure's code for
  // LastIoError.
  EXPECT_FALSE(DeleteFile(Path("MYBBS.QWK")));
  EXPECT_FALSE(fs::exists(dir / "MYBBS.QWK"));
  EXPECT_TRUE(DeleteFile(Path("MYBBS.QWK")));
  EXPECT_EQ(LastIoError(), 2);
  // The pattern matches regardless of case and removes only files, so the SUB directory survives.
  DeleteFiles(Path("blt*.*"));
  EXPECT_FALSE(fs::exists(dir / "BLT-1"));
  EXPECT_FALSE(fs::exists(dir / "BLT-2"));
  EXPECT_TRUE(fs::exists(dir / "SUB"));
}

}  // namespace
}  // namespace ui
