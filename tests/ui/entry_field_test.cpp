/*
 * Tests EditString, EditNumber and EditYesNo on a framed form window, with the field at form row
 * 1, column 2 (row 2, column 3 for yes/no). Keys come from the scripted keyboard, and Then
 * callbacks inspect the screen while the editor waits for its next key. The flags change how the
 * first typed key, letter case, blanks and a leading space are handled. Each call returns the key
 * that ended the edit and writes the edited text or value back.
 */
#include "ui/entry_field.h"

#include "dialog_test_support.h"
#include "platform/cp437.h"
#include "ui/window.h"

namespace ui {
namespace {

namespace key = platform::key;
using platform::MouseButton;

class EntryFieldTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(form.Open(5, 10, 6, 40, 0x1E, kDoubleFrame, 0x1F, " Form ", 0x1F, 0, 0, 0));
  }
  void TearDown() override {
    form.Close();
    DialogTest::TearDown();
  }
  // Text of the field's cells on the form (row 1, column 2).
  std::string FieldText(int width) const {
    std::string text;
    // Cells hold glyphs, so each is turned back into its code page 437 byte to compare with plain
    // text.
    for (int c = 0; c < width; ++c) text.push_back(static_cast<char>(platform::Cp437FromGlyph(form.CellAt(1, 2 + c).ch)));
    return text;
  }

  PanelWindow form;
};

TEST_F(EntryFieldTest, ReplaceFlagClearsOnTypingButNotAfterMovingFirst) {
  struct Case {
    const char* what;
    std::vector<platform::KeyCode> keys;
    std::string result;
  };
  const Case cases[] = {
      {"typing replaces", {'x', key::kEnter}, "x"},
      {"moving first keeps the text", {key::kEnd, 'x', key::kEnter}, "hellox"},
      {"overwrite at the start after Home", {key::kRight, 'J', key::kEnter}, "hJllo"},
      {"backspace then type", {key::kEnd, key::kBackspace, '!', key::kEnter}, "hell!"},
      {"delete at the cursor", {key::kDel, key::kEnter}, "ello"},
  };
  for (const Case& c : cases) {
    // The surrounding blanks are trimmed before editing and the cursor starts on the first letter;
    // with kReplace the first typed character replaces the whole text, while a movement or editing
    // key first cancels that, so later typing edits in place.
    std::string text = "  hello ";
    for (auto k : c.keys) keys.Key(k);
    EXPECT_EQ(EditString(form, 1, 2, text, 10, kReplace, 0), key::kEnter) << c.what;
    EXPECT_EQ(text, c.result) << c.what;
  }
}

TEST_F(EntryFieldTest, InsertModeStopsAtMaxLenWithTheCursorOnTheLastPosition) {
  std::string text = "abcd";
  // Trace: Ins switches to insert, x fills the fifth and last place, y is refused; Home then Del
  // removes a to leave bcdx, and z, still inserted, gives zbcdx.
  keys.Keys({key::kIns, 'x', 'y'})
      .Then([&] {
        EXPECT_EQ(FieldText(5), "abcdx");
        EXPECT_EQ(screen.CursorCol(), form.Col() + 2 + 4);  // position 5
      })
      .Keys({key::kHome, key::kDel, 'z', key::kEsc});
  EXPECT_EQ(EditString(form, 1, 2, text, 5, 0, 0), key::kEsc);
  EXPECT_EQ(text, "zbcdx");
}

// A full field refuses what is typed past its end instead of overwriting its last
// character; Backspace and Left then come back onto that character.
TEST_F(EntryFieldTest, AFullFieldRefusesMoreInsteadOfOverwritingItsLastCharacter) {
  struct Case {
    const char* typed;
    std::vector<platform::KeyCode> then;
    std::string result;
  };
  const Case cases[] = {
      {"Tuesday", {}, "Tuesd"},
      {"Tuesday", {key::kBackspace, 'y'}, "Tuesy"},
      {"Tuesd", {key::kLeft, 'y'}, "Tuesy"},
      {"Tuesd", {key::kHome, 'M'}, "Muesd"},
  };
  for (const Case& c : cases) {
    std::string text;
    // In the default overwrite mode a five-place field takes Tues and d and then stops on the
    // fifth place, so the rest of Tuesday is refused; Backspace or Left then return onto that d.
    keys.Type(c.typed);
    for (auto k : c.then) keys.Key(k);
    keys.Key(key::kEnter);
    EXPECT_EQ(EditString(form, 1, 2, text, 5, 0, 0), key::kEnter) << c.typed;
    EXPECT_EQ(text, c.result) << c.typed;
  }
}

TEST_F(EntryFieldTest, UpperCaseKeepBlanksAndCutting) {
  std::string text = " mixed Case text ";
  keys.Keys({'q', key::kWaitKeyTab});
  // kKeepBlanks keeps the leading blank that would otherwise be trimmed, and kUpperCase raises the
  // typed q as well as the old text.
  EXPECT_EQ(EditString(form, 1, 2, text, 8, kUpperCase | kKeepBlanks, 0), key::kWaitKeyTab);
  // Cut to " MIXED C"; the cursor stops on position 8, where the typed q overwrites.
  EXPECT_EQ(text, " MIXED Q");
}

TEST_F(EntryFieldTest, ClickOnTheFieldIsF2AndElsewhereIsReturned) {
  std::string text = "name";
  // A click inside the field returns F2; a click on another row of the form ends the edit with the
  // mouse key instead.
  keys.Click(MouseButton::Left, form.Row() + 1, form.Col() + 4);
  EXPECT_EQ(EditString(form, 1, 2, text, 10, 0, 0), key::F(2));
  keys.Click(MouseButton::Left, form.Row() + 3, form.Col() + 4);
  EXPECT_EQ(EditString(form, 1, 2, text, 10, 0, 0), key::kMouseLeft);
  WaitForMouseRelease();
}

TEST_F(EntryFieldTest, ReturnSpaceFlagHandsBackASpaceOnlyAsFirstKey) {
  std::string text = "old";
  keys.Key(' ');
  // A space as the very first key is handed back at once and leaves the text untouched; later
  // spaces are typed normally.
  EXPECT_EQ(EditString(form, 1, 2, text, 10, kReplace | kReturnSpace, 0), ' ');
  EXPECT_EQ(text, "old");
  keys.Keys({'a', ' ', 'b', key::kEnter});
  EXPECT_EQ(EditString(form, 1, 2, text, 10, kReplace | kReturnSpace, 0), key::kEnter);
  EXPECT_EQ(text, "a b");
}

TEST_F(EntryFieldTest, EditNumberRefusesOutOfRangeAndNonNumbers) {
  uint16_t value = 7;
  // Each refused entry shows the message, which a key closes; the field is edited again.
  for (const char* bad : {"0", "100"}) {
    // 0 and 100 fall outside 1..99, so each Enter shows the message, the next Enter closes it and
    // the same field is edited again; all these keys feed the one EditNumber call below.
    keys.Type(bad).Key(key::kEnter).Then([&] {
      EXPECT_NE(screen.Find("Invalid number or number out of range").first, -1) << bad;
    }).Key(key::kEnter);
  }
  // Of 4x-2 only the digits 4 and 2 reach the field, giving 42, which is inside the range.
  keys.Type("4x-2").Key(key::kEnter);  // letters and signs are refused as they are typed
  EXPECT_EQ(EditNumber(form, 1, 2, value, 1, 99, 5, 0), key::kEnter);
  EXPECT_EQ(value, 42);
}

TEST_F(EntryFieldTest, EditNumberStoresTheTextEvenOnEsc) {
  uint16_t value = 7;
  keys.Type("100").Key(key::kEsc);
  // Esc ends the edit without the range check, yet the typed 100 is still stored and no message
  // appears.
  EXPECT_EQ(EditNumber(form, 1, 2, value, 1, 99, 5, 0), key::kEsc);
  EXPECT_EQ(value, 100);
  EXPECT_EQ(screen.Find("Invalid number").first, -1);
}

TEST_F(EntryFieldTest, EditYesNoKeys) {
  struct Case {
    platform::KeyCode key;
    bool before;
    bool after;
  };
  // Y and N set the flag in either case, space toggles it, and any other key such as Down ends the
  // edit with the flag unchanged; each key is returned, and the cell shows Y or N to match.
  for (const Case& c : {Case{'y', false, true}, Case{'N', true, false}, Case{' ', true, false},
                        Case{key::kDown, true, true}}) {
    bool flag = c.before;
    keys.Key(c.key);
    EXPECT_EQ(EditYesNo(form, 2, 3, flag, 0), c.key);
    EXPECT_EQ(flag, c.after) << c.key;
    EXPECT_EQ(form.CellAt(2, 3).ch, c.after ? 'Y' : 'N');
  }
}

TEST_F(EntryFieldTest, EditYesNoF2OpensTheToggleMenu) {
  bool flag = true;
  keys.Key(key::F(2))
      .Then([&] {
        auto [row, col] = Where(" Toggle ");
        // The field is at form row 2, so the menu title sits two rows above it and the second
        // item, No, one row below it.
        EXPECT_EQ(row, form.Row() + 2 - 1 - 1);        // menu interior one row above the field
        EXPECT_EQ(screen.Find(" No ").first, form.Row() + 2 + 1);
        (void)col;
      })
      .Keys({key::kDown, key::kEnter});
  // Down then Enter chooses No from the menu, which clears the flag; F2 is still the key returned.
  EXPECT_EQ(EditYesNo(form, 2, 3, flag, 0), key::F(2));
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace ui
