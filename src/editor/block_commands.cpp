/*
 * Keeps one marked block of whole lines in the EditShared state that both edit windows point to,
 * recorded as its owner window plus first and last line. Every change stores the cursor line's
 * buffer before Lines is touched and loads it again afterwards.
 */
#include "editor/block_commands.h"

#include <vector>

namespace editor {

namespace {

int BlockSize(const EditShared& s) { return s.BlockLast - s.BlockFirst + 1; }

// Takes the block's lines out of its owner; the owner's cursor stays on the same text,
// or goes to the line after the block when it was inside. The block is unmarked.
void RemoveBlockLines(EditWindow& owner) {
  EditShared& s = *owner.Shared;
  const int first = s.BlockFirst;
  const int last = s.BlockLast;
  StoreLine(owner);
  owner.Lines.erase(owner.Lines.begin() + first, owner.Lines.begin() + last + 1);
  if (owner.CurLine > last) {
    owner.CurLine -= last - first + 1;
  } else if (owner.CurLine >= first) {
    owner.CurLine = first;
  }
  if (owner.TopLine > owner.CurLine) owner.TopLine = owner.CurLine;
  owner.Changed = true;
  owner.Redraw = true;
  LoadLine(owner);
  Unmark(s);
}

}  // namespace

void MarkLine(EditWindow& w) {
  EditShared& s = *w.Shared;
  if (s.BlockOwner != nullptr && s.BlockOwner != &w) Unmark(s);
  if (w.LineCount() == 0) return;
  const int line = w.AtEndMark() ? w.LineCount() - 1 : w.CurLine;
  w.Redraw = true;
  if (s.BlockOwner == nullptr) {
    s.BlockOwner = &w;
    s.BlockFirst = s.BlockLast = line;
    return;
  }
  const int middle = (s.BlockFirst + s.BlockLast) / 2;
  if (line <= s.BlockFirst || (line < s.BlockLast && line <= middle)) {
    s.BlockFirst = line;
  } else {
    s.BlockLast = line;
  }
}

std::string CopyBlock(EditWindow& w, bool move) {
  EditShared& s = *w.Shared;
  if (s.BlockOwner == nullptr) return kNoLinesMarked;
  EditWindow& source = *s.BlockOwner;
  const bool sameWindow = &source == &w;
  // The cursor on the block's first line is allowed, since the copy then goes just before the
  // block.
  if (sameWindow && w.CurLine > s.BlockFirst && w.CurLine <= s.BlockLast) {
    return kInvalidDestination;
  }
  const int count = BlockSize(s);
  // A move within one window keeps the line count, so only copies and moves between windows are
  // checked.
  if ((!move || !sameWindow) && w.LineCount() + count > kMaxLines) return kFileTooBig;

  StoreLine(w);
  StoreLine(source);
  const std::vector<EditText> lines(source.Lines.begin() + s.BlockFirst,
                                       source.Lines.begin() + s.BlockLast + 1);
  int dest = w.CurLine;
  if (move) {
    if (sameWindow && dest > s.BlockLast) dest -= count;
    RemoveBlockLines(source);
    KeepCursorVisible(source);
  }
  w.Lines.insert(w.Lines.begin() + dest, lines.begin(), lines.end());
  w.CurLine = dest;
  w.Changed = true;
  w.Redraw = true;
  LoadLine(w);
  s.BlockOwner = &w;
  s.BlockFirst = dest;
  s.BlockLast = dest + count - 1;
  return std::string();
}

void DeleteBlock(EditWindow& w) {
  if (!w.OwnsBlock()) return;
  RemoveBlockLines(w);
}

}  // namespace editor
