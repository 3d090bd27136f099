/*
 * Carries out ANSI escape sequences on a window, one character at a time. AnsiWrite runs a state
 * machine whose state sits in one file-scope Interpreter, so a sequence split across calls carries
 * on where it stopped. ESC starts a sequence and '[' opens its parameter list. Digits build
 * numbers, and quotes collect literal bytes as parameters. The first other character is run as the
 * command by RunCommand. Colour commands change the shared CurrentTextAttr, which AnsiShow uses
 * for each character the interpreter hands back. AnsiScreenWindow pairs a full-width backdrop with
 * an 80-column screen window, and both follow terminal resizes.
 */
#include "ui/ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ui {

// Starts as light gray on black, the same value that SGR 0 restores.
Attr CurrentTextAttr = 0x07;

namespace {

constexpr char kEsc = 27;
constexpr char kFormFeed = 12;
constexpr int kMaxParams = 99;
// ANSI screens are drawn for 80 columns, whatever the terminal's width.
constexpr int kAnsiColumns = platform::kMinScreenColumns;
// ANSI colour numbers 0-7 as PC colours (red and blue swap places).
constexpr uint8_t kPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// kNumber is inside a decimal parameter; kQuoted is inside a quoted string, where each character
// becomes one parameter.
enum class State : uint8_t { kNormal, kAfterEsc, kParams, kNumber, kQuoted };

// savedCol and savedRow hold the window-relative cursor position that 's' stores and 'u' restores.
struct Interpreter {
  State state = State::kNormal;
  std::array<uint8_t, kMaxParams> params{};
  int count = 0;
  char quote = 0;
  int savedCol = 0;
  int savedRow = 0;
};

Interpreter ansi;

// Closes the current parameter, stopping at kMaxParams so count stays a valid bound for the loop
// over params in 'm'.
void AdvanceCount() {
  if (ansi.count < kMaxParams) ++ansi.count;
}

// The parameter being collected; once the list is full, later ones replace the last.
uint8_t& CurrentParam() { return ansi.params[std::min(ansi.count, kMaxParams - 1)]; }

// A form feed and ESC[2J both land here: blank the window in the current attribute and home the
// cursor.
void ClearWindow(Window& window) {
  window.Clear(' ', CurrentTextAttr);
  window.ShowCursorAt(0, 0);
}

// Low three bits are the foreground, bit 3 brightness, bits 4-6 the background and bit 7 blink;
// unknown parameters leave the attribute unchanged.
void SetGraphicRendition(uint8_t p) {
  Attr a = CurrentTextAttr;
  if (p == 0) {
    a = 0x07;
  } else if (p == 1) {
    a |= 0x08;
  } else if (p == 5 || p == 6) {
    a |= 0x80;
  } else if (p == 7) {
    // Swaps the foreground and background colours, keeps blink and drops brightness: 0x1E (yellow
    // on blue) becomes 0x61.
    a = static_cast<Attr>((a & 0x80) | ((a & 7) << 4) | ((a >> 4) & 7));
  } else if (p == 8) {
    a = 0;
  } else if (p >= 30 && p <= 37) {
    // ESC[31m maps index 1 to PC colour 4 (red) and replaces only the low three bits, so the
    // bright bit survives.
    a = static_cast<Attr>((a & ~0x07) | kPcColour[p - 30]);
  } else if (p >= 40 && p <= 47) {
    a = static_cast<Attr>((a & ~0x70) | (kPcColour[p - 40] << 4));
  }
  CurrentTextAttr = a;
}

void RunCommand(char letter, Window& window) {
  // With no parameter the move count is 1; an explicit 0 stays 0.
  const int n = ansi.count == 0 ? 1 : ansi.params[0];
  const int row = window.CursorRow();
  const int col = window.CursorCol();
  switch (letter) {
    case 'A': window.ShowCursorAt(row - n, col); break;
    // Down and right stop at the screen's last row and the 80th column, converted to window
    // coordinates by subtracting the window's origin.
    case 'B': window.ShowCursorAt(std::min(row + n, ScreenRows() - 1 - window.Row()), col); break;
    case 'C': window.ShowCursorAt(row, std::min(col + n, kAnsiColumns - 1 - window.Col())); break;
    case 'D': window.ShowCursorAt(row, col - n); break;
    case 'H':
    case 'f': {
      // Positions are 1-based and a missing or zero parameter means 1: ESC[H homes the cursor, and
      // ESC[5;10H goes to window row 4, column 9.
      int first = ansi.count >= 1 && ansi.params[0] != 0 ? ansi.params[0] : 1;
      int second = ansi.count >= 2 && ansi.params[1] != 0 ? ansi.params[1] : 1;
      window.ShowCursorAt(first - 1, second - 1);
      break;
    }
    case 'J':
      // Only the full-clear form is carried out; other J forms are swallowed.
      if (ansi.count == 1 && ansi.params[0] == 2) ClearWindow(window);
      break;
    case 'K':
      if (ansi.count == 0) {
        // Clears from the cursor up to screen column 80: a window at screen column 0 with the
        // cursor in column 30 gets 50 blanks.
        window.FillChars(row, col, ' ', CurrentTextAttr, kAnsiColumns - (window.Col() + col));
      }
      break;
    case 'm':
      // Parameters apply in order: ESC[0;1;33m gives 0x07, then 0x0F, then 0x0E (yellow). ESC[m
      // has no parameters and changes nothing.
      for (int i = 0; i < ansi.count; ++i) SetGraphicRendition(ansi.params[i]);
      break;
    case 's':
      if (ansi.count == 0) {
        ansi.savedCol = col;
        ansi.savedRow = row;
      }
      break;
    case 'u':
      if (ansi.count == 0) window.ShowCursorAt(ansi.savedRow, ansi.savedCol);
      break;
    default:
      break;
  }
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A leading ';' stores an empty parameter as 0, so ESC[;5H reads as row 1, column 5.
void InParams(char ch, Window& window) {
  if (IsDigit(ch)) {
    CurrentParam() = static_cast<uint8_t>(ch - '0');
    ansi.state = State::kNumber;
  } else if (ch == ';') {
    CurrentParam() = 0;
    AdvanceCount();
  } else if ((ch == '=' || ch == '?') && ansi.count == 0) {
    // private-mode markers carry no meaning here
  } else if (ch == '"' || ch == '\'') {
    ansi.quote = ch;
    ansi.state = State::kQuoted;
  } else {
    RunCommand(ch, window);
    ansi.state = State::kNormal;
  }
}

}  // namespace

// ESC always starts a new sequence, even in the middle of one, so whatever the interrupted
// sequence collected is never run.
bool AnsiWrite(char ch, Window& window) {
  if (ch == kEsc) {
    ansi.state = State::kAfterEsc;
    return true;
  }
  switch (ansi.state) {
    case State::kNormal:
      if (ch != kFormFeed) return false;
      ClearWindow(window);
      return true;
    case State::kAfterEsc:
      // An ESC not followed by '[' is dropped, and the character after it goes back to the caller
      // to be shown.
      if (ch != '[') {
        ansi.state = State::kNormal;
        return false;
      }
      // The parameter count is reset only here, when a new list opens.
      ansi.count = 0;
      ansi.state = State::kParams;
      return true;
    case State::kParams:
      InParams(ch, window);
      return true;
    case State::kNumber:
      if (IsDigit(ch)) {
        // Digits accumulate in decimal: "12" stores 1, then 1 * 10 + 2.
        CurrentParam() = static_cast<uint8_t>(CurrentParam() * 10 + (ch - '0'));
        return true;
      }
      // A non-digit closes the number. A ';' does only that; any other character is then read as
      // in kParams, so the letter after the last number runs the command.
      AdvanceCount();
      ansi.state = State::kParams;
      if (ch != ';') InParams(ch, window);
      return true;
    case State::kQuoted:
      if (ch == ansi.quote) {
        ansi.state = State::kParams;
      } else {
        CurrentParam() = static_cast<uint8_t>(ch);
        AdvanceCount();
      }
      return true;
  }
  return false;
}

// Leaves CurrentTextAttr and any collected parameters as they are.
void AnsiReset() {
  ansi.state = State::kNormal;
  ansi.count = 0;
  ansi.savedCol = 0;
  ansi.savedRow = 0;
}

// Both windows open at the top with the same height: the backdrop spans the terminal's width and
// the screen its first 80 columns.
bool AnsiScreenWindow::Open(int rows, Attr attr) {
  if (!backdrop.Open(0, 0, rows, ScreenColumns(), attr, kNoFrame, attr, "", attr) ||
      !screen.Open(0, 0, rows, kAnsiColumns, attr, kNoFrame, attr, "", attr)) {
    return false;
  }
  // After a resize the backdrop spans the width again; both keep the rows they leave free.
  const int rowsLeft = ScreenRows() - rows;
  // rowsLeft is captured by value. A 25-row terminal with 23 rows open leaves 2, so after growing
  // to 50 rows both windows take 48.
  backdrop.FollowScreenSize([rowsLeft] { return Placement{0, 0, ScreenRows() - rowsLeft, ScreenColumns()}; });
  screen.FollowScreenSize([rowsLeft] { return Placement{0, 0, ScreenRows() - rowsLeft, kAnsiColumns}; });
  return true;
}

void AnsiScreenWindow::Hide() {
  screen.Hide();
  backdrop.Hide();
}

// Shows the two windows in the reverse of Hide's order, backdrop first, so the screen comes up
// over it.
void AnsiScreenWindow::Show() {
  backdrop.Show();
  screen.Show();
}

void AnsiShow(const std::string& text, Window& window) {
  for (char ch : text) {
    // The character is widened through uint8_t, so CP437 bytes above 127 keep their code.
    if (!AnsiWrite(ch, window)) window.PutChar(static_cast<uint8_t>(ch), CurrentTextAttr, true);
  }
}

}  // namespace ui
