/*
 * Builds and shows the box that asks what to do when a device or file operation fails, and
 * installs it as the platform's handler. AskCriticalError shows the text from
 * CriticalErrorMessage, with the answers beneath and their first letters highlighted. It then
 * reads raw keyboard events directly until one is R, F or T.
 */
#include "ui/critical_error.h"

#include "platform/file_name_text.h"
#include "ui/fatal_error.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace {

constexpr const char* kChoices = "Retry  Fail  Terminate";
constexpr int kChoicesWidth = 22;
// Offsets of R, F and T within kChoices, the letters highlighted as keys.
constexpr int kInitialOffsets[3] = {0, 7, 13};
// Device names are padded to this width.
constexpr size_t kDeviceNameWidth = 8;
constexpr size_t kShownPathLength = 40;  // keeps the box on the screen

// The answer to a raw key, or -1 when the key is none of R, F and T.
int ActionOfKey(const platform::InputEvent& event) {
  // Events that are not keys, and key codes above one byte, answer nothing.
  if (event.kind != platform::InputEvent::Kind::Key || event.key > 0xFF) return -1;
  switch (UpperChar(static_cast<char>(event.key))) {
    case 'R': return static_cast<int>(platform::CriticalAction::kRetry);
    case 'F': return static_cast<int>(platform::CriticalAction::kFail);
    case 'T': return static_cast<int>(platform::CriticalAction::kTerminate);
    default: return -1;
  }
}

}  // namespace

std::string CriticalErrorMessage(const platform::CriticalError& error) {
  // Reading device "A" gives "Critical error reading device A" padded to eight characters of name.
  std::string text = std::string("Critical error ") + (error.writing ? "writ" : "read") + "ing ";
  if (error.isDevice) {
    text += "device " + PadRight(error.name, kDeviceNameWidth);
  } else {
    text += "file " + ShortenMiddle(platform::ShownFileName(error.name), kShownPathLength);
  }
  text += "~";
  // A code of -1 adds no error text after the tilde.
  if (error.code != -1) text += "(" + IoErrorText(error.code) + ")";
  return text;
}

platform::CriticalAction AskCriticalError(const platform::CriticalError& error) {
  // With no bound keyboard or no running window manager nobody can be asked, so the answer is
  // Fail.
  if (!KeyboardBound() || !WindowManagerRunning()) return platform::CriticalAction::kFail;
  const ColourSet& colours = TheSettings.colours;
  PanelWindow box;
  OpenMessageBox(box, CriticalErrorMessage(error), " Critical Error ", colours.MESSAGE);
  // The answers go on the box's second-last row, centred.
  int row = box.Height() - 2;
  int col = (box.Width() - kChoicesWidth) / 2;
  box.WriteText(row, col, kChoices, colours.MESSAGE);
  for (int offset : kInitialOffsets) {
    box.PutCell(row, col + offset, static_cast<uint8_t>(kChoices[offset]), colours.HIGHLIGHT);
  }
  box.HideCursorAt(0, 0);
  FlushScreen();
  // Read(-1) is called until a key gives an answer; all other events are discarded.
  int action = -1;
  while (action < 0) action = ActionOfKey(TheKeyboard().Read(-1));
  box.Close();
  auto answer = static_cast<platform::CriticalAction>(action);
  // Terminate ends the program here, so a caller only ever sees Retry or Fail.
  if (answer == platform::CriticalAction::kTerminate) ExitProgram(1);
  return answer;
}

void InstallCriticalErrorHandler() { platform::SetCriticalErrorHandler(AskCriticalError); }

}  // namespace ui
