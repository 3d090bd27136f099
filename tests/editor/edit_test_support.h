// An edit window over a given text, driven by keys, for the editor's tests.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "editor/edit_keys.h"
#include "editor/edit_window.h"

namespace editor_test {

// Keeps each message in the order shown. AskFileName hands back the preset fileName and answer.
class RecordingDialogs : public editor::EditDialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskFileName(std::string& name) override {
    name = fileName;
    return answer;
  }
  std::vector<std::string> messages;
  std::string fileName;
  bool answer = true;
};

struct EditFixture {
  // Shared must point at the fixture's own EditShared before LoadLine runs. LoadLine comes after
  // all the lines are in place.
  explicit EditFixture(std::vector<std::string> lines = {}, int height = 20) {
    window.Shared = &shared;
    window.Height = height;
    for (const std::string& line : lines) window.Lines.push_back(Text(line));
    editor::LoadLine(window);
  }
  // A copy would keep window.Shared pointing at the source fixture's shared.
  EditFixture(const EditFixture&) = delete;

  void Press(std::initializer_list<platform::KeyCode> keys) {
    for (platform::KeyCode k : keys) editor::HandleEditKey(window, k, dialogs);
  }
  void Type(const std::string& text) {
    // Going through unsigned char keeps bytes above 0x7F positive as key codes.
    for (unsigned char c : text) editor::HandleEditKey(window, c, dialogs);
  }
  // GoToLine picks the line first. The column is set directly, and KeepCursorVisible then adjusts
  // the view to it.
  void PutCursor(int line, int column) {
    editor::GoToLine(window, line);
    window.CurColumn = column;
    editor::KeepCursorVisible(window);
  }
  // The text with the cursor line stored, as CP437 (or UTF-8 in a UTF-8 window) lines.
  std::vector<std::string> Text() {
    editor::StoreLine(window);
    return Bytes(window.Lines);
  }
  std::vector<std::string> Bytes(const std::vector<editor::EditText>& lines) const {
    std::vector<std::string> bytes;
    for (const editor::EditText& line : lines) bytes.push_back(Bytes(line));
    return bytes;
  }
  // Converts with the window's Utf8 flag, so the test bytes follow the same encoding as the
  // window.
  std::string Bytes(const editor::EditText& line) const { return editor::BytesFromText(line, window.Utf8); }
  editor::EditText Text(const std::string& bytes) const { return editor::TextFromBytes(bytes, window.Utf8); }

  editor::EditShared shared;
  editor::EditWindow window;
  RecordingDialogs dialogs;
};

// Lines "L0", "L1", ... "L<count-1>".
inline std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

}  // namespace editor_test
