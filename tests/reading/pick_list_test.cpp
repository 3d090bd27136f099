/*
 * Checks PickList, which reads a list file whose leading number, if any, is the chosen position
 * and whose other non-blank lines are entries. It holds the entries in the storage object it is
 * given. On Close it rewrites the file only when the entries or the position changed, and it
 * deletes the file once the list is empty. The fixture writes LIST.QX into a temporary directory
 * and loads a PickList over it with in-memory storage. Tests then call Close and read the file
 * back.
 */
#include "reading/pick_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_directory.h"
#include "reading/virtual_tagline_list.h"

namespace reading {
namespace {

std::vector<std::string> Entries(const PickList& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.Count(); ++i) entries.push_back(list.Entry(i));
  return entries;
}

class PickListFile : public ::testing::Test {
 protected:
  std::unique_ptr<PickList> Loaded(bool upperCase, const std::string& contents) {
    dir_.Write("LIST.QX", contents);
    return Reload(upperCase);
  }
  // Builds a fresh PickList over whatever LIST.QX holds now, or over no file, so a test can see
  // what an earlier Close wrote.
  std::unique_ptr<PickList> Reload(bool upperCase) {
    auto list = std::make_unique<PickList>(dir_ / "LIST.QX", upperCase,
                                           std::make_unique<MemoryPickList>());
    list->Load();
    return list;
  }
  bool FileExists() const { return std::filesystem::exists(dir_ / "LIST.QX"); }

  testing_support::TempDirectory dir_;
};

// Three is past the last index of two entries, so Position is lowered to 1, while PositionAtLoad
// keeps the 3 as read.
TEST_F(PickListFile, LeadingNumberIsThePositionLoweredToTheLastEntry) {
  auto list = Loaded(false, "3\r\nFirst\r\nSecond\r\n");
  EXPECT_EQ(list->Position(), 1);
  EXPECT_EQ(list->PositionAtLoad(), 3);
  EXPECT_EQ(Entries(*list), (std::vector<std::string>{"First", "Second"}));
}

// The 5 gives way to the 2 because no entry has been read yet. Once "alpha beta" is an entry, 7 is
// an entry too. Entries are trimmed and upper-cased, and a line ending in LF alone reads like one
// ending in CRLF.
TEST_F(PickListFile, BlankLinesSkippedNumbersAfterTheFirstEntryAndDuplicatesKept) {
  auto list = Loaded(true, "5\r\n\r\n   \r\n 2 \r\n alpha beta \r\n7\r\nALPHA BETA\nlast");
  EXPECT_EQ(list->Position(), 2);  // the last number before the first entry
  EXPECT_EQ(Entries(*list), (std::vector<std::string>{"ALPHA BETA", "7", "ALPHA BETA", "LAST"}));
}

// A 300-character line comes back cut to kMaxPickLineLength characters.
TEST_F(PickListFile, MissingFileIsAnEmptyListAndLongLinesAreCut) {
  auto missing = Reload(false);
  EXPECT_EQ(missing->Count(), 0);
  auto list = Loaded(false, std::string(300, 'x') + "\r\n");
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Entry(0).size(), kMaxPickLineLength);
}

// The 0x1A byte after the last line marks the end of the file and does not become a third entry.
TEST_F(PickListFile, AFinalCtrlZEndsTheFile) {
  auto list = Loaded(false, "one\r\ntwo\r\n\x1A");
  EXPECT_EQ(Entries(*list), (std::vector<std::string>{"one", "two"}));
}

// The position line and the blank line after it are replaced by the new position line. From the
// first entry on, the file is copied as it was, with its spaces, its LF-only ending and its 0x1A.
TEST_F(PickListFile, ChoosingAnEntryRewritesOnlyThePositionLine) {
  auto list = Loaded(false, "0\r\n\r\n  first  \nsecond\r\n\x1A");
  list->SetPosition(1);
  list->Close();
  EXPECT_EQ(dir_.Read("LIST.QX"), "1\r\n  first  \nsecond\r\n\x1A");
}

TEST_F(PickListFile, UnchangedListIsNotRewritten) {
  const std::string contents = "0\nkept as written\n";
  auto list = Loaded(false, contents);
  list->Close();
  EXPECT_EQ(dir_.Read("LIST.QX"), contents);
}

// This file had no position line, so the rewrite adds one, uses CRLF throughout and leaves out the
// empty entry. The reload shows that a changed position alone is enough to rewrite.
TEST_F(PickListFile, ChangedListOrPositionIsRewrittenWithoutEmptyEntries) {
  auto list = Loaded(false, "one\n");
  list->Add("two", true);
  list->Add("", false);
  list->SetPosition(1);
  list->Close();
  EXPECT_EQ(dir_.Read("LIST.QX"), "1\r\none\r\ntwo\r\n");

  list = Reload(false);
  list->SetPosition(0);
  list->Close();
  EXPECT_EQ(dir_.Read("LIST.QX"), "0\r\none\r\ntwo\r\n");
}

// Position 2 loads as 0 because only one entry exists. Deleting that entry empties the list, so
// Close removes the file.
TEST_F(PickListFile, EmptiedListDeletesItsFile) {
  auto list = Loaded(false, "2\r\nonly\r\n");
  list->Delete(0);
  EXPECT_EQ(list->Position(), 0);
  list->Close();
  EXPECT_FALSE(FileExists());
  Reload(false)->Close();  // still empty: nothing is created
  EXPECT_FALSE(FileExists());
}

// Position 2 would lie past the end once two entries are left, so it drops to 1, the new last
// index.
TEST_F(PickListFile, DeleteLowersThePositionPastTheEnd) {
  auto list = Loaded(false, "2\r\na\r\nb\r\nc\r\n");
  list->Delete(0);
  EXPECT_EQ(list->Position(), 1);
  EXPECT_EQ(Entries(*list), (std::vector<std::string>{"b", "c"}));
}

// Contains compares whole entries after upper-casing the text. Add with true skips an entry that
// is already present, so the count stays 1; with false the duplicate is appended. Replace
// upper-cases as well.
TEST_F(PickListFile, UpperCaseListUpperCasesWhatItIsGiven) {
  auto list = Loaded(true, "JOHN DOE\r\n");
  EXPECT_TRUE(list->Contains("john doe"));
  EXPECT_FALSE(list->Contains("john"));
  list->Add("John Doe", true);
  EXPECT_EQ(list->Count(), 1);
  list->Add("John Doe", false);
  list->Replace(0, "Jane");
  EXPECT_EQ(Entries(*list), (std::vector<std::string>{"JANE", "JOHN DOE"}));
  EXPECT_TRUE(list->Changed());
}

// An entry written as prefix plus rest matches when that rest appears in the text, whatever the
// case: "S:cats" finds "Cats". With the prefix "F:", no entry applies.
TEST_F(PickListFile, PrefixMatchNeedsTheRestOfTheEntryInTheText) {
  auto twits = Loaded(true, "S:\r\nS:cats\r\nJOE BLOGGS\r\n");
  struct Case {
    const char* prefix;
    const char* text;
    bool matches;
  } cases[] = {
      {"S:", "All about Cats and dogs", true},
      {"S:", "dogs only", false},
      {"S:", "", false},  // "S:" alone matches nothing
      {"F:", "cats", false},
      {"", "Joe Bloggs here", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(twits->PrefixMatch(c.prefix, c.text), c.matches) << c.prefix << " " << c.text;
  }
}

// The count fills three pages and part of a fourth, so removing element 1 shifts elements across
// page boundaries. The last one, Tagline count-1, ends up at index count-2. Put cuts an
// 80-character text to kMaxText.
TEST(VirtualTaglineListTest, ElementsAcrossPagesSurviveDeletesAndTheFileGoes) {
  testing_support::TempDirectory dir;
  const std::string path = dir / "TAGLINES.$$$";
  VirtualTaglineList tags;
  ASSERT_TRUE(tags.Create(path));
  const int count = VirtualTaglineList::kPageElements * 3 + 5;
  for (int i = 0; i < count; ++i) ASSERT_TRUE(tags.Append("Tagline " + std::to_string(i)));
  tags.Remove(1);
  ASSERT_EQ(tags.Count(), count - 1);
  EXPECT_EQ(tags.Get(0), "Tagline 0");
  EXPECT_EQ(tags.Get(1), "Tagline 2");
  EXPECT_EQ(tags.Get(count - 2), "Tagline " + std::to_string(count - 1));
  tags.Put(0, std::string(80, 'L'));
  EXPECT_EQ(tags.Get(0), std::string(VirtualTaglineList::kMaxText, 'L'));
  EXPECT_TRUE(std::filesystem::exists(path));
  tags.Dispose();
  EXPECT_FALSE(std::filesystem::exists(path));
}

// kCapacity appends fill the array, and the next Append returns false. A Create that cannot make
// its file leaves an array that refuses appends and counts 0.
TEST(VirtualTaglineListTest, FullArrayRefusesAndUncreatedArrayStaysEmpty) {
  testing_support::TempDirectory dir;
  VirtualTaglineList tags;
  ASSERT_TRUE(tags.Create(dir / "TAGLINES.$$$"));
  for (int i = 0; i < VirtualTaglineList::kCapacity; ++i) tags.Append("x");
  EXPECT_FALSE(tags.Append("one too many"));
  EXPECT_EQ(tags.Count(), VirtualTaglineList::kCapacity);

  VirtualTaglineList broken;
  EXPECT_FALSE(broken.Create(dir / "missing/TAGLINES.$$$"));
  EXPECT_FALSE(broken.Append("x"));
  EXPECT_EQ(broken.Count(), 0);
}

// Close writes all three entries back under the kept position line, and it also removes the
// array's TAGLINES.$$$ file.
TEST_F(PickListFile, TaglineListLoadsAndSavesThroughTheArray) {
  dir_.Write("LIST.QX", "1\r\nfirst tag\r\nsecond tag\r\n");
  auto storage = std::make_unique<VirtualTaglineList>();
  ASSERT_TRUE(storage->Create(dir_ / "TAGLINES.$$$"));
  PickList list(dir_ / "LIST.QX", false, std::move(storage));
  list.Load();
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"first tag", "second tag"}));
  list.Add("third tag", true);
  list.Close();
  EXPECT_EQ(dir_.Read("LIST.QX"), "1\r\nfirst tag\r\nsecond tag\r\nthird tag\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TAGLINES.$$$"));
}

// The tagline array holds 57 characters of 10000 taglines; an edited list keeps the
// longer taglines and those past the 10000th in its file.
TEST_F(PickListFile, TaglinesTheArrayCannotHoldStayInTheFile) {
  // 39 characters of text plus 40 x's make 79, longer than kMaxText.
  const std::string longTagline = "A tagline longer than the array holds: " + std::string(40, 'x');
  std::string contents = "0\r\n" + longTagline + "\r\n";
  for (int i = 1; i <= VirtualTaglineList::kCapacity + 1; ++i) contents += "tag " + std::to_string(i) + "\r\n";
  dir_.Write("LIST.QX", contents);
  auto storage = std::make_unique<VirtualTaglineList>();
  ASSERT_TRUE(storage->Create(dir_ / "TAGLINES.$$$"));
  PickList list(dir_ / "LIST.QX", false, std::move(storage));
  list.Load();
  EXPECT_EQ(list.Count(), VirtualTaglineList::kCapacity);
  EXPECT_EQ(list.Entry(0), longTagline.substr(0, VirtualTaglineList::kMaxText));
  // Replacing entry 1 marks the list changed, yet the rewrite alters only the "tag 1" line. The
  // long tagline in full and the two lines past capacity are written back as they were in the
  // file.
  list.Replace(1, "tag one");
  list.Close();
  std::string expected = contents;
  expected.replace(expected.find("tag 1\r\n"), 5, "tag one");
  EXPECT_EQ(dir_.Read("LIST.QX"), expected);
}

}  // namespace
}  // namespace reading
