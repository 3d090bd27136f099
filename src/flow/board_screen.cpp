#include "flow/board_screen.h"

#include <string_view>
#include <vector>

#include "platform/files.h"
#include "ui/ansi.h"
#include "ui/io_errors.h"
#include "ui/status_line.h"
#include "ui/text_lines.h"
#include "ui/wait_key.h"

namespace flow {

namespace {

namespace key = platform::key;

constexpr char kFormFeed = '\x0C';
// A welcome or goodbye screen is shown up to this size: far more than any board sends.
constexpr size_t kBoardScreenMax = size_t{1} << 20;
constexpr ui::Attr kPlainAttr = 0x07;
constexpr const char* kMorePrompt = "More [Y/n]:";
constexpr int kMoreCursorColumn = 12;
constexpr const char* kAnyKeyPrompt = "Press any key...";
constexpr int kAnyKeyCursorColumn = 16;

// Screen files come from the packet: only plain names inside the work directory.
bool IsBareName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool ReadScreenLines(const std::string& fileName, std::vector<std::string>& lines) {
  if (!IsBareName(fileName)) return false;
  std::string text;
  int code = platform::ReadWholeFile(fileName, text, true, kBoardScreenMax);
  ui::ClearIoErrors();
  if (code != platform::kIoOk) return false;
  ui::TextLines reader(text);
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return true;
}

// Shows prompt on the status line with the cursor after it and waits for a key; a mouse
// click counts once its button is released. The status line is cleared afterwards.
platform::KeyCode Prompt(const char* prompt, int cursorColumn) {
  ui::ShowStatusText(0, prompt);
  ui::ScreenWindow().ShowCursorAt(ui::ScreenRows() - 1, cursorColumn);
  platform::KeyCode answer = ui::WaitKey(nullptr, 0, 0);
  if (answer == key::kMouseLeft) ui::WaitForMouseRelease();
  ui::ShowStatusText(0, "");
  return answer;
}

class BoardPager {
 public:
  explicit BoardPager(ui::Window& window) : window_(window) {}

  bool Stopped() const { return stopped_; }

  void Start() {
    ui::AnsiReset();
    ui::CurrentTextAttr = kPlainAttr;
    window_.Clear(' ', kPlainAttr);
    window_.HideCursorAt(0, 0);
  }

  void ShowLine(std::string_view line, bool moreFollows) {
    if (!line.empty() && line.front() == ';') line.remove_prefix(1);
    for (;;) {
      size_t formFeed = line.find(kFormFeed);
      Feed(line.substr(0, formFeed));
      PollForStop();
      if (formFeed == std::string_view::npos || stopped_) break;
      // A page with text on it is shown in full before it is cleared.
      if (window_.CursorRow() != 0) Pause();
      if (stopped_) return;
      window_.Clear(' ', ui::CurrentTextAttr);
      window_.HideCursorAt(0, 0);
      lineCount_ = 0;
      line.remove_prefix(formFeed + 1);
    }
    if (stopped_) return;
    window_.PutChar('\r', ui::CurrentTextAttr, true);
    window_.PutChar('\n', ui::CurrentTextAttr, true);
    ui::FlushScreen();
    if (++lineCount_ >= window_.Height() - 1 && moreFollows) Pause();
  }

 private:
  void Feed(std::string_view text) {
    for (char ch : text) {
      if (!ui::AnsiWrite(ch, window_)) window_.PutChar(static_cast<uint8_t>(ch), ui::CurrentTextAttr, true);
    }
  }

  // A key typed while the text scrolls is taken; a space stops the paging.
  void PollForStop() {
    platform::Keyboard& keyboard = ui::TheKeyboard();
    if (!keyboard.Pending()) return;
    platform::InputEvent event = keyboard.Read(0);
    if (event.kind == platform::InputEvent::Kind::Key && event.key == ' ') stopped_ = true;
  }

  void Pause() {
    platform::KeyCode answer = Prompt(kMorePrompt, kMoreCursorColumn);
    if (answer == 'N' || answer == 'n' || answer == key::kEsc) stopped_ = true;
    lineCount_ = 0;
  }

  ui::Window& window_;
  int lineCount_ = 0;
  bool stopped_ = false;
};

}  // namespace

bool BoardWindow::Open(ui::Attr attr) {
  int rows = ui::ScreenRows() - 1;
  return backdrop.Open(0, 0, rows, ui::ScreenColumns(), attr, ui::kNoFrame, attr, "", attr) &&
         screen.Open(0, 0, rows, platform::kMinScreenColumns, attr, ui::kNoFrame, attr, "", attr);
}

void BoardWindow::Hide() {
  screen.Hide();
  backdrop.Hide();
}

void BoardWindow::Show() {
  backdrop.Show();
  screen.Show();
}

void ShowBoardScreen(ui::Window& window, const std::string& fileName, bool waitAtEnd) {
  std::vector<std::string> lines;
  if (!ReadScreenLines(fileName, lines)) return;
  BoardPager pager(window);
  pager.Start();
  for (size_t i = 0; i < lines.size() && !pager.Stopped(); ++i) {
    pager.ShowLine(lines[i], i + 1 < lines.size());
  }
  if (waitAtEnd && !pager.Stopped()) Prompt(kAnyKeyPrompt, kAnyKeyCursorColumn);
}

}  // namespace flow
