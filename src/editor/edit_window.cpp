/*
 * Keeps a window's Lines and its LineBuf editing buffer in step. StoreLine writes the buffer back
 * and LoadLine refills it. Inserting and deleting lines move the shared block's bounds only in the
 * window that owns the block. Each change to the text sets Changed and Redraw.
 */
#include "editor/edit_window.h"

#include <algorithm>


namespace editor {

EditText EditWindow::CurrentText() const { return TrimRight(LineBuf); }

bool CursorLineChanged(const EditWindow& w) {
  // The end-of-text position has no stored line, so it never counts as changed.
  if (w.AtEndMark()) return false;
  const EditText& stored = w.Lines[w.CurLine];
  // A stored line longer than the line buffer counts as unchanged while its visible
  // part is, so its unseen tail is kept.
  if (static_cast<int>(stored.size()) > kLineBufSize) {
    return TrimRight(stored.substr(0, kLineBufSize)) != w.CurrentText();
  }
  return stored != w.CurrentText();
}

void StoreLine(EditWindow& w) {
  if (!CursorLineChanged(w)) return;
  EditText& stored = w.Lines[w.CurLine];
  stored = w.CurrentText();
  // This frees the spare capacity the trimmed copy may still hold.
  stored.shrink_to_fit();
  w.Changed = true;
}

void LoadLine(EditWindow& w) {
  EditText text = w.AtEndMark() ? EditText() : w.Lines[w.CurLine];
  // Only the first 255 characters reach the buffer; the tail stays in Lines because of the rule in
  // CursorLineChanged.
  if (static_cast<int>(text.size()) > kLineBufSize) text.resize(kLineBufSize);
  w.LineBuf = PadRight(text, kLineBufSize);
}

bool InsertLine(EditWindow& w, int i, const EditText& text) {
  if (w.LineCount() >= kMaxLines) return false;
  // An index of -3 becomes 0, and LineCount() appends after the last line.
  i = std::clamp(i, 0, w.LineCount());
  w.Lines.insert(w.Lines.begin() + i, TrimRight(text));
  if (w.OwnsBlock()) {
    // With block 5..8, inserting at 5 gives 6..9, and inserting at 7 gives 5..9.
    if (w.Shared->BlockFirst >= i) ++w.Shared->BlockFirst;
    if (w.Shared->BlockLast >= i) ++w.Shared->BlockLast;
  }
  w.Changed = true;
  w.Redraw = true;
  return true;
}

void DeleteLine(EditWindow& w, int i) {
  if (i < 0 || i >= w.LineCount()) return;
  w.Lines.erase(w.Lines.begin() + i);
  if (w.OwnsBlock()) {
    EditShared& s = *w.Shared;
    if (s.BlockFirst > i) --s.BlockFirst;
    if (s.BlockLast >= i) --s.BlockLast;
    if (s.BlockLast < s.BlockFirst) Unmark(s);
  }
  w.Changed = true;
  w.Redraw = true;
}

void SetLine(EditWindow& w, int i, const EditText& text) {
  if (i < 0 || i >= w.LineCount()) return;
  EditText trimmed = TrimRight(text);
  if (trimmed != w.Lines[i]) {
    w.Lines[i] = std::move(trimmed);
    w.Changed = true;
    w.Redraw = true;
  }
  // The cursor line is reloaded even when nothing changed, so any unstored edits in LineBuf are
  // replaced by the stored text.
  if (i == w.CurLine) LoadLine(w);
}

void GoToLine(EditWindow& w, int line) {
  // LineCount() itself is allowed: that is the end-of-text position.
  line = std::clamp(line, 0, w.LineCount());
  if (line == w.CurLine) return;
  // Without this store, edits in LineBuf would be lost when it is refilled.
  StoreLine(w);
  w.CurLine = line;
  LoadLine(w);
}

void KeepCursorVisible(EditWindow& w) {
  if (w.CurLine < w.TopLine) w.TopLine = w.CurLine;
  // With Height 10 and TopLine 0, moving CurLine to 12 sets TopLine to 3.
  if (w.CurLine >= w.TopLine + w.Height) w.TopLine = w.CurLine - w.Height + 1;
  if (w.TopLine < 0) w.TopLine = 0;
}

void Unmark(EditShared& shared) {
  shared.BlockOwner = nullptr;
  shared.BlockFirst = 0;
  shared.BlockLast = 0;
}

bool InBlock(const EditWindow& w, int i) {
  // With no owner, or with another window owning the block, every line is outside it.
  return w.OwnsBlock() && i >= w.Shared->BlockFirst && i <= w.Shared->BlockLast;
}

}  // namespace editor
