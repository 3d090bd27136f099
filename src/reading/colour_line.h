// Board-file colour codes turned into screen cells: ANSI colour sequences (ESC [ ... m,
// ESC [ n C) and the at-sign codes @X1F and @1F@.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/screen.h"
#include "ui/window.h"

namespace reading {

// The width of a row of a file drawn with colour codes (ANSI screens are drawn for 80
// columns and never reflowed); plain text takes the viewer's width.
constexpr int kViewerColumns = 80;

struct RenderedRow {
  std::array<platform::Cell, platform::kMaxScreenColumns> cells;  // the first columns used
  ui::Attr endAttr = 0x07;  // the attribute in force after the row
  size_t next = 0;          // where the next screen row starts in the line
};

// Renders one screen row of columns cells of line (its text without the line end)
// starting with attr. Reading stops at the end of the line or when the row is full; codes
// that follow a full row are still taken, so a full row and a closing colour code does
// not leave an empty row behind. The rest of the row is blanks in the final attribute.
RenderedRow RenderColourLine(std::string_view line, ui::Attr attr, int columns = kViewerColumns);

// True when text holds colour codes (an ANSI sequence or an @X code): it was drawn for
// kViewerColumns columns.
bool HasColourCodes(std::string_view text);

}  // namespace reading
