#include "editor/edit_draw.h"

namespace editor {

namespace {

// The part of text shown from column `offset` (1-based), padded to width.
std::string VisiblePart(const std::string& text, int offset, int width) {
  std::string part = static_cast<int>(text.size()) >= offset ? text.substr(offset - 1, width) : "";
  part.resize(width, ' ');
  return part;
}

}  // namespace

void DrawEditWindow(EditWindow& w, ui::Window& view, ui::Attr textAttr, ui::Attr highlightAttr) {
  w.Width = view.Width();
  w.Height = view.Height();
  KeepCursorVisible(w);
  w.ShownOffset = w.CurColumn > w.Width ? w.CurColumn - w.Width + 1 : 1;
  const ui::Attr lineAttr = textAttr | kBrightBit;
  for (int row = 0; row < w.Height; ++row) {
    const int line = w.TopLine + row;
    if (line < w.LineCount()) {
      const std::string& text = line == w.CurLine ? w.LineBuf : w.Lines[line];
      const ui::Attr attr = InBlock(w, line) ? highlightAttr : lineAttr;
      view.WriteText(row, 0, VisiblePart(text, w.ShownOffset, w.Width), attr);
    } else {
      view.FillChars(row, 0, ' ', textAttr, w.Width);
      if (line == w.LineCount()) view.PutCell(row, 0, kEndOfTextMark, lineAttr);
    }
  }
  view.ShowCursorAt(w.CurLine - w.TopLine, w.CurColumn - w.ShownOffset, !w.Insert);
  w.Redraw = false;
}

}  // namespace editor
