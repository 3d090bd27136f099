/*
 * Moves whole lines between an edit window and the DeletedLines stack in the shared state, newest
 * at the front, so a line deleted in either window can be restored in either.
 */
#include "editor/deleted_lines.h"

namespace editor {

void DeleteCursorLine(EditWindow& w) {
  if (w.AtEndMark()) return;
  StoreLine(w);
  std::deque<EditText>& stack = w.Shared->DeletedLines;
  if (static_cast<int>(stack.size()) >= kDeletedLinesKept) stack.pop_back();
  stack.push_front(w.Lines[w.CurLine]);
  DeleteLine(w, w.CurLine);
  LoadLine(w);
}

void RestoreLine(EditWindow& w) {
  if (CursorLineChanged(w)) {
    LoadLine(w);
    return;
  }
  std::deque<EditText>& stack = w.Shared->DeletedLines;
  if (stack.empty() || !InsertLine(w, w.CurLine, stack.front())) return;
  stack.pop_front();
  LoadLine(w);
}

}  // namespace editor
