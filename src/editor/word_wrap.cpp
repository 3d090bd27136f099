#include "editor/word_wrap.h"

#include <algorithm>


namespace editor {

namespace {

int LeadingBlanks(const EditText& s) { return static_cast<int>(CountLeadingBlanks(s)); }

bool IsBlank(const EditText& s) { return s.find_first_not_of(U' ') == EditText::npos; }

bool MissingOrEmpty(const EditWindow& w, int i) {
  return i >= w.LineCount() || w.Lines[i].empty();
}

// Position (1-based) of the last blank at or before `from`, 0 when there is none.
int LastBlankAtOrBefore(const EditText& s, int from) {
  for (int p = std::min<int>(from, s.size()); p >= 1; --p) {
    if (s[p - 1] == ' ') return p;
  }
  return 0;
}

// Breaks the over-long line L; returns false when the wrap has to stop.
bool BreakLongLine(EditWindow& w, int& L, EditText s) {
  const int margin = w.RightMargin;
  const int n = LeadingBlanks(s);
  int p = LastBlankAtOrBefore(s, margin + 1);
  // The cursor column as it counts in s: a blank inserted before the cursor moves it.
  int cursor = w.CurColumn;
  if (p == 0) {
    s.insert(margin, 1, U' ');
    p = margin + 1;
    if (cursor > margin) ++cursor;
  }
  const EditText head = s.substr(0, p - 1);
  const EditText tail = s.substr(p);
  if (IsBlank(head)) {
    ++L;
    return true;
  }
  if (MissingOrEmpty(w, L + 1) && !InsertLine(w, L + 1, EditText())) return false;
  w.Lines[L] = TrimRight(head);
  if (L == w.CurLine && cursor > p) {
    w.CurLine = L + 1;
    w.CurColumn = std::max(1, cursor - p + n - LeadingBlanks(tail));
  }
  EditText next = EditText(n, U' ') + Trim(tail);
  const EditText following = Trim(w.Lines[L + 1]);
  if (!following.empty()) next += U' ' + following;
  w.Lines[L + 1] = TrimRight(next);
  ++L;
  return true;
}

// Pulls words from line L + 1 up into the short line L; returns false at the paragraph end.
bool FillShortLine(EditWindow& w, int& L, const EditText& s) {
  if (MissingOrEmpty(w, L + 1)) return false;
  const EditText& nextLine = w.Lines[L + 1];
  const EditText t = Trim(nextLine);
  const int m = std::max(LeadingBlanks(s), LeadingBlanks(nextLine));
  const int room = w.RightMargin - static_cast<int>(s.size());
  EditText moved = t;
  EditText rest;
  if (static_cast<int>(t.size()) >= room) {
    const int q = LastBlankAtOrBefore(t, room);
    if (q == 0) {
      ++L;
      return true;
    }
    moved = t.substr(0, q - 1);
    rest = Trim(t.substr(q));
  }
  w.Lines[L] = TrimRight(s + U' ' + moved);
  if (rest.empty()) {
    DeleteLine(w, L + 1);
  } else {
    w.Lines[L + 1] = EditText(m, U' ') + rest;
    ++L;
  }
  return true;
}

}  // namespace

void WordWrap(EditWindow& w) {
  StoreLine(w);
  WordWrapFrom(w, w.CurLine);
}

void WordWrapFrom(EditWindow& w, int first) {
  int L = first;
  while (!MissingOrEmpty(w, L)) {
    const EditText s = w.Lines[L];
    const bool goOn = static_cast<int>(s.size()) > w.RightMargin ? BreakLongLine(w, L, s)
                                                                  : FillShortLine(w, L, s);
    if (!goOn) break;
  }
  w.Redraw = true;
  w.Changed = true;
  LoadLine(w);
}

}  // namespace editor

