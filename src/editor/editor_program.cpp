#include "editor/editor_program.h"

#include "editor/edit_draw.h"
#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/help_text.h"
#include "editor/read_file_prompt.h"
#include "editor/recovery.h"
#include "editor/text_file.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/plain_background.h"
#include "ui/text_utilities.h"

namespace editor {

namespace key = platform::key;

namespace {

constexpr int kEditColumn = 1;
constexpr int kEditWidth = 78;
constexpr ui::Attr kPlainAttr = 0x07;

bool SameFile(const std::string& a, const std::string& b) {
  std::string here;
  platform::GetCurrentDirectory(here);
  platform::TakeIoResult();
  return platform::FullPath(a, here) == platform::FullPath(b, here);
}

}  // namespace

int RunEditor(platform::Screen& screen, platform::Keyboard& keyboard,
              const std::vector<std::string>& files, const std::function<void()>& shell,
              std::string& message) {
  if (!ui::StartWindowManager(screen, message, &keyboard)) return ui::kStartFailureExitCode;
  keyboard.EnableMouse(false);
  EditorProgram program(keyboard, shell);
  program.Start(files);
  program.Run();
  return 0;
}

EditorProgram::EditorProgram(platform::Keyboard& keyboard, std::function<void()> shell)
    : keyboard_(keyboard), shell_(std::move(shell)), helpLines_(UnscrambleHelpLines()) {
  for (EditWindow& w : windows_) w.Shared = &shared_;
}

void EditorProgram::Start(const std::vector<std::string>& files) {
  FillScreen(colours_.MHeader);
  if (ReadReplyHeader(kHeaderFileName, header_, colours_)) {
    headerRows_ = kHeaderRows;
    FillScreen(colours_.MHeader);
    DrawHeaderRows(header_, colours_);
  }
  // The reply file is UTF-8 when the reader says the reply may hold any character; the
  // second window's file is taken alike, so lines move between the windows unchanged.
  for (EditWindow& w : windows_) w.Utf8 = header_.Utf8;
  ui::UsePlainBackground(colours_.Text);
  DrawKeyLine(colours_);
  for (int i = 0; i < 2; ++i) {
    const ui::Placement at = ViewPlace(i);
    views_[i].Open(at.row, at.col, at.height, at.width, colours_.Text, ui::kSingleFrame, colours_.Border, "",
                   colours_.Border);
    views_[i].FollowScreenSize([this, i] { return ViewPlace(i); });
  }
  // A resize keeps the 80 columns and takes the rows: header, windows and key line.
  ui::ScreenWindow().FollowScreenSize({}, [this] {
    FillScreen(colours_.MHeader);
    if (headerRows_ > 0) DrawHeaderRows(header_, colours_);
    DrawKeyLine(colours_);
    for (EditWindow& w : windows_) w.Redraw = true;
    DrawWindows();
  });
  const std::vector<std::string> messages = LoadCommandLineFiles(files);
  stopStep_ = std::make_unique<platform::StopStep>([this] { WriteRecoveryFiles({&windows_[0], &windows_[1]}); });
  Activate(0);
  DrawWindows();
  // A notice at start closes with any key, but only Esc and Enter are spent on it: the
  // user who starts typing at once gets the text typed.
  for (const std::string& message : messages) {
    const platform::KeyCode k = ShowMessageBox(message, colours_.Message, keyboard_);
    if (k != key::kEsc && k != key::kEnter) typedAhead_.push_back(k);
  }
}

platform::KeyCode EditorProgram::NextKey() {
  if (typedAhead_.empty()) return ReadKey(keyboard_);
  const platform::KeyCode k = typedAhead_.front();
  typedAhead_.pop_front();
  return k;
}

// Each name goes to the next window; a missing file stays as a new file of that name,
// and a following name replaces it in the same window. A file that is there but cannot
// be read, or is not a regular file, is refused: the window gets no name, so it is never
// written over. What the user must know is shown once the windows are up.
std::vector<std::string> EditorProgram::LoadCommandLineFiles(const std::vector<std::string>& files) {
  std::vector<std::string> messages;
  int next = 0;
  for (const std::string& name : files) {
    if (next > 1) break;
    EditWindow& w = windows_[next];
    const LoadResult result = LoadFile(w, name, 0);
    for (const std::string& message : {LoadMessage(name, result), RecoveryNotice(name)}) {
      if (!message.empty()) messages.push_back(message);
    }
    const bool refused =
        result.status == LoadStatus::kNotRegular || result.status == LoadStatus::kUnreadable;
    w.FileName = refused ? std::string() : name;
    w.PartlyLoaded = result.leftOut;
    if (result.status == LoadStatus::kLoaded) {
      w.LineEnd = result.lineEnd;
      w.Changed = false;
      ++next;
    }
  }
  return messages;
}

void EditorProgram::Activate(int index) {
  SetFrameStyle(active_, ui::kSingleFrame);
  StoreLine(windows_[active_]);
  active_ = index;
  views_[active_].BringToFront();
  SetFrameStyle(active_, ui::kDoubleFrame);
  windows_[active_].Redraw = true;
}

// Single line for a waiting window, double line for the one in use.
void EditorProgram::SetFrameStyle(int index, int style) {
  views_[index].SetFrame(style, colours_.Border, "", colours_.Border);
}

void EditorProgram::SplitOrJoin() {
  split_ = !split_;
  PlaceWindows();
  for (EditWindow& w : windows_) w.Redraw = true;
}

void EditorProgram::PlaceWindows() {
  for (int i = 0; i < 2; ++i) {
    const ui::Placement at = ViewPlace(i);
    views_[i].MoveResize(at.row, at.col, at.height, at.width);
  }
}

// Split, the first window takes the upper half and the second the lower; else both take
// the whole room between the header and the key line.
ui::Placement EditorProgram::ViewPlace(int index) const {
  const int rows = ui::ScreenRows();
  const int h = headerRows_;
  if (!split_) return {h + 1, kEditColumn, rows - 3 - h, kEditWidth};
  const int m = (rows - 2 + h) / 2;
  return index == 0 ? ui::Placement{h + 1, kEditColumn, m - h - 2, kEditWidth}
                    : ui::Placement{m + 1, kEditColumn, rows - 3 - m, kEditWidth};
}

// The inactive window first, so the active one places the cursor. A block that changed
// (marked, unmarked or taken to the other window) is redrawn in both.
void EditorProgram::DrawWindows() {
  const BlockView block{shared_.BlockOwner, shared_.BlockFirst, shared_.BlockLast};
  if (block != drawnBlock_) {
    for (EditWindow& w : windows_) w.Redraw = true;
    drawnBlock_ = block;
  }
  const int other = 1 - active_;
  if (windows_[other].Redraw) {
    DrawEditWindow(windows_[other], views_[other], colours_.Text, colours_.Highlight);
  }
  DrawEditWindow(windows_[active_], views_[active_], colours_.Text, colours_.Highlight);
}

void EditorProgram::RedrawAll() {
  for (EditWindow& w : windows_) w.Redraw = true;
  ui::RedrawScreen();
}

void EditorProgram::RunShell() {
  StoreLine(windows_[active_]);
  if (shell_) shell_();
  RedrawAll();
}

void EditorProgram::Run() {
  for (;;) {
    DrawWindows();
    const platform::KeyCode k = NextKey();
    switch (k) {
      case key::kEsc: case keys::kAltX:
        StoreLine(windows_[active_]);
        if (ConfirmLeaving()) return Finish();
        break;
      case key::kF10:
        // A text that could not be written stays in the window.
        if (SaveIfNeeded(active_) && ConfirmLeaving()) return Finish();
        break;
      case keys::kAltN: Activate(1 - active_); break;
      case keys::kAlt1: Activate(0); break;
      case keys::kAlt2: Activate(1); break;
      case key::F(2): SplitOrJoin(); break;
      case keys::kAltS: RunShell(); break;
      case key::kF1: case keys::kAltH: ShowHelpWindow(helpLines_, colours_.Help, keyboard_); break;
      default: HandleEditKey(windows_[active_], k, *this);
    }
    shared_.LastKey = k;  // any key in between breaks a run of Home or End presses
  }
}

bool EditorProgram::ConfirmLeaving() {
  const int wasActive = active_;
  for (int i = 0; i < 2; ++i) SetFrameStyle(i, ui::kSingleFrame);
  for (int i = 0; i < 2; ++i) {
    if (!windows_[i].Changed) continue;
    views_[i].BringToFront();
    SetFrameStyle(i, ui::kDoubleFrame);
    DrawEditWindow(windows_[i], views_[i], colours_.Text, colours_.Highlight);
    const platform::KeyCode answer = ShowMessageBox(kSaveQuestion, colours_.Message, keyboard_);
    SetFrameStyle(i, ui::kSingleFrame);
    const bool save = answer != 'N' && answer != 'n';
    if (answer == key::kEsc || (save && !SaveWindow(i))) {
      active_ = i;  // Activate() works from the window now in front
      Activate(answer == key::kEsc ? wasActive : i);
      return false;
    }
  }
  return true;
}

bool EditorProgram::SaveIfNeeded(int index) {
  StoreLine(windows_[index]);
  return !NeedsWriting(windows_[index]) || SaveWindow(index);
}

bool EditorProgram::SaveWindow(int index) {
  EditWindow& w = windows_[index];
  if (w.PartlyLoaded && !AskOtherName(w)) return false;
  if (w.FileName.empty() && !AskSaveName(w)) return false;
  const int code = SaveFile(w);
  if (code != 0) ShowMessage(SaveFailureMessage(w.FileName, code));
  return code == 0;
}

// Writing what was loaded of a file over that file would cut it, so its text can only be
// saved under another name, which the window edits from then on.
bool EditorProgram::AskOtherName(EditWindow& w) {
  const platform::KeyCode answer = ShowMessageBox(
      platform::ShownFileName(w.FileName) + kPartlyLoadedQuestion, colours_.Message, keyboard_);
  if (answer == 'N' || answer == 'n' || answer == key::kEsc || !AskSaveName(w, w.FileName)) {
    return false;
  }
  w.PartlyLoaded = false;
  return true;
}

// A name typed for a text that has none, or that must not be written to refused; an
// existing file is only replaced when the user says so.
bool EditorProgram::AskSaveName(EditWindow& w, const std::string& refused) {
  std::string name;
  if (!AskFileNameInWindow(keyboard_, colours_.Message, kSaveAsTitle, name) ||
      ui::Trim(name).empty()) {
    return false;
  }
  if (!refused.empty() && SameFile(name, refused)) {
    ShowMessage(kSameFileRefused);
    return false;
  }
  if (platform::PathExists(name)) {
    const platform::KeyCode answer =
        ShowMessageBox(platform::ShownFileName(name) + kOverwriteQuestion, colours_.Message, keyboard_);
    if (answer != 'Y' && answer != 'y') return false;
  }
  w.FileName = name;
  return true;
}

void EditorProgram::Finish() {
  ui::ScreenWindow().FollowScreenSize({}, {});  // the program's drawing ends here
  for (ui::Window& view : views_) view.Close();
  FillScreen(kPlainAttr);
  ui::ScreenWindow().ShowCursorAt(0, 0);
  ui::FlushScreen();
}

void EditorProgram::ShowMessage(const std::string& text) {
  ShowMessageBox(text, colours_.Message, keyboard_);
}

bool EditorProgram::AskFileName(std::string& name) {
  return AskFileNameInWindow(keyboard_, colours_.Message, kReadFileTitle, name);
}

}  // namespace editor
