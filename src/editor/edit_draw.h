// Drawing an edit window's text into its screen window.
#pragma once
#include "editor/edit_window.h"
#include "ui/window.h"

namespace editor {

inline constexpr uint8_t kEndOfTextMark = 0x04;
inline constexpr uint8_t kBrightBit = 0x08;

// Shows lines TopLine onwards from column ShownOffset: block lines in highlightAttr,
// the others in textAttr with the bright bit, the end-of-text mark after the last line.
// Places the cursor, big in overwrite mode. Clears Redraw.
void DrawEditWindow(EditWindow& w, ui::Window& view, ui::Attr textAttr, ui::Attr highlightAttr);

}  // namespace editor
