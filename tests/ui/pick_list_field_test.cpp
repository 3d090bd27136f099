/*
 * Tests EditWithPickList, a text field edited in a PanelWindow form whose value can also come from
 * a PickListSource. FakePickList keeps its entries and a position in memory, records the field
 * text and title it was asked to pick with, and answers a pick with pickAnswer. The fixture opens
 * the form before each test; afterwards it closes the form and clears any macro expander the test
 * set.
 */
#include "ui/pick_list_field.h"

#include "dialog_test_support.h"
#include "ui/entry_field.h"
#include "ui/window.h"

namespace ui {
namespace {

namespace key = platform::key;

// A pick list in memory that answers a pick with a fixed entry.
class FakePickList : public PickListSource {
 public:
  explicit FakePickList(std::vector<std::string> entries) : entries_(std::move(entries)) {}
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Entry(int index) const override { return entries_[static_cast<size_t>(index)]; }
  int Position() const override { return position_; }
  void SetPosition(int index) override { position_ = index; }
  bool Pick(const std::string& fieldText, const PickListPlacement&, const std::string& title,
            std::string& chosen) override {
    lastFieldText = fieldText;
    lastTitle = title;
    // An empty pickAnswer makes the pick fail, leaving chosen untouched.
    if (pickAnswer.empty()) return false;
    chosen = pickAnswer;
    return true;
  }

  std::string pickAnswer;
  std::string lastFieldText;
  std::string lastTitle;

 private:
  std::vector<std::string> entries_;
  int position_ = 0;
};

class PickListFieldTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(form.Open(5, 10, 6, 60, 0x1E, kDoubleFrame, 0x1F, "", 0x1F, 0, 0, 0));
  }
  void TearDown() override {
    form.Close();
    SetPickListMacroExpander(nullptr);
    DialogTest::TearDown();
  }
  platform::KeyCode Edit(std::string& text, int flags, FakePickList& list) {
    // Every test edits the same field under the title " To ", which lastTitle shows reaching Pick.
    return EditWithPickList(form, 1, 1, text, 20, flags, 24, list, {5, 10, 10, 40}, " To ");
  }
  PanelWindow form;
};

TEST_F(PickListFieldTest, SpaceCyclesSkippingTheEntryTheFieldHolds) {
  FakePickList list({"ALL", "SYSOP", "BOB"});
  std::string text = "ALL";
  // ALL is at position 0 and already in the field, so the first Space skips to SYSOP; two more
  // give BOB and then ALL again, and the list's position ends on 0.
  keys.Key(' ').Then([&] { EXPECT_EQ(text, "SYSOP"); }).Keys({' ', ' '});
  keys.Then([&] { EXPECT_EQ(text, "ALL"); }).Key(key::kEnter);
  EXPECT_EQ(Edit(text, kReplace, list), key::kEnter);
  EXPECT_EQ(list.Position(), 0);
}

TEST_F(PickListFieldTest, SpaceAfterTypingAndWithAnEmptyListIsTyped) {
  FakePickList empty({});
  std::string text = "old";
  keys.Keys({' ', 'a', key::kEnter});
  Edit(text, kReplace, empty);
  // With an empty list Space is typed like any key, and under kReplace the first key replaces the
  // old text, giving " a".
  EXPECT_EQ(text, " a");
  FakePickList list({"ALL"});
  keys.Keys({'a', ' ', 'b', key::kEnter});
  Edit(text, kReplace, list);
  // Once a letter has been typed, Space is typed too, giving "a b".
  EXPECT_EQ(text, "a b");
}

TEST_F(PickListFieldTest, F2TakesThePickedEntryExpandedAndCutAndTheNextKeyReplacesIt) {
  SetPickListMacroExpander([](const std::string& text) { return text == "@SYSOP@" ? "JOHN DOE" : text; });
  FakePickList list({});
  list.pickAnswer = "@SYSOP@";
  std::string text = "bo";
  // F2 calls Pick with the field's text "bo"; the answer is expanded to JOHN DOE, and the next key
  // replaces the whole picked text even without kReplace.
  keys.Key(key::F(2)).Then([&] { EXPECT_EQ(text, "JOHN DOE"); }).Keys({'X', key::kEnter});
  EXPECT_EQ(Edit(text, 0, list), key::kEnter);
  EXPECT_EQ(text, "X");
  EXPECT_EQ(list.lastFieldText, "bo");
  EXPECT_EQ(list.lastTitle, " To ");
  keys.Keys({key::F(2), key::kEsc});
  Edit(text, kPickAsStored, list);
  // kPickAsStored keeps the picked answer unexpanded, and it stays in the text after Esc.
  EXPECT_EQ(text, "@SYSOP@");  // taken as stored
}

}  // namespace
}  // namespace ui
