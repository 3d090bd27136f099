/*
 * Tests of the pick list editor and of the shared pick lists. PickListEditorTest builds a PickList
 * over in-memory storage and runs PickListEditor with the kTop/kLeft/kWidth geometry and 8 rows.
 * It scripts keys and checks rows, highlight attributes, entries and the final position. The
 * editor's result is true when Enter chooses an entry and false when Esc leaves it. PickListsTest
 * points ConfigDirectory at a temporary directory, so LoadPickLists reads the .QX files there and
 * SavePickLists writes them back there.
 */
#include "reading/pick_list_editor.h"

#include <unistd.h>

#include <filesystem>

#include "config/config_location.h"
#include "list_test_support.h"
#include "platform/keys.h"
#include "platform/temp_directory.h"
#include "reading/pick_lists.h"
#include "reading/save_pick_list.h"
#include "ui/pick_list_field.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;

// The same constants place the editor and read it back. ListRow(1), for example, reads screen row
// 4 from column 10, 30 columns wide.
constexpr int kTop = 3;
constexpr int kLeft = 10;
constexpr int kWidth = 30;

class PickListEditorTest : public ListWindowTest {
 protected:
  // Replaces any earlier list. With upperCase set, entries are stored upper-cased, and text
  // differing only in case counts as already listed (see the "BOB" test).
  PickList& MakeList(std::initializer_list<const char*> entries, bool upperCase = false) {
    list_ = std::make_unique<PickList>(dir_ / "LIST.QX", upperCase,
                                       std::make_unique<MemoryPickList>());
    for (const char* entry : entries) list_->Add(entry, false);
    return *list_;
  }
  bool Run(const std::string& initialText = "") {
    // The editor gets 8 rows under the " Test " title and edits *list_ in place.
    return PickListEditor(initialText, kTop, kLeft, 8, kWidth, " Test ", *list_);
  }
  std::string ListRow(int row) const {
    // Trailing blanks are trimmed so rows compare with plain entry text.
    return ui::TrimRight(screen.RowText(kTop + row).substr(kLeft, kWidth));
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < list_->Count(); ++i) entries.push_back(list_->Entry(i));
    return entries;
  }

  testing_support::TempDirectory dir_;
  std::unique_ptr<PickList> list_;
};

TEST_F(PickListEditorTest, EmptyListShowsItsHintAndCannotBeChosen) {
  MakeList({});
  keys.Key(key::kEnter)
      .Then([this] {
        // Row 0 holds the hint instead of an entry, and Enter on it chooses nothing.
        EXPECT_EQ(ListRow(0), " (no elements, Alt-A to add)");
        const auto label = Where(" Alt: Add Delete Edit Find ");
        EXPECT_EQ(AttrAt(label.first, label.second), ui::TheSettings.colours.HEADER);
      })
      .Key(key::kEsc);
  EXPECT_FALSE(Run());
}

TEST_F(PickListEditorTest, AltAAddsTheInitialTextEditedInPlaceAndEnterChoosesIt) {
  MakeList({"Alice"});
  // Alt-A adds the initial text "Bob" as a new entry on row 1 and edits it. The typed text is
  // appended, the first Enter ends the edit and the second chooses it.
  keys.Key(key::AltLetter('A'))
      .Then([this] { EXPECT_EQ(ListRow(1), "Bob"); })
      .Type(" Smith")
      .Key(key::kEnter)
      .Key(key::kEnter);
  EXPECT_TRUE(Run("Bob"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Alice", "Bob Smith"}));
  // The new entry is the second one, so the chosen position is 1.
  EXPECT_EQ(list_->Position(), 1);
}

// A storage that holds two entries.
class TwoEntryStorage : public MemoryPickList {
 public:
  // Refuses a third append, which makes the list full after "one" and "two".
  bool Append(const std::string& text) override { return Count() < 2 && MemoryPickList::Append(text); }
};

TEST_F(PickListEditorTest, AltAOnAFullListSaysSoAndChangesNothing) {
  list_ = std::make_unique<PickList>(dir_ / "LIST.QX", false, std::make_unique<TwoEntryStorage>());
  list_->Add("one", false);
  list_->Add("two", false);
  // Enter dismisses the "full" message. The highlight stays on the last entry and no "three" row
  // appears.
  keys.Key(key::AltLetter('A'))
      .Then([this] { Where("This list is full"); })
      .Key(key::kEnter)
      .Then([this] { EXPECT_EQ(ListRow(1), "two"); })
      .Key(key::kEsc);
  EXPECT_FALSE(Run("three"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(PickListEditorTest, AltAWithTextAlreadyListedStartsEmptyAndEscRemovesIt) {
  MakeList({"BOB"}, true);
  // "bob" matches "BOB" in the upper-case list, so the added entry starts empty. Esc then removes
  // it.
  keys.Key(key::AltLetter('A'))
      .Then([this] {
        EXPECT_EQ(list_->Count(), 2);
        EXPECT_EQ(list_->Entry(1), "");
      })
      .Key(key::kEsc)
      .Then([this] { EXPECT_EQ(list_->Count(), 1); })
      .Key(key::AltLetter('A'))
      .Key(key::kEnter)  // an empty text is not kept either
      .Key(key::kEsc);
  EXPECT_FALSE(Run("bob"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"BOB"}));
}

TEST_F(PickListEditorTest, AltEEditsTheHighlightedEntryUnlessEscaped) {
  MakeList({"one", "two"});
  // Down highlights "two", Alt-E appends "s" and Enter keeps it. The second edit is ended by Esc,
  // which drops "xx", and the final Esc leaves the editor.
  keys.Keys({key::kDown, key::AltLetter('E')})
      .Type("s")
      .Key(key::kEnter)
      .Key(key::AltLetter('E'))
      .Type("xx")
      .Key(key::kEsc)
      .Key(key::kEsc);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"one", "twos"}));
}

TEST_F(PickListEditorTest, AltDDeletesAfterYesAndTheHighlightMovesUpFromTheLast) {
  MakeList({"one", "two", "three"});
  // End highlights "three". The first Alt-D is answered 'N' and keeps it, and the second is
  // answered 'Y' and deletes it.
  keys.Keys({key::kEnd, key::AltLetter('D')})
      .Then([this] { Where("Are you sure you want to delete this entry?"); })
      .Key('N')
      .Key(key::AltLetter('D'))
      .Key('Y')
      .Then([this] {
        // Deleting the last entry moves the highlight up to the new last entry, "two", on row 1.
        EXPECT_EQ(ListRow(1), "two");
        EXPECT_EQ(AttrAt(kTop + 1, kLeft), kHighlight);
      })
      .Key(key::kEnter);
  EXPECT_TRUE(Run());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(list_->Position(), 1);
}

TEST_F(PickListEditorTest, DeletingTheOnlyEntryLeavesTheHint) {
  MakeList({"only"});
  keys.Keys({key::AltLetter('D'), 'Y'})
      .Then([this] { EXPECT_EQ(ListRow(0), " (no elements, Alt-A to add)"); })
      .Key(key::kEsc);
  EXPECT_FALSE(Run());
  EXPECT_EQ(list_->Count(), 0);
}

TEST_F(PickListEditorTest, PrintableKeyJumpsToTheNextEntryStartingWithItAndWraps) {
  MakeList({"apple", "Banana", "avocado", "#hash", "bean"});
  // Each key searches forward from the highlight, ignoring case. 'b' from "apple" reaches "Banana"
  // (1), 'B' reaches "bean" (4), and 'b' wraps to "Banana" again.
  keys.Key('b')
      .Then([this] { EXPECT_EQ(AttrAt(kTop + 1, kLeft), kHighlight); })
      .Key('B')
      .Then([this] { EXPECT_EQ(AttrAt(kTop + 4, kLeft), kHighlight); })
      .Key('b')
      .Then([this] { EXPECT_EQ(AttrAt(kTop + 1, kLeft), kHighlight); })
      .Key('#')
      .Key(key::kEnter);
  EXPECT_TRUE(Run());
  EXPECT_EQ(list_->Position(), 3);
}

TEST_F(PickListEditorTest, StartsOnThePositionAndSearchesForwardsWithTheListsFindText) {
  MakeList({"red", "green", "blue", "greenish"});
  list_->SetPosition(2);
  // The editor opens on position 2, "blue". Alt-F "green" searches forward to "greenish" (3), and
  // Alt-N wraps round to "green" (1).
  keys.Then([this] { EXPECT_EQ(AttrAt(kTop + 2, kLeft), kHighlight); })
      .Key(key::AltLetter('F'))
      .Type("green")
      .Key(key::kEnter)
      .Then([this] { EXPECT_EQ(AttrAt(kTop + 3, kLeft), kHighlight); })
      .Key(key::AltLetter('N'))
      .Then([this] { EXPECT_EQ(AttrAt(kTop + 1, kLeft), kHighlight); })
      .Key(key::AltLetter('L'))  // backwards search is not a key of this window
      .Key(key::AltLetter('F'))
      .Type("purple")
      .Key(key::kEnter)
      .Then([this] { Where("PURPLE"); Where("not found in list"); })
      .Key(key::kEnter)
      .Key(key::kEnter);
  EXPECT_TRUE(Run());
  EXPECT_EQ(list_->Position(), 1);
  // FindText keeps the last search, upper-cased, even though it failed.
  EXPECT_EQ(list_->FindText, "PURPLE");
}

TEST_F(PickListEditorTest, F2FromAnEntryFieldTakesThePickedEntry) {
  MakeList({"first", "second"});
  ui::Window form;
  ASSERT_TRUE(form.Open(1, 1, 3, 40, 0x07, ui::kNoFrame, 0x07, "", 0x07));
  std::string text = "typed";
  // F2 opens the editor from the field and Down highlights "second". The first Enter chooses it
  // into the field and the last Enter ends the field.
  keys.Keys({key::F(2), key::kDown, key::kEnter, key::kEnter});
  ui::EditWithPickList(form, 0, 0, text, 30, 0, 1, *list_, {kTop, kLeft, 8, kWidth}, " Test ");
  EXPECT_EQ(text, "second");
  EXPECT_EQ(list_->Position(), 1);
}

class PickListsTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    // The trailing slash matters because paths are built by appending, as in ConfigDirectory +
    // "SAVE.TXT".
    config::ConfigDirectory = dir_.Path() + "/";
  }
  void TearDown() override {
    // Saved before the directory is cleared, so the lists are written into the temporary
    // directory.
    SavePickLists();
    config::ConfigDirectory.clear();
    ListWindowTest::TearDown();
  }
  testing_support::TempDirectory dir_;
};

TEST_F(PickListsTest, SaveListGetsItsDefaultAndListsKeepTheirCase) {
  dir_.Write("TOLIST.QX", "joe\r\n");
  dir_.Write("SUBJLIST.QX", "Hello\r\n");
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  // TOLIST.QX entries are upper-cased on loading, while SUBJLIST.QX entries keep their case.
  EXPECT_EQ(ThePickList(PickListId::kTo).Entry(0), "JOE");
  EXPECT_EQ(ThePickList(PickListId::kSubject).Entry(0), "Hello");
  // Paths keep their case ("/tmp/orvo-test-..." is no "/TMP/ORVO-TEST-...").
  const std::string saveFile = config::ConfigDirectory + "SAVE.TXT";
  // With no SAVELIST.QX, the save list gets the path passed to LoadPickLists as its one entry.
  EXPECT_EQ(ThePickList(PickListId::kSave).Entry(0), saveFile);
  EXPECT_EQ(&SavePickList(), &ThePickList(PickListId::kSave));
  // The tagline array's file has no name: nothing is left behind even by a crash.
  EXPECT_FALSE(std::filesystem::exists(dir_ / ("TAGLINES." + std::to_string(getpid()) + ".$$$")));
  SavePickLists();
  // The save list is written as a "0" line followed by its entry, with CR LF endings.
  EXPECT_EQ(dir_.Read("SAVELIST.QX"), "0\r\n" + saveFile + "\r\n");
  // The to-list was not changed, so its file keeps the lower-case "joe".
  EXPECT_EQ(dir_.Read("TOLIST.QX"), "joe\r\n");  // unchanged: left as it was
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TAGLINES.QX"));
}

TEST_F(PickListsTest, SaveListEntriesKeepTheirCase) {
  dir_.Write("SAVELIST.QX", "0\r\n/home/Me/Mail/saved.txt\r\n");
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  EXPECT_EQ(SavePickList().Entry(0), "/home/Me/Mail/saved.txt");
}

TEST_F(PickListsTest, AltPOpensTheChooserAndItsEditors) {
  dir_.Write("TWITFILE.QX", "SPAMMER\r\n");
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  // Alt-P opens the chooser. Five Downs and Enter open its sixth list, the Twit List.
  keys.Key(key::AltLetter('P'))
      .Then([this] { Where(" Pick Lists "); Where("Save/View"); })
      .Keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter})
      .Then([this] {
        const auto title = Where(" Twit List ");
        // The title sits on the frame line, one row above the editor's first interior row, 7.
        EXPECT_EQ(title.first, 6);  // frame line above interior row 7
        Where("SPAMMER");
      })
      .Key(key::kEsc)
      .Key(key::kEsc)
      .Key('x');
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
}

// F2 from a field opens the save list; Alt-P there reaches the same list again. A second
// editor deleting entries would leave the first one showing freed entries.
TEST_F(PickListsTest, AListOpenInAnEditorIsNotOpenedInASecond) {
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  PickList& saveList = ThePickList(PickListId::kSave);
  saveList.Add("TWO.TXT", false);
  saveList.Add("THREE.TXT", false);
  const PickListInfo& info = PickListDetails(PickListId::kSave);
  // End highlights position 2 of the three entries. The fifth chooser item is this same save list,
  // so the chooser refuses it.
  keys.Keys({key::kEnd, key::AltLetter('P')})
      .Keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter})
      .Then([this] { Where(kListAlreadyOpen); })
      .Key(' ')
      .Then([this] { Where(" Pick Lists "); })
      .Keys({key::kEsc, key::kEnter});
  EXPECT_TRUE(PickListEditor("", info.row, info.col, 10, info.width, info.title, saveList));
  EXPECT_EQ(saveList.Position(), 2);
  // No entry was lost or added, since the second editor never opened.
  EXPECT_EQ(saveList.Count(), 3);
}

TEST_F(PickListsTest, AltF2OpensTheChooserToo) {
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  keys.Key(key::AltF(2)).Then([this] { Where(" Pick Lists "); }).Key(key::kEsc).Key('x');
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
}

// A missing or read-only configuration directory must not stop the reader: the array
// goes to the current directory (the work directory), and only when that fails too is
// there no tagline list.
TEST_F(PickListsTest, TaglineArrayFallsBackToTheCurrentDirectory) {
  const std::filesystem::path saved = std::filesystem::current_path();
  const std::filesystem::path work = dir_ / "work";
  std::filesystem::create_directory(work);
  std::filesystem::current_path(work);
  // A directory that does not exist, so the tagline array must go to the current directory.
  config::ConfigDirectory = dir_ / "missing/";
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  EXPECT_TRUE(exitCodes.empty());
  // Whatever the array uses there leaves no visible file behind.
  EXPECT_TRUE(std::filesystem::is_empty(work));  // the work directory must look unused
  PickList& taglines = ThePickList(PickListId::kTaglines);
  taglines.Add("Still works", false);
  EXPECT_EQ(taglines.Entry(taglines.Count() - 1), "Still works");

  // With both directories unusable, LoadPickLists reports the failure and exits with code 1, which
  // the fixture records.
  std::filesystem::remove_all(work);  // the current directory is gone as well
  // Queued so that the wait after the fatal message ends.
  keys.Key(key::kEnter);              // the key that ends the fatal message
  LoadPickLists(config::ConfigDirectory + "SAVE.TXT");
  // Restored before the checks, because an ASSERT failure would leave the test in a removed
  // directory.
  std::filesystem::current_path(saved);
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  ASSERT_FALSE(printed.empty());
  EXPECT_NE(printed[0].find("Insufficient memory to allocate virtual tagline list"), std::string::npos);
  // After the failure the tagline list is empty.
  EXPECT_EQ(ThePickList(PickListId::kTaglines).Count(), 0);
}

}  // namespace
}  // namespace reading
