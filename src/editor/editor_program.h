// The editor program: start-up, the two edit windows, the main key loop and leaving.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/edit_keys.h"
#include "editor/edit_window.h"
#include "editor/reply_header.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/stop_signals.h"
#include "ui/window.h"

namespace editor {

inline constexpr const char* kSaveQuestion = "File changed. Save (Y/n)?";
inline constexpr const char* kOverwriteQuestion = " exists. Replace it (y/N)?";
inline constexpr const char* kPartlyLoadedQuestion = " was loaded in part. Save under another name (Y/n)?";
inline constexpr const char* kSameFileRefused = "That is the file loaded in part; choose another name";

// Runs the editor on the screen and keyboard: files are the command line's file names
// (at most two are used); shell runs the command interpreter (Alt-S). Returns the exit
// code: 0, or 1 when the screen is unusable (the reason is then in message).
int RunEditor(platform::Screen& screen, platform::Keyboard& keyboard,
              const std::vector<std::string>& files, const std::function<void()>& shell,
              std::string& message);

class EditorProgram : private EditDialogs {
 public:
  EditorProgram(platform::Keyboard& keyboard, std::function<void()> shell);
  EditorProgram(const EditorProgram&) = delete;
  EditorProgram& operator=(const EditorProgram&) = delete;

  // Start-up after the window manager runs: header, key line, windows, files.
  void Start(const std::vector<std::string>& files);
  // The main loop until the user leaves; closes the windows and clears the screen.
  void Run();

 private:
  void ShowMessage(const std::string& text) override;
  bool AskFileName(std::string& name) override;

  // Loads the files into the windows; returns the messages the user must see.
  std::vector<std::string> LoadCommandLineFiles(const std::vector<std::string>& files);
  void Activate(int index);
  void SetFrameStyle(int index, int style);
  void SplitOrJoin();
  void PlaceWindows();
  ui::Placement ViewPlace(int index) const;
  void DrawWindows();
  void RunShell();
  void RedrawAll();
  // Asks about changed windows; false when the user pressed Esc to go on editing.
  bool ConfirmLeaving();
  // Writes the window unless its text is unchanged and on disk; false when it was not
  // written (no name given, or the write failed, which is shown).
  bool SaveIfNeeded(int index);
  // Writes the window, asking for a name first when it has none, and for another name
  // when its file was loaded in part.
  bool SaveWindow(int index);
  bool AskSaveName(EditWindow& w, const std::string& refused = "");
  bool AskOtherName(EditWindow& w);
  void Finish();
  // The next key: one typed while a notice of the start was shown, else the keyboard's.
  platform::KeyCode NextKey();

  platform::Keyboard& keyboard_;
  std::deque<platform::KeyCode> typedAhead_;  // keys that closed a notice and belong to the text
  std::function<void()> shell_;
  ReplyHeader header_;
  EditorColours colours_;
  int headerRows_ = 0;
  std::vector<std::string> helpLines_;
  EditShared shared_;
  EditWindow windows_[2];
  ui::Window views_[2];
  int active_ = 0;
  bool split_ = false;
  struct BlockView {
    const EditWindow* owner = nullptr;
    int first = 0;
    int last = 0;
    bool operator==(const BlockView&) const = default;
  };
  BlockView drawnBlock_;  // the block as the windows show it
  std::unique_ptr<platform::StopStep> stopStep_;  // keeps the text when a signal ends the editor
};

}  // namespace editor
