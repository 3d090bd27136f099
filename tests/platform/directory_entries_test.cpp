/*
 * Checks ListRawEntries and RemoveEntry on temporary directories that hold files, a hidden file, a
 * subdirectory and symlinks, one of them dangling and one looping back to its own directory. Links
 * are reported and removed as links and never resolved. Errors come back as numbers: 3 when a
 * directory to list is missing and 2 when an entry to remove is missing.
 */
#include "platform/directory_entries.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/temp_directory.h"

namespace platform {
namespace {

using testing_support::TempDirectory;

TEST(DirectoryEntriesTest, ListsHiddenNamesAndLinksAsTheyAre) {
  TempDirectory dir;
  dir.Write("B.TXT", "b");
  dir.Write(".hidden", "h");
  std::filesystem::create_directory(dir / "SUB");
  ASSERT_EQ(symlink("/nonexistent/target", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(symlink(dir.Path().c_str(), (dir / "loop").c_str()), 0);

  std::vector<RawEntry> entries;
  ASSERT_EQ(ListRawEntries(dir.Path(), entries), 0);
  // Entries come sorted in byte order, so ".hidden" precedes the upper-case names and the
  // lower-case link names follow "SUB"; "." and ".." are not listed.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].name, ".hidden");
  EXPECT_EQ(entries[0].type, EntryType::kRegular);
  EXPECT_EQ(entries[1].name, "B.TXT");
  EXPECT_EQ(entries[2].name, "SUB");
  EXPECT_EQ(entries[2].type, EntryType::kDirectory);
  // The dangling link and the link to a directory both read as kSymlink, so neither target is
  // looked at.
  EXPECT_EQ(entries[3].type, EntryType::kSymlink);  // dangling
  EXPECT_EQ(entries[4].type, EntryType::kSymlink);  // to a directory

  EXPECT_EQ(ListRawEntries(dir / "MISSING", entries), 3);
}

TEST(DirectoryEntriesTest, RemovingATreeNeverFollowsLinks) {
  TempDirectory outside;
  outside.Write("KEEP.TXT", "keep");
  TempDirectory dir;
  std::filesystem::create_directories(dir / "TREE/DEEP");
  dir.Write("TREE/DEEP/FILE", "x");
  ASSERT_EQ(symlink(outside.Path().c_str(), (dir / "TREE/OUT").c_str()), 0);
  ASSERT_EQ(symlink(outside.Path().c_str(), (dir / "LINK").c_str()), 0);

  EXPECT_EQ(RemoveEntry(dir / "tree"), 0);  // found ignoring case
  EXPECT_EQ(RemoveEntry(dir / "LINK/"), 0);  // the link itself, not what it points at
  EXPECT_FALSE(std::filesystem::exists(dir / "TREE"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "LINK"));
  // KEEP.TXT survives, which shows that neither the OUT link inside TREE nor LINK was followed
  // during removal.
  EXPECT_EQ(outside.Read("KEEP.TXT"), "keep");
  // Removing a missing entry returns 2.
  EXPECT_EQ(RemoveEntry(dir / "GONE"), 2);
}

}  // namespace
}  // namespace platform
