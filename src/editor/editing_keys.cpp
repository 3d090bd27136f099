#include "editor/editing_keys.h"

#include <algorithm>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "platform/cp437.h"
#include "editor/word_wrap.h"

namespace editor {

namespace key = platform::key;

namespace {

constexpr int kTabWidth = 8;

int TextLength(const EditWindow& w) { return static_cast<int>(w.CurrentText().size()); }

// Inserts text at the cursor; characters pushed past the end of the buffer are lost.
void InsertAtCursor(EditWindow& w, const EditText& text) {
  w.LineBuf.insert(w.CurColumn - 1, text);
  w.LineBuf.resize(kLineBufSize);
}

// Removes the characters [column, column + count) of the cursor line; blanks enter at the end.
void EraseAt(EditWindow& w, int column, int count) {
  w.LineBuf.erase(column - 1, count);
  w.LineBuf.resize(kLineBufSize, ' ');
}

void MoveColumn(EditWindow& w, int delta) {
  w.CurColumn = std::clamp(w.CurColumn + delta, 1, kLineBufSize);
}

// Typing at the end-of-text mark first makes it a real, empty line.
bool MakeCursorLineReal(EditWindow& w) {
  if (!w.AtEndMark()) return true;
  if (!InsertLine(w, w.LineCount(), EditText())) return false;
  LoadLine(w);
  return true;
}

void TypeCharacter(EditWindow& w, char32_t ch) {
  if (!MakeCursorLineReal(w)) return;
  if (w.Insert) {
    InsertAtCursor(w, EditText(1, ch));
  } else {
    w.LineBuf[w.CurColumn - 1] = ch;
  }
  MoveColumn(w, 1);
  if ((w.Insert || w.CurColumn > w.RightMargin + 1) && TextLength(w) > w.RightMargin) {
    WordWrap(w);
  }
}

void Tab(EditWindow& w) {
  if (w.Insert && MakeCursorLineReal(w)) {
    InsertAtCursor(w, EditText(kTabWidth, U' '));
    MoveColumn(w, kTabWidth);
    WordWrap(w);
  } else {
    MoveColumn(w, kTabWidth);
  }
}

void Enter(EditWindow& w) {
  if (w.Insert) {
    if (w.LineCount() >= kMaxLines) return;
    StoreLine(w);
    if (w.AtEndMark()) {
      InsertLine(w, w.LineCount(), EditText());
      InsertLine(w, w.LineCount(), EditText());  // refused at the limit: one line then
    } else {
      const EditText tail = w.LineBuf.substr(w.CurColumn - 1);
      w.LineBuf.replace(w.CurColumn - 1, EditText::npos, tail.size(), U' ');
      StoreLine(w);
      InsertLine(w, w.CurLine + 1, tail);
    }
  }
  GoToLine(w, w.CurLine + 1);
  w.CurColumn = 1;
}

void AddLineBelow(EditWindow& w) {
  StoreLine(w);
  const int at = std::min(w.CurLine + 1, w.LineCount());
  if (!InsertLine(w, at, EditText())) return;
  GoToLine(w, at);
  w.CurColumn = 1;
}

// Appends line `next` to the cursor line at column `at` and reformats the paragraph.
void JoinNextLine(EditWindow& w, int at) {
  StoreLine(w);
  const EditText joined = PadRight(w.Lines[w.CurLine], at - 1) + w.Lines[w.CurLine + 1];
  w.Lines[w.CurLine] = TrimRight(joined);
  DeleteLine(w, w.CurLine + 1);
  // Joined onto a full line, the cursor stays on the buffer's last column.
  w.CurColumn = std::min(at, kLineBufSize);
  WordWrapFrom(w, w.CurLine);
}

void Backspace(EditWindow& w) {
  if (w.CurColumn > 1) {
    MoveColumn(w, -1);
    EraseAt(w, w.CurColumn, 1);
  } else if (w.CurLine > 0) {
    GoToLine(w, w.CurLine - 1);
    const int end = TextLength(w) + 1;
    if (w.CurLine + 1 < w.LineCount()) {
      JoinNextLine(w, end);
    } else {
      w.CurColumn = std::min(end, kLineBufSize);
    }
  }
}

void Delete(EditWindow& w) {
  if (w.CurColumn <= TextLength(w)) {
    EraseAt(w, w.CurColumn, 1);
  } else if (w.CurLine + 1 < w.LineCount()) {
    JoinNextLine(w, w.CurColumn);
  }
}

// Deletes the rest of the word under the cursor and the blanks after it.
void DeleteWord(EditWindow& w) {
  int end = w.CurColumn;
  while (end <= kLineBufSize && w.LineBuf[end - 1] != ' ') ++end;
  while (end <= kLineBufSize && w.LineBuf[end - 1] == ' ' && end <= TextLength(w)) ++end;
  EraseAt(w, w.CurColumn, end - w.CurColumn);
}

void DeleteToEndOfLine(EditWindow& w) {
  w.LineBuf.replace(w.CurColumn - 1, EditText::npos, kLineBufSize - w.CurColumn + 1, U' ');
}

}  // namespace

bool HandleEditingKey(EditWindow& w, platform::KeyCode k) {
  if (k >= 32 && k <= 255) {
    TypeCharacter(w, platform::Cp437ToUnicode(static_cast<uint8_t>(k)));
    return true;
  }
  // A character CP437 lacks is kept only in a text that may hold any character.
  if (k == key::kUnicode) {
    if (w.Utf8) TypeCharacter(w, TypedCharacter());
    return true;
  }
  switch (k) {
    case key::kTab: case key::kWaitKeyTab: Tab(w); break;
    case key::kEnter: Enter(w); break;
    case key::kBackspace: Backspace(w); break;
    case key::kDel: case key::Ctrl('G'): Delete(w); break;
    case key::Ctrl('T'): case keys::kAltW: DeleteWord(w); break;
    case key::F(6): DeleteToEndOfLine(w); break;
    case keys::kAltA: AddLineBelow(w); break;
    case key::kIns: case key::Ctrl('V'): w.Insert = !w.Insert; break;
    default: return false;
  }
  return true;
}

}  // namespace editor
