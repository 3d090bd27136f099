// The configuration window on the in-memory screen: opened with Alt-C, its menu, the
// moves between items and pages, the colour items and saving or leaving.
#include "config/configuration_window.h"

#include "config/colour_picker.h"
#include "config/config_location.h"
#include "config/config_writer.h"
#include "config/item_descriptions.h"
#include <filesystem>
#include <vector>

#include "platform/temp_directory.h"
#include "ui/dialog_test_support.h"
#include "ui/text_utilities.h"

namespace config {
namespace {

namespace key = platform::key;
using platform::KeyCode;
using platform::MouseButton;

constexpr KeyCode kAltC = 0x2E00;
constexpr KeyCode kAltD = 0x2000;
constexpr int kTop = 4;   // screen row of the window's first interior row
constexpr int kLeft = 5;  // screen column of its first interior column
constexpr int kDescriptionRow = kTop + 17;
constexpr const char* kDiscardQuestion = "Do you want to discard your changes?";

// DialogTest supplies the in-memory screen, the queued keys and the Row and AttrAt helpers. SetUp
// points ConfigDirectory at a temporary directory so that F10 writes there, and registers Alt-C as
// the key that opens the window.
class ConfigWindowTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ConfigDirectory = dir.Path() + "/";
    ConfigFileName = "CONFIG.QX";
    RegisterConfigurationKey();
  }
  void TearDown() override {
    // Handlers set by a test capture its locals by reference, so the handler is cleared before
    // those locals go away.
    SetSettingsSavedHandler(nullptr);
    DialogTest::TearDown();
  }

  // Alt-C and then the keys, read by a key wait of some window; the wait ends with 'x'.
  void Run(std::initializer_list<KeyCode> codes = {}) {
    keys.Key(kAltC);
    keys.Keys(codes);
    Finish();
  }
  // The outer WaitKey returning 'x' shows that every key queued before it was taken by the waits
  // of the windows it opened.
  void Finish() {
    keys.Key('x');
    EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
  }
  // The check runs when the key queue reaches it, so it sees the screen as it is at that point in
  // the sequence, while the window is still open.
  void Then(std::function<void()> check) { keys.Then(std::move(check)); }
  // The description takes 70 columns from the first interior column of the description row (kTop +
  // 17 = 21); Trim drops the padding.
  std::string Description() const { return ui::Trim(screen.RowText(kDescriptionRow).substr(kLeft, 70)); }
  // Page titles such as " Configuration " and " Instructions " are shown in the frame row just
  // above the interior.
  std::string PageLabel() const { return Row(kTop - 1); }
  // Find reports a row of -1 when the text is absent.
  bool Shows(const std::string& text) const { return screen.Find(text).first >= 0; }

  testing_support::TempDirectory dir;
};

TEST_F(ConfigWindowTest, MenuPageAndAltCWhileOpenDoesNothing) {
  keys.Key(kAltC);
  Then([this] {
    EXPECT_NE(PageLabel().find(" Configuration "), std::string::npos);
    EXPECT_NE(PageLabel().find(" Instructions "), std::string::npos);
    EXPECT_EQ(screen.Find(" Directories ").first, kTop + 7);
    EXPECT_EQ(AttrAt(kTop + 7, kLeft + 10), ui::TheSettings.colours.HIGHLIGHT);
    EXPECT_EQ(screen.Find("Directory and path information"), std::make_pair(kDescriptionRow, kLeft + 20));
    EXPECT_TRUE(Shows(" F10-Ok ") && Shows(" ESC-Cancel ") && Shows(" F1-Help "));
  });
  // The second Alt-C opens nothing. The menu keeps reading keys, so Down moves the highlight from
  // row kTop + 7 to kTop + 8.
  keys.Keys({kAltC, key::kDown});
  Then([this] {
    EXPECT_EQ(screen.Find(" Configuration ").first, kTop - 1) << "no second window";
    EXPECT_EQ(AttrAt(kTop + 8, kLeft + 10), ui::TheSettings.colours.HIGHLIGHT) << "the same menu reads on";
  });
  keys.Key(key::kEsc);
  Finish();
  EXPECT_FALSE(Shows(" Configuration "));
}

TEST_F(ConfigWindowTest, EscClosesWithoutAQuestionWhenNothingChanged) {
  // A value changed and changed back leaves the copy equal to the settings.
  Run({'T', ' ', ' ', key::kEsc, key::kEsc});
  EXPECT_FALSE(Shows(kDiscardQuestion));
}

TEST_F(ConfigWindowTest, EscAfterAChangeAsksAndKeepsTheSettingsOnYes) {
  keys.Keys({kAltC, 'T', ' ', key::kEsc, key::kEsc});
  Then([this] { EXPECT_TRUE(Shows(kDiscardQuestion)); });
  // 'N' keeps the window open, so the next Esc asks again; only 'Y' closes it and drops the
  // toggle, leaving SCROLLBARS true.
  keys.Keys({'N', key::kEsc});
  Then([this] { EXPECT_TRUE(Shows(kDiscardQuestion)); });
  keys.Key('Y');
  Finish();
  EXPECT_TRUE(ui::TheSettings.SCROLLBARS);
  EXPECT_FALSE(Shows(" Configuration "));
}

TEST_F(ConfigWindowTest, ItemAndPageMoves) {
  // End on the General page goes to its last item; the Down that follows wraps to the first item,
  // the swap setting.
  keys.Keys({kAltC, 'G', key::kEnd});
  Then([this] { EXPECT_NE(Description().find("printed message is piped"), std::string::npos) << Description(); });
  keys.Key(key::kDown);
  Then([this] { EXPECT_EQ(Description(), "Swap ORVO out of memory while programs run (no effect on Linux)"); });
  keys.Keys({key::kEsc, 'f', key::kPgDn});
  Then([this] {
    EXPECT_NE(PageLabel().find(" Function keys "), std::string::npos) << "PgDn on the last page stays";
  });
  // Esc goes back to the menu so that the next letter chooses a page; PgUp from Directories
  // reaches Instructions.
  keys.Keys({key::kEsc, 'D', key::kPgUp});
  Then([this] { EXPECT_NE(PageLabel().find(" Instructions "), std::string::npos); });
  keys.Key(key::kEsc);
  Finish();
}

TEST_F(ConfigWindowTest, GeneralPageShowsItsItemsAtTheirPlaces) {
  keys.Keys({kAltC, 'G'});
  Then([this] {
    // Labels start one column into the interior and values at column kLeft + 30; the sort order
    // sits on row kTop + 9, five rows below the first item.
    EXPECT_EQ(screen.RowText(kTop + 9).substr(kLeft + 1, 25), "Default packet sort order");
    EXPECT_EQ(screen.RowText(kTop + 9).substr(kLeft + 30, 4), "None");
    EXPECT_EQ(AttrAt(kTop + 5, kLeft + 30), ui::TheSettings.colours.FIELD);
    EXPECT_EQ(AttrAt(kTop + 4, kLeft + 30), ui::TheSettings.colours.EDIT) << "the first item is edited";
    EXPECT_EQ(screen.RowText(kTop + 14).substr(kLeft + 1, 13), "Print command");
    EXPECT_EQ(screen.RowText(kTop + 14).substr(kLeft + 30, 3), "lpr");
  });
  keys.Keys({key::kEsc, key::kEsc});
  Finish();
}

// An empty ZIP unpacker is the built-in one, and says so when not being edited.
TEST_F(ConfigWindowTest, EmptyZipUnpackerShowsAsBuiltIn) {
  ui::TheSettings.UNZIP.clear();
  keys.Keys({kAltC, 'P'});
  // 'P' starts on the first item, whose description explains the empty case; after Down, the ZIP
  // unpacker is no longer being edited, so "(built-in)" is shown in its field.
  Then([this] { EXPECT_NE(Description().find("empty: the built-in one"), std::string::npos) << Description(); });
  keys.Key(key::kDown);
  Then([this] {
    EXPECT_EQ(screen.RowText(kTop + 5).substr(kLeft + 1, 12), "ZIP unpacker");
    EXPECT_EQ(screen.RowText(kTop + 5).substr(kLeft + 15, 11), "(built-in) ");
  });
  keys.Keys({key::kEsc, key::kEsc});
  Finish();
  // Only moves were made, so the two Escs close the window without a question and UNZIP stays
  // empty.
  EXPECT_EQ(ui::TheSettings.UNZIP, "");
}

TEST_F(ConfigWindowTest, ToggleMenuOpensAboveTheField) {
  keys.Keys({kAltC, 'G', key::F(2)});
  Then([this] {
    // F2 on the first General item opens the toggle menu. Its title row is kTop + 2, two rows
    // above the field on row kTop + 4.
    const auto [row, col] = screen.Find(" Toggle ");
    EXPECT_EQ(row, kTop + 4 - 2) << "its frame one row above the menu's first row";
    EXPECT_GT(col, kLeft + 30);
  });
  // 'N' chooses No, which changes SWAP in the copy, so closing asks; 'Y' drops the change and SWAP
  // stays true.
  keys.Keys({'N', key::kEsc, key::kEsc});
  Then([this] { EXPECT_TRUE(Shows(kDiscardQuestion)); });
  keys.Key('Y');
  Finish();
  EXPECT_TRUE(ui::TheSettings.SWAP);
}

TEST_F(ConfigWindowTest, F10WritesTheFileAndPutsTheSettingsInForce) {
  int savedCalls = 0;
  SetSettingsSavedHandler([&] { ++savedCalls; });
  // Default packet sort order: None -> Name.
  Run({'G', key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, ' ', key::kF10});
  EXPECT_EQ(ui::TheSettings.PACKETSORT, 2);
  EXPECT_EQ(savedCalls, 1);
  // The saved file is exactly FormatConfiguration of the settings now in force.
  EXPECT_EQ(dir.Read("CONFIG.QX"), FormatConfiguration(ui::TheSettings));
  EXPECT_NE(dir.Read("CONFIG.QX").find("PACKETSORT   = 02\r\n"), std::string::npos);
}

// The conference window's empty conferences and the print command are the last items of
// their screens; each edit is saved with F10.
TEST_F(ConfigWindowTest, ShowEmptyAndPrintCommandAreEditedAndSaved) {
  struct Case {
    KeyCode page;
    std::vector<KeyCode> edit;
    const char* label;
    const char* savedLine;
  };
  const Case cases[] = {
      {'T', {' '}, "Show empty conferences", "SHOWEMPTY    = Y\r\n"},
      {'G', {'l', 'p', ' ', '-', 'd', ' ', 'x'}, "Print command", "PRINTCOMMAND = lp -d x\r\n"},
  };
  for (const Case& c : cases) {
    keys.Keys({kAltC, c.page, key::kEnd});
    // The check takes c by reference; this is sound because Finish, in this same iteration, runs
    // the check before c changes.
    Then([&] {
      EXPECT_EQ(screen.RowText(kTop + 14).substr(kLeft + 1, std::string(c.label).size()), c.label);
      EXPECT_EQ(AttrAt(kTop + 14, kLeft + 30), ui::TheSettings.colours.EDIT) << c.label;
      EXPECT_FALSE(Description().empty());
    });
    // The typed text replaces the old value: the saved line reads "lp -d x", with no trace of
    // "lpr".
    for (KeyCode code : c.edit) keys.Key(code);
    keys.Key(key::kF10);
    Finish();
    EXPECT_NE(dir.Read("CONFIG.QX").find(c.savedLine), std::string::npos) << dir.Read("CONFIG.QX");
  }
  EXPECT_TRUE(ui::TheSettings.SHOWEMPTY);
  EXPECT_EQ(ui::TheSettings.PRINTCOMMAND, "lp -d x");
}

TEST_F(ConfigWindowTest, AFollowerRunsAfterTheHandlerAndPutsItBackWhenItEnds) {
  std::string calls;
  SetSettingsSavedHandler([&] { calls += "packets "; });
  {
    // While the follower exists, its callback runs after the handler, giving "packets message";
    // once it goes out of scope, only the handler runs, giving "packets ".
    const AlsoFollowSavedSettings follower([&] { calls += "message"; });
    Run({'G', ' ', key::kF10});
  }
  EXPECT_EQ(calls, "packets message");
  calls.clear();
  Run({'G', ' ', key::kF10});
  EXPECT_EQ(calls, "packets ");
}

TEST_F(ConfigWindowTest, MonochromeDefaultsShowAtOnceAfterF10) {
  // After these keys the saved colours equal the monochrome set from ApplyColourDefaults(mono,
  // false), and BORDER is written as 07.
  Run({'C', kAltD, key::kDown, key::kEnter, key::kF10});
  ui::ColourSet mono;
  ui::ApplyColourDefaults(mono, false);
  EXPECT_EQ(ui::TheSettings.colours, mono);
  EXPECT_NE(dir.Read("CONFIG.QX").find("BORDER       = 07\r\n"), std::string::npos);
  keys.Key(kAltC);
  // The window's top-left frame cell, one row above and one column left of the interior, is drawn
  // in the new BORDER value.
  Then([this] { EXPECT_EQ(AttrAt(kTop - 1, kLeft - 1), 0x07) << "the frame in the new BORDER colour"; });
  keys.Key(key::kEsc);
  Finish();
}

TEST_F(ConfigWindowTest, BTogglesTheBlinkBit) {
  ASSERT_EQ(ui::TheSettings.colours.TEXT, 0x1E);
  // Each press flips bit 7 of the current colour: 0x1E becomes 0x9E with 'b', and 'B' brings it
  // back to 0x1E.
  Run({'C', 'b', key::kF10});
  EXPECT_EQ(ui::TheSettings.colours.TEXT, 0x9E);
  Run({'C', 'B', key::kF10});
  EXPECT_EQ(ui::TheSettings.colours.TEXT, 0x1E);
}

TEST_F(ConfigWindowTest, ClickOnPrivateFlagSampleSelectsItsColour) {
  keys.Keys({kAltC, 'M'});
  Then([this] { EXPECT_EQ(screen.RowText(kTop + 2).substr(kLeft + 40, 5), "(PVT)"); });
  // A click one column inside the "(PVT)" sample selects the private-flag colour item, as its
  // description shows.
  keys.Click(MouseButton::Left, kTop + 2, kLeft + 41);
  Then([this] { EXPECT_EQ(Description(), "Color of the private flag in the header"); });
  keys.Keys({key::kEsc, key::kEsc});
  Finish();
}

TEST_F(ConfigWindowTest, ColourPageClickOnASampleSelectsAndAgainOpensThePicker) {
  const int buttonRow = kTop + 9;
  const int buttonCol = kLeft + 55;
  keys.Keys({kAltC, 'C'});
  Then([&] { EXPECT_EQ(screen.RowText(buttonRow).substr(buttonCol - 2, 8), " Button "); });
  keys.Click(MouseButton::Left, buttonRow, buttonCol);
  Then([this] { EXPECT_EQ(Description(), "Color of mouse and key buttons"); });
  // The second click on the already selected sample opens the picker; the probed cell (row 1,
  // column 2) carries attribute 0x12.
  keys.Click(MouseButton::Left, buttonRow, buttonCol);
  // The picker's grid: cell (r, c) in attribute r * 16 + c, below the window's top.
  Then([this] { EXPECT_EQ(AttrAt(9 + 1, 4 + 2), 0x12); });
  // The picker starts at BUTTON's 0x3E; Right raises the foreground to 0x3F, Enter accepts it and
  // F10 saves it.
  keys.Keys({key::kRight, key::kEnter, key::kF10});
  Finish();
  EXPECT_EQ(ui::TheSettings.colours.BUTTON, 0x3F);
}

TEST_F(ConfigWindowTest, LongPathScrollsInItsFieldAndIsSavedWhole) {
  const std::string longPath = "/home/somebody/with/a/rather/deep/tree/of/directories/for/mail/packets/qwk/";
  ui::TheSettings.QWK = longPath;
  keys.Keys({kAltC, 'D'});
  // The field is 50 columns wide starting at kLeft + 17, so it shows only the path's first 50
  // characters.
  Then([&] { EXPECT_EQ(screen.RowText(kTop + 6).substr(kLeft + 17, 50), longPath.substr(0, 50)); });
  // After End and 'x', the field scrolls so that the last 49 characters of the new value fill its
  // start, with the cursor in the last column; the saved value is the whole string.
  keys.Keys({key::kEnd, 'x'});
  Then([&] {
    const std::string shown = screen.RowText(kTop + 6).substr(kLeft + 17, 50);
    EXPECT_EQ(shown.substr(0, 49), (longPath + "x").substr(longPath.size() + 1 - 49)) << shown;
  });
  keys.Key(key::kF10);
  Finish();
  EXPECT_EQ(ui::TheSettings.QWK, longPath + "x");
  EXPECT_NE(dir.Read("CONFIG.QX").find("QWK          = " + longPath + "x\r\n"), std::string::npos);
}

// The editor field holds a whole command line, scrolling; empty, it says what runs instead.
TEST_F(ConfigWindowTest, EditorFieldTakesAWholeCommandLine) {
  ui::TheSettings.EDITOR.clear();
  const std::string command = "vim -c 'set textwidth=72' " + std::string(220, 'x') + " +";
  keys.Keys({kAltC, 'E', key::kDown});  // shown so while another field is current
  // While empty and not current, the field names the editors tried in its place; Up makes it
  // current again before End and the typing.
  Then([&] { EXPECT_EQ(screen.RowText(kTop + 5).substr(kLeft + 25, 26), "($VISUAL, $EDITOR or ORVE)"); });
  keys.Keys({key::kUp, key::kEnd}).Type(command);
  Then([&] {
    const std::string shown = screen.RowText(kTop + 5).substr(kLeft + 25, 45);
    // The 220 x's make the command far longer than the 45-column field, which then shows its last
    // 44 characters.
    EXPECT_EQ(shown.substr(0, 44), command.substr(command.size() - 44)) << shown;
  });
  keys.Key(key::kF10);
  Finish();
  EXPECT_EQ(ui::TheSettings.EDITOR, command);
  EXPECT_NE(dir.Read("CONFIG.QX").find("EDITOR       = " + command + "\r\n"), std::string::npos);
}

// A REP directory that cannot be made used to end the program at the next packet open.
TEST_F(ConfigWindowTest, RepDirectoryThatCannotBeMadeIsRefused) {
  // A regular file named FILE means FILE/UPLOAD cannot be created as a directory, so F10 is
  // refused.
  dir.Write("FILE", "not a directory");
  const ui::Settings before = ui::TheSettings;
  keys.Keys({kAltC, 'D', key::kDown}).Type(dir / "FILE/UPLOAD").Key(key::kF10);
  Then([&] {
    EXPECT_TRUE(Shows("Could not create")) << screen.Dump();
    EXPECT_TRUE(Shows("Choose a REP directory that can be created."));
  });
  keys.Key(key::kEnter);
  // After Enter the Directories page is back and TheSettings still equals the copy taken before,
  // so nothing was put in force.
  Then([&] {
    EXPECT_NE(PageLabel().find(" Directories "), std::string::npos) << screen.Dump();
    EXPECT_TRUE(ui::TheSettings == before) << "nothing was put in force";
  });
  // A path that can be created passes; F10 puts it in force and makes the directory.
  keys.Key(key::kDown).Type(dir / "UPLOAD").Key(key::kF10);
  Finish();
  EXPECT_EQ(ui::TheSettings.REP, dir / "UPLOAD");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "UPLOAD"));
}

// What the next start would refuse is refused as it is entered: a packer without its "!"
// and a swap-drive letter (there are no drives here).
TEST_F(ConfigWindowTest, ValuesTheStartRefusesAreRefusedWhenEntered) {
  // "zip -j" has no "!", so Enter on it shows the refusal box; the next Enter returns to the same
  // item, whose description is item 33's.
  keys.Keys({kAltC, 'P', key::kDown}).Type("zip -j").Key(key::kEnter);
  Then([this] { EXPECT_TRUE(Shows("An ! is required")) << screen.Dump(); });
  keys.Key(key::kEnter);
  Then([this] { EXPECT_EQ(Description(), ItemDescription(33)) << "still on the ZIP packer"; });
  // End then " !" gives "zip -j !", which is accepted. On the General page, two Downs reach the
  // swap drive, where the letter 'D' is refused.
  keys.Key(key::kEnd).Type(" !").Keys({key::kEsc, 'G', key::kDown, key::kDown, 'D'});
  Then([this] { EXPECT_TRUE(Shows("Invalid swap drive")) << screen.Dump(); });
  // SWAPDRIVE keeps ' ' because the refused letter is not taken.
  keys.Keys({key::kEnter, key::kF10});
  Finish();
  EXPECT_EQ(ui::TheSettings.ZIP, "zip -j !");
  EXPECT_EQ(ui::TheSettings.SWAPDRIVE, ' ');
}

TEST_F(ConfigWindowTest, QuickExitLeavesAFieldThatHoldsARefusedValue) {
  keys.Keys({kAltC, 'P', key::kDown}).Type("zip -j");
  // The quick-exit request is raised before the Enter on the refused value, so the window closes
  // without the refusal box and ZIP keeps its previous "zip -j -q !".
  Then([] { ui::QuickExitRequested = true; });
  keys.Key(key::kEnter);
  // The outer wait receives Esc rather than the 'x' that Finish would queue.
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), key::kEsc);
  EXPECT_FALSE(Shows("An ! is required"));
  EXPECT_EQ(ui::TheSettings.ZIP, "zip -j -q !");
}

TEST_F(ConfigWindowTest, QuickExitClosesWithoutAQuestion) {
  keys.Keys({kAltC, 'T', ' '});
  Then([] { ui::QuickExitRequested = true; });
  keys.Key(key::kDown);  // read by the toggle, which then sees only Esc
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), key::kEsc);
  EXPECT_FALSE(Shows(kDiscardQuestion));
  // The toggle made before the quick exit is dropped without asking, so SCROLLBARS stays true.
  EXPECT_TRUE(ui::TheSettings.SCROLLBARS);
}

using ColourPickerTest = ui::DialogTest;

// Each case starts the picker on a value and checks the result. In these cases the low nibble is
// the foreground (0 to 15), bits 4 to 6 the background (0 to 7) and bit 7 the blink bit; for
// example, Left on 0x9E gives 0x1D, moving the foreground from E to D and clearing blink.
TEST_F(ColourPickerTest, KeysWrapAndHandleTheBlinkBit) {
  struct Case {
    const char* what;
    uint8_t start;
    std::vector<KeyCode> keys;
    uint8_t result;
  };
  const Case cases[] = {
      {"Right on foreground 15 wraps to 0", 0x1F, {key::kRight, key::kEnter}, 0x10},
      {"Left on foreground 0 wraps to 15", 0x40, {key::kLeft, key::kEnter}, 0x4F},
      {"Down on background 7 wraps to 0", 0x7E, {key::kDown, ' '}, 0x0E},
      {"Up on background 0 wraps to 7", 0x0E, {key::kUp, '+'}, 0x7E},
      {"Home and PgUp clear blink", 0x9E, {key::kHome, key::kPgUp, key::kEnter}, 0x00},
      {"End and PgDn keep blink", 0x9E, {key::kEnd, key::kPgDn, key::kEnter}, 0xFF},
      {"Left clears blink", 0x9E, {key::kLeft, key::kEnter}, 0x1D},
      {"Esc gives the start value back", 0x9E, {key::kLeft, key::kDown, key::kEsc}, 0x9E},
  };
  for (const Case& c : cases) {
    uint8_t value = c.start;
    int changes = 0;
    for (KeyCode k : c.keys) keys.Key(k);
    // The picker returns true when the last key accepts and false on Esc; the change callback has
    // run at least once, including in the Esc case, where moves came first.
    EXPECT_EQ(ColourPicker(value, [&] { ++changes; }), c.keys.back() != key::kEsc) << c.what;
    // On Esc the value is put back to its start, 0x9E, despite the moves before it.
    EXPECT_EQ(value, c.result) << c.what;
    EXPECT_GT(changes, 0) << c.what;
  }
}

TEST_F(ColourPickerTest, ClickSelectsACellAndAgainAccepts) {
  uint8_t value = 0x1E;
  // Both clicks land on row 4, column 2 of the grid, attribute 0x42: the first selects the cell
  // and the second, on the same cell, accepts it.
  keys.Click(MouseButton::Left, 9 + 4, 4 + 2).Click(MouseButton::Left, 9 + 4, 4 + 2);
  EXPECT_TRUE(ColourPicker(value, [] {}));
  EXPECT_EQ(value, 0x42);
  ui::WaitForMouseRelease();
}

}  // namespace
}  // namespace config
