#include "editor/word_wrap.h"

#include <algorithm>

#include "ui/text_utilities.h"

namespace editor {

namespace {

int LeadingBlanks(const std::string& s) { return static_cast<int>(ui::CountLeading(s, ' ')); }

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool MissingOrEmpty(const EditWindow& w, int i) {
  return i >= w.LineCount() || w.Lines[i].empty();
}

// Position (1-based) of the last blank at or before `from`, 0 when there is none.
int LastBlankAtOrBefore(const std::string& s, int from) {
  for (int p = std::min<int>(from, s.size()); p >= 1; --p) {
    if (s[p - 1] == ' ') return p;
  }
  return 0;
}

// Breaks the over-long line L; returns false when the wrap has to stop.
bool BreakLongLine(EditWindow& w, int& L, std::string s) {
  const int margin = w.RightMargin;
  const int n = LeadingBlanks(s);
  int p = LastBlankAtOrBefore(s, margin + 1);
  // The cursor column as it counts in s: a blank inserted before the cursor moves it.
  int cursor = w.CurColumn;
  if (p == 0) {
    s.insert(margin, 1, ' ');
    p = margin + 1;
    if (cursor > margin) ++cursor;
  }
  const std::string head = s.substr(0, p - 1);
  const std::string tail = s.substr(p);
  if (IsBlank(head)) {
    ++L;
    return true;
  }
  if (MissingOrEmpty(w, L + 1) && !InsertLine(w, L + 1, "")) return false;
  w.Lines[L] = ui::TrimRight(head);
  if (L == w.CurLine && cursor > p) {
    w.CurLine = L + 1;
    w.CurColumn = std::max(1, cursor - p + n - LeadingBlanks(tail));
  }
  std::string next = std::string(n, ' ') + ui::Trim(tail);
  const std::string following = ui::Trim(w.Lines[L + 1]);
  if (!following.empty()) next += ' ' + following;
  w.Lines[L + 1] = ui::TrimRight(next);
  ++L;
  return true;
}

// Pulls words from line L + 1 up into the short line L; returns false at the paragraph end.
bool FillShortLine(EditWindow& w, int& L, const std::string& s) {
  if (MissingOrEmpty(w, L + 1)) return false;
  const std::string& nextLine = w.Lines[L + 1];
  const std::string t = ui::Trim(nextLine);
  const int m = std::max(LeadingBlanks(s), LeadingBlanks(nextLine));
  const int room = w.RightMargin - static_cast<int>(s.size());
  std::string moved = t;
  std::string rest;
  if (static_cast<int>(t.size()) >= room) {
    const int q = LastBlankAtOrBefore(t, room);
    if (q == 0) {
      ++L;
      return true;
    }
    moved = t.substr(0, q - 1);
    rest = ui::Trim(t.substr(q));
  }
  w.Lines[L] = ui::TrimRight(s + ' ' + moved);
  if (rest.empty()) {
    DeleteLine(w, L + 1);
  } else {
    w.Lines[L + 1] = std::string(m, ' ') + rest;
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
    const std::string s = w.Lines[L];
    const bool goOn = static_cast<int>(s.size()) > w.RightMargin ? BreakLongLine(w, L, s)
                                                                  : FillShortLine(w, L, s);
    if (!goOn) break;
  }
  w.Redraw = true;
  w.Changed = true;
  LoadLine(w);
}

}  // namespace editor

