/*
 * Runs the framed window in which a pick list is browsed, edited and an entry chosen.
 * PickListEditor first refuses a list that is already open in another editor, using
 * listsBeingEdited, which EditingMark fills and empties around each Editor. Editor shows the list
 * through PickListItems in a ListWindow whose height follows the entry count, and it reopens the
 * window when that height must change. Run reads keys: choose keys store the position and end with
 * true, Esc ends with false, Alt keys add, edit, delete or search, and other keys move the
 * highlight or jump by hot key.
 */
#include "reading/pick_list_editor.h"

#include <algorithm>
#include <vector>

#include "reading/list_search.h"
#include "reading/list_window.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace key = platform::key;
using platform::KeyCode;

namespace {

constexpr int kEditorHelp = 42;
constexpr int kEditEntryHelp = 43;
constexpr const char* kEditorLabel = " Alt: Add Delete Edit Find ";
constexpr const char* kDeleteQuestion = "Are you sure you want to delete this entry?";
constexpr const char* kListFull = "This list is full: delete an entry to make room";

// The lists open in an editor now. Global keys (Alt-P, F2 in a field) can reach a list
// that an editor further down already shows; a second editor on it could delete the
// entries the first one still points at.
std::vector<const PickList*> listsBeingEdited;

class EditingMark {
 public:
  explicit EditingMark(const PickList& list) : list_(list) { listsBeingEdited.push_back(&list); }
  // Each list is registered at most once, because PickListEditor checks BeingEdited first.
  ~EditingMark() { std::erase(listsBeingEdited, &list_); }
  EditingMark(const EditingMark&) = delete;
  EditingMark& operator=(const EditingMark&) = delete;

 private:
  const PickList& list_;
};

bool BeingEdited(const PickList& list) {
  return std::find(listsBeingEdited.begin(), listsBeingEdited.end(), &list) !=
         listsBeingEdited.end();
}

// The pick list as the list window sees it: every entry selectable, its first character
// its hot key.
class PickListItems : public ListSource {
 public:
  explicit PickListItems(const PickList& list) : list_(list) {}
  int Count() const override { return list_.Count(); }
  bool Selectable(int) const override { return true; }
  bool SecondFlag(int) const override { return false; }
  char HotKey(int index) const override {
    const std::string text = list_.Entry(index);
    // Upper-casing the hot key lets a typed letter match an entry in either case. An empty entry
    // gives 0.
    return text.empty() ? 0 : ui::UpperChar(text[0]);
  }
  std::string Text(int index) const override { return list_.Entry(index); }
  bool Changed() const override { return changed_; }
  void ClearChanged() override { changed_ = false; }
  void MarkChanged() { changed_ = true; }

 private:
  const PickList& list_;
  bool changed_ = true;
};

bool IsMovementKey(KeyCode code) {
  return code == key::kUp || code == key::kLeft || code == key::kDown || code == key::kRight ||
         code == key::kPgUp || code == key::kPgDn || code == key::kHome || code == key::kEnd;
}

// Accepts printable ASCII except space and the choose keys.
bool IsJumpKey(KeyCode code) { return code > ' ' && code < 0x7F && !IsChooseKey(code); }

class Editor {
 public:
  Editor(const std::string& initialText, int row, int col, int height, int width,
         const std::string& title, PickList& list)
      : initialText_(initialText), row_(row), col_(col), height_(height), width_(width),
        title_(title), list_(list), items_(list), window_(items_) {}

  bool Run();

 private:
  // With height_ 15 the result is 3 for 3 entries, 15 for 40 entries, and 1 for an empty list,
  // leaving room for kNoElementsText.
  int WantedHeight() const { return std::max(1, std::min(height_, list_.Count())); }
  void Open(int highlighted);
  // Shows the list again after entries were added or removed, highlighting index.
  void Refresh(int highlighted);
  void Draw();
  // Edits the entry in place; false when the edit ended with Esc or gave an empty text.
  bool EditInPlace(std::string& text, int helpContext);
  void AddEntry();
  void EditEntry();
  void DeleteEntry();
  void Search(KeyCode code);

  std::string initialText_;
  int row_;
  int col_;
  int height_;
  int width_;
  std::string title_;
  PickList& list_;
  PickListItems items_;
  ListWindow window_;
};

void Editor::Open(int highlighted) {
  if (!window_.Open(row_, col_, WantedHeight(), width_, SettingsListColours(), ui::kDoubleFrame,
                    title_, highlighted)) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  window_.Panel().AddFrameLabel(kEditorLabel, ui::TheSettings.colours.HEADER,
                                ui::FrameLabel::kBottomCentre);
}

void Editor::Refresh(int highlighted) {
  if (window_.Height() != WantedHeight()) {
    // The exploding-window delay is set to 0 while the window is reopened at the new height, then
    // restored.
    const int explodeDelay = ui::ExplodeDelay;
    ui::ExplodeDelay = 0;
    window_.Close();
    Open(highlighted);
    ui::ExplodeDelay = explodeDelay;
    return;
  }
  // With the height unchanged, only the redraw flag and the highlight are updated.
  items_.MarkChanged();
  window_.SetHighlighted(highlighted);
}

void Editor::Draw() {
  window_.Draw();
  if (list_.Count() > 0) return;
  const int textLength = static_cast<int>(std::string(kNoElementsText).size());
  // Centres the text: a width of 57 and a length of 27 give column 15.
  window_.Panel().WriteText(0, std::max(0, (width_ - textLength) / 2), kNoElementsText,
                            ui::TheSettings.colours.WINDOW);
}

bool Editor::EditInPlace(std::string& text, int helpContext) {
  const int flags = list_.UpperCase() ? ui::kUpperCase : 0;
  ui::EntryField field;
  // The field lies on the highlighted row of the window.
  ui::StartEntryField(field, window_.Panel(), window_.Row(), 0, text, width_, flags, helpContext);
  KeyCode pressed = key::kNone;
  do {
    pressed = ui::EditEntryField(field);
    if (pressed == key::kF10) pressed = key::kEnter;
  } while (pressed != key::kEnter && pressed != key::kEsc);
  // Trim is used here only to reject a blank text. Callers trim the text again before storing it.
  return pressed == key::kEnter && !ui::Trim(text).empty();
}

void Editor::AddEntry() {
  // initialText_ is added only when the list does not already hold it. Otherwise the new entry
  // starts empty.
  const std::string added = list_.Contains(initialText_) ? std::string() : initialText_;
  if (!list_.Add(added, false)) {
    ui::ShowMessage(kListFull, "");
    return;
  }
  const int last = list_.Count() - 1;
  Refresh(last);
  Draw();
  std::string text = list_.Entry(last);
  if (EditInPlace(text, kEditorHelp)) {
    list_.Replace(last, ui::Trim(text));
    items_.MarkChanged();
  } else {
    // A cancelled or blank new entry is removed, and the highlight goes to the entry before it.
    list_.Delete(last);
    Refresh(std::max(0, last - 1));
  }
}

void Editor::EditEntry() {
  if (list_.Count() == 0) return;
  const int index = window_.Highlighted();
  std::string text = list_.Entry(index);
  if (EditInPlace(text, kEditEntryHelp)) list_.Replace(index, ui::Trim(text));
  // The flag is set either way, so that a cancelled edit shows the stored text again.
  items_.MarkChanged();
}

void Editor::DeleteEntry() {
  if (list_.Count() == 0) return;
  if (!ui::AskYesNo(kDeleteQuestion, "")) return;
  const int index = window_.Highlighted();
  list_.Delete(index);
  // Deleting index 4 of 5 leaves 4 entries, so min(4, 3) highlights index 3.
  Refresh(std::min(index, std::max(0, list_.Count() - 1)));
}

void Editor::Search(KeyCode code) {
  int found = -1;
  // list_.FindText keeps the search text of this list between searches. found stays -1 when
  // nothing matches.
  HandleSearchKey(code, items_, window_.Highlighted(), window_.Panel(), list_.FindText, found);
  if (found >= 0) window_.SetHighlighted(found);
}

bool Editor::Run() {
  int position = list_.Position();
  // A stored position past the end only moves the first highlight; the list's own position is not
  // changed.
  if (position >= list_.Count()) position = std::max(0, list_.Count() - 1);
  Open(position);
  for (;;) {
    Draw();
    KeyCode code = ui::WaitKey(&window_.Panel(), ui::kShowMouse, kEditorHelp);
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) break;
    bool chosen = IsChooseKey(code);
    if (code == key::kMouseLeft) {
      // A left click that does not choose an item has already been handled by the window.
      chosen = window_.HandleKey(code, true) == ListAction::kChosen;
      if (!chosen) continue;
    }
    if (chosen) {
      // Choosing in an empty list is ignored.
      if (list_.Count() == 0) continue;
      // The position must be set before returning, because Pick and other callers read it
      // afterwards.
      list_.SetPosition(window_.Highlighted());
      window_.Close();
      return true;
    }
    if (code == key::AltLetter('A')) {
      AddEntry();
    } else if (code == key::AltLetter('E')) {
      EditEntry();
    } else if (code == key::AltLetter('D')) {
      DeleteEntry();
    } else if (code == key::AltLetter('F') || code == key::AltLetter('N')) {
      Search(code);
    } else if (IsMovementKey(code)) {
      window_.HandleKey(code, true);
    } else if (IsJumpKey(code) && list_.Count() > 0) {
      window_.HotKeyJump(static_cast<char>(code));
    }
  }
  window_.Close();
  return false;
}

}  // namespace

bool PickListEditor(const std::string& initialText, int row, int col, int height, int width,
                    const std::string& title, PickList& list) {
  // A second editor on the same list could delete entries that the first editor still points at.
  if (BeingEdited(list)) {
    ui::ShowMessage(kListAlreadyOpen, "");
    return false;
  }
  const EditingMark mark(list);
  Editor editor(initialText, row, col, height, width, title, list);
  return editor.Run();
}

}  // namespace reading
