/*
 * Shows three grey, single-framed panels for global keys: the about box, the blank box and the
 * look under the current windows. Each panel lives only inside its function: it is opened through
 * OpenOrDie, written, its cursor hidden, a key awaited with WaitKey and then closed; a panel that
 * cannot be opened ends the program through FatalError. LookUnder hides up to two windows in an
 * order worked out from the window chain and shows them again after any key or mouse press.
 * VersionLine turns the compiler's build date and time into the short form shown on the about box.
 */
#include "ui/global_windows.h"

#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/version.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace ui {

namespace {

// One attribute paints the frame, the text and the label of every panel here.
constexpr Attr kGreyWindowAttr = 0x70;
constexpr int kAboutWidth = 78;
// Text is centred over 77 columns starting at column 1, one less than the panel width given to
// Open.
constexpr int kAboutTextWidth = 77;
constexpr const char* kAboutLines[2] = {
    "ORVO - the offline QWK mail reader, with ORVE, its reply editor",
    "Read your board's mail at leisure; your replies go back in one packet."};

void OpenOrDie(PanelWindow& panel, int row, int col, int height, int width) {
  if (!panel.Open(row, col, height, width, kGreyWindowAttr, kSingleFrame, kGreyWindowAttr, "",
                  kGreyWindowAttr, 0, 0, 0)) {
    FatalError(kNoWindowMemory);
  }
}

void WriteCentred(Window& window, int row, const std::string& text) {
  // For a 61-character text the column is 1 + 16/2 = 9. A text longer than 77 gives a column of 0
  // or less, which is clamped to 0: a 81-character text gives 1 + (-4)/2 = -1.
  int col = 1 + (kAboutTextWidth - static_cast<int>(text.size())) / 2;
  window.WriteText(row, col < 0 ? 0 : col, text, kGreyWindowAttr);
}

// True when upper turns up while walking the Next() chain from just past lower, that is, when
// upper comes later in the chain; a null lower gives false.
bool IsAbove(const Window* upper, const Window* lower) {
  for (const Window* w = lower ? lower->Next() : nullptr; w != nullptr; w = w->Next()) {
    if (w == upper) return true;
  }
  return false;
}

// The screen window and closed or already hidden windows are left out, so LookUnder later shows
// again only what it hid itself.
bool CanHide(const Window* window) {
  return window != nullptr && window != &ScreenWindow() && window->IsOpen() && !window->IsHidden();
}

// Flushes first so the hidden windows vanish from the terminal before the wait, and returns at
// once when no keyboard is bound. A mouse press also waits for its release before returning; other
// events, such as a release or a move, are skipped.
void WaitAnyKeyOrButton() {
  FlushScreen();
  if (!KeyboardBound()) return;
  for (;;) {
    platform::InputEvent event = TheKeyboard().Read(-1);
    if (event.kind == platform::InputEvent::Kind::Key) return;
    if (event.kind == platform::InputEvent::Kind::Mouse && event.mouse.kind == platform::MouseEvent::Kind::Press) {
      WaitForMouseRelease();
      return;
    }
  }
}

}  // namespace

// __DATE__ gives "Mmm dd yyyy" with a one-digit day padded by a space, hence the fixed offsets 4
// and 7; an unrecognised month name leaves month at 1. Only the last two digits of the year are
// printed.
std::string VersionLine(const std::string& version, const std::string& buildDate,
                        const std::string& buildTime) {
  static const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 1;
  for (int m = 0; m < 12; ++m) {
    if (buildDate.compare(0, 3, kMonths[m]) == 0) month = m + 1;
  }
  int day = StrToInt(buildDate.substr(4, 2));
  int year = StrToInt(buildDate.substr(7, 4));
  int hour = StrToInt(buildTime.substr(0, 2));
  // Minutes are copied as text, so their leading zero stays.
  std::string minutes = buildTime.substr(3, 2);
  // Hour 0 gives 12 with "am", hour 12 gives 12 with "pm", and hour 14 gives 2 with "pm".
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return "This version (" + version + ") was compiled on " + IntToStrZero(year % 100, 2) + "-" +
         IntToStrZero(month, 2) + "-" + IntToStrZero(day, 2) + " at " + IntToStrZero(hour12, 2) + ":" +
         minutes + (hour < 12 ? "am" : "pm");
}

// Four rows high and 78 wide, six rows above the screen bottom; row 2 stays empty between the two
// title lines and the version line.
void ShowAboutWindow() {
  PanelWindow about;
  OpenOrDie(about, ScreenRows() - 6, 1, 4, kAboutWidth);
  WriteCentred(about, 0, kAboutLines[0]);
  WriteCentred(about, 1, kAboutLines[1]);
  WriteCentred(about, 3, VersionLine(kProgramVersion, __DATE__, __TIME__));
  about.HideCursorAt(0, 0);
  WaitKey(&about, kShowMouse, 0);
  about.Close();
}

void LookUnder(Window* window, Window* companion) {
  Window* lower = CanHide(window) ? window : nullptr;
  // A companion equal to window is dropped so that the same window is not hidden and shown twice.
  Window* upper = CanHide(companion) && companion != window ? companion : nullptr;
  // After the swap, upper is whichever window comes later in the Next() chain. Hiding upper before
  // lower and showing them back in the reverse order returns both to the order they had.
  if (lower != nullptr && upper != nullptr && IsAbove(lower, upper)) std::swap(lower, upper);
  if (upper != nullptr) upper->Hide();
  if (lower != nullptr) lower->Hide();
  WaitAnyKeyOrButton();
  if (lower != nullptr) lower->Show();
  if (upper != nullptr) upper->Show();
}

// Forty columns wide at column 20, from row 3 down to six rows short of the screen height; its
// only content is the frame label.
void ShowBlankWindow() {
  PanelWindow blank;
  OpenOrDie(blank, 3, 20, ScreenRows() - 6, 40);
  blank.AddFrameLabel("This window intentionally left blank", kGreyWindowAttr, FrameLabel::kTopCentre);
  blank.HideCursorAt(0, 0);
  WaitKey(&blank, kShowMouse, 0);
  blank.Close();
}

}  // namespace ui
