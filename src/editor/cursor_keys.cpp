/*
 * Moves the cursor and the view of an edit window for the cursor keys and their Ctrl-letter
 * equivalents, changing CurLine, CurColumn and TopLine but never the text. Line changes go through
 * GoToLine, and columns are 1-based and kept between 1 and kLineBufSize. Home and End keep
 * per-window repeat counts driven by the shared LastKey, so pressing them again in a row goes
 * further.
 */
#include "editor/cursor_keys.h"

#include <algorithm>

#include "ui/text_utilities.h"

namespace editor {

namespace key = platform::key;

namespace {

int TextLength(const EditWindow& w) { return static_cast<int>(w.CurrentText().size()); }

bool IsBlankAt(const EditWindow& w, int column) {
  // Columns outside the line buffer count as blank, so the word tests never read past it.
  return column < 1 || column > kLineBufSize || w.LineBuf[column - 1] == ' ';
}

// A word starts on a non-blank whose left neighbour is a blank or which is in column 1.
bool AtWordStart(const EditWindow& w) {
  return !IsBlankAt(w, w.CurColumn) && (w.CurColumn == 1 || IsBlankAt(w, w.CurColumn - 1));
}

void WordLeft(EditWindow& w) {
  do {
    if (w.CurColumn > 1) {
      --w.CurColumn;
    } else if (w.CurLine > 0) {
      GoToLine(w, w.CurLine - 1);
      w.CurColumn = std::max(1, TextLength(w));
    } else {
      return;
    }
  } while (!AtWordStart(w));
}

void WordRight(EditWindow& w) {
  do {
    if (w.CurColumn <= TextLength(w)) {
      ++w.CurColumn;
    } else if (w.CurLine < w.LineCount()) {
      GoToLine(w, w.CurLine + 1);
      w.CurColumn = 1;
    } else {
      return;
    }
  } while (!AtWordStart(w));
}

// 0, 1, 2 for the first, second, third press in a row, then again from 0.
int RepeatCount(const EditWindow& w, platform::KeyCode key, int previous) {
  // Example: Home pressed four times in a row gives 0, 1, 2, 0: start of line, top of the window,
  // start of text, start of line again. Any other key in between starts again from 0.
  return w.Shared->LastKey == key ? (previous + 1) % 3 : 0;
}

void Home(EditWindow& w) {
  w.HomeCount = RepeatCount(w, key::kHome, w.HomeCount);
  if (w.HomeCount == 0) {
    w.CurColumn = 1;
  } else if (w.HomeCount == 1) {
    GoToLine(w, w.TopLine);
  } else {
    GoToLine(w, 0);
  }
}

void End(EditWindow& w) {
  w.EndCount = RepeatCount(w, key::kEnd, w.EndCount);
  if (w.EndCount == 0) {
    w.CurColumn = std::min(kLineBufSize, TextLength(w) + 1);
  } else if (w.EndCount == 1) {
    // The bottom line of the window, or the end-of-text mark when the text ends before it.
    GoToLine(w, std::min(w.TopLine + w.Height - 1, w.LineCount()));
  } else {
    GoToEndOfText(w);
  }
}

void PageUp(EditWindow& w) {
  // Pages move by one line less than the window, so one line stays in view; a 25-row window moves
  // 24 lines.
  const int h = w.Height - 1;
  if (w.TopLine == 0) {
    GoToLine(w, 0);
  } else if (w.TopLine >= h) {
    GoToLine(w, w.CurLine - h);
    w.TopLine -= h;
  } else {
    GoToLine(w, w.CurLine - w.TopLine);
    w.TopLine = 0;
  }
}

void PageDown(EditWindow& w) {
  const int h = w.Height - 1;
  // When less than a page remains below the cursor, it goes to the end-of-text mark instead.
  if (w.LineCount() - 1 - w.CurLine > h) {
    GoToLine(w, w.CurLine + h);
    w.TopLine += h;
  } else if (w.TopLine < w.LineCount()) {
    GoToLine(w, w.LineCount());
    w.TopLine = std::min(w.TopLine + h, w.LineCount());
  }
}

// Moves the view by delta lines, keeping the cursor line inside it.
void Scroll(EditWindow& w, int delta) {
  // Example: Ctrl-W with TopLine 0 keeps 0 and changes nothing; otherwise the cursor is pulled
  // into the new view only when it would fall outside it.
  const int top = std::clamp(w.TopLine + delta, 0, w.LineCount());
  if (top == w.TopLine) return;
  w.TopLine = top;
  GoToLine(w, std::clamp(w.CurLine, top, top + w.Height - 1));
  w.Redraw = true;
}

void GoToStartOfText(EditWindow& w) {
  GoToLine(w, 0);
  w.CurColumn = 1;
  w.TopLine = 0;
}

}  // namespace

void GoToEndOfText(EditWindow& w) {
  GoToLine(w, std::max(0, w.LineCount() - 1));
  w.TopLine = std::max(0, w.CurLine - w.Height + 1);
  w.CurColumn = std::min(kLineBufSize, TextLength(w) + 1);
}

bool HandleCursorKey(EditWindow& w, platform::KeyCode k) {
  switch (k) {
    case key::kLeft: case key::Ctrl('S'): w.CurColumn = std::max(1, w.CurColumn - 1); break;
    case key::kRight: case key::Ctrl('D'): w.CurColumn = std::min(kLineBufSize, w.CurColumn + 1); break;
    case key::kUp: case key::Ctrl('E'): GoToLine(w, w.CurLine - 1); break;
    case key::kDown: case key::Ctrl('X'): GoToLine(w, w.CurLine + 1); break;
    case key::kCtrlLeft: case key::Ctrl('A'): WordLeft(w); break;
    case key::kCtrlRight: case key::Ctrl('F'): WordRight(w); break;
    case key::kHome: Home(w); break;
    case key::kEnd: End(w); break;
    case key::kCtrlHome: case key::kCtrlPgUp: GoToStartOfText(w); break;
    case key::kCtrlEnd: case key::kCtrlPgDn: GoToEndOfText(w); break;
    case key::kPgUp: case key::Ctrl('R'): PageUp(w); break;
    case key::kPgDn: case key::Ctrl('C'): PageDown(w); break;
    case key::Ctrl('W'): Scroll(w, -1); break;
    case key::Ctrl('Z'): Scroll(w, 1); break;
    // Moves back 8 columns, stopping at column 1. Example: column 12 goes to 4, column 5 to 1.
    case key::kShiftTab: w.CurColumn = w.CurColumn < 9 ? 1 : w.CurColumn - 8; break;
    default: return false;
  }
  return true;
}

}  // namespace editor
