#include "editor/edit_draw.h"

#include "platform/char_width.h"

namespace editor {

namespace {

// Screen columns of the characters [from, to) of text (1-based, to excluded).
int ColumnsOf(const EditText& text, int from, int to) {
  if (to <= from || static_cast<int>(text.size()) < from) return 0;
  return static_cast<int>(platform::Utf8Columns(Utf8Of(text.substr(from - 1, to - from))));
}

// The part of text shown from character `offset` (1-based), for the screen: width
// columns, padded with blanks (a character two columns wide takes two).
std::string VisiblePart(const EditText& text, int offset, int width) {
  const EditText part = static_cast<int>(text.size()) >= offset ? text.substr(offset - 1, width) : EditText();
  std::string shown = Utf8Of(part);
  shown.resize(platform::Utf8BytesInColumns(shown, static_cast<size_t>(width)));
  shown.append(static_cast<size_t>(width) - platform::Utf8Columns(shown), ' ');
  return shown;
}

}  // namespace

void DrawEditWindow(EditWindow& w, ui::Window& view, ui::Attr textAttr, ui::Attr highlightAttr) {
  w.Width = view.Width();
  w.Height = view.Height();
  KeepCursorVisible(w);
  w.ShownOffset = w.CurColumn > w.Width ? w.CurColumn - w.Width + 1 : 1;
  // Wide characters before the cursor may push it further right than its count.
  while (w.ShownOffset < w.CurColumn && ColumnsOf(w.LineBuf, w.ShownOffset, w.CurColumn) >= w.Width) ++w.ShownOffset;
  const ui::Attr lineAttr = textAttr | kBrightBit;
  for (int row = 0; row < w.Height; ++row) {
    const int line = w.TopLine + row;
    if (line < w.LineCount()) {
      const EditText& text = line == w.CurLine ? w.LineBuf : w.Lines[line];
      const ui::Attr attr = InBlock(w, line) ? highlightAttr : lineAttr;
      view.WriteText(row, 0, VisiblePart(text, w.ShownOffset, w.Width), attr, ui::TextEncoding::kUtf8);
    } else {
      view.FillChars(row, 0, ' ', textAttr, w.Width);
      if (line == w.LineCount()) view.PutCell(row, 0, kEndOfTextMark, lineAttr);
    }
  }
  const int cursorColumn = ColumnsOf(w.LineBuf, w.ShownOffset, w.CurColumn);
  view.ShowCursorAt(w.CurLine - w.TopLine, cursorColumn, !w.Insert);
  w.Redraw = false;
}

}  // namespace editor
