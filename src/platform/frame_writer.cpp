#include "platform/frame_writer.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Unchanged cells shorter than this are rewritten rather than jumped over: a cursor
// move costs more bytes.
constexpr int kMaxRewrite = 4;

void AppendCsi(std::string& out, int n, char final) {
  out += "\x1b[";
  out += std::to_string(n);
  out += final;
}

// Absolute cursor move (CUP) to a 0-based cell.
void AppendPosition(std::string& out, int row, int col) {
  out += "\x1b[";
  out += std::to_string(row + 1);
  out += ';';
  out += std::to_string(col + 1);
  out += 'H';
}

bool IsHidden(uint16_t shape) { return (shape & 0x2000) != 0; }

// A cursor that covers more than the bottom lines of the cell is the block ("big") one.
bool IsBlock(uint16_t shape) {
  int start = (shape >> 8) & 0x1F;
  int end = shape & 0x1F;
  return end - start >= 3;
}

// Blinking underline for the normal cursor, blinking block for the big one, as on a PC.
const char* CursorShapeSequence(CursorShapes shapes, bool block) {
  switch (shapes) {
    case CursorShapes::Decscusr: return block ? "\x1b[1 q" : "\x1b[3 q";
    case CursorShapes::LinuxConsole: return block ? "\x1b[?6c" : "\x1b[?2c";
    case CursorShapes::None: break;
  }
  return "";
}

// A cell is drawn again when it changed, or when it is half of a wide character and a
// neighbour changed (which may have paired or parted the halves).
bool NeedsDrawing(const Cell* now, const Cell* before, int columns, int col) {
  if (now[col] != before[col]) return true;
  if (now[col].part == CellPart::kWhole) return false;
  return (col + 1 < columns && now[col + 1] != before[col + 1]) ||
         (col > 0 && now[col - 1] != before[col - 1]);
}

}  // namespace

const char* DefaultCursorShapeSequence(CursorShapes shapes) {
  switch (shapes) {
    case CursorShapes::Decscusr: return "\x1b[0 q";
    case CursorShapes::LinuxConsole: return "\x1b[?0c";
    case CursorShapes::None: break;
  }
  return "";
}

FrameWriter::FrameWriter(int rows, int columns, TerminalTraits traits)
    : rows_(rows), columns_(columns), traits_(traits), last_(static_cast<size_t>(rows) * columns) {}

void FrameWriter::Repaint(std::string& out) {
  out += "\x1b[0m";
  if (!traits_.utf8) out += "\x1b(B";
  out += "\x1b[H\x1b[2J";
  termRow_ = 0;
  termCol_ = 0;
  attr_ = -1;
  lineDrawing_ = false;
  cursorVisible_ = -1;
  cursorBlock_ = -1;
}

void FrameWriter::MoveTo(std::string& out, const std::vector<Cell>& frame, int row, int col) {
  if (termRow_ == row && termCol_ == col) return;
  if (termRow_ == row && termCol_ >= 0 && termCol_ < col) {
    int gap = col - termCol_;
    size_t first = static_cast<size_t>(row) * columns_ + termCol_;
    bool rewrite = gap <= kMaxRewrite;
    for (int i = 0; rewrite && i < gap; ++i) {
      rewrite = frame[first + i].attr == attr_ && frame[first + i].part == CellPart::kWhole;
    }
    if (rewrite) {
      for (int i = 0; i < gap; ++i) PutCell(out, frame[first + i], CellShape::kNarrow);
      return;
    }
    AppendCsi(out, gap, 'C');
  } else {
    AppendPosition(out, row, col);
  }
  termRow_ = row;
  termCol_ = col;
}

void FrameWriter::SetAttribute(std::string& out, uint8_t attr) {
  if (attr_ == attr) return;
  out += AttributeSgr(attr, traits_.depth, PlainBackground());
  attr_ = attr;
}

void FrameWriter::PutCharacter(std::string& out, char32_t ch, int columns) {
  if (traits_.utf8) {
    if (ch < 0x20 || ch == 0x7F) {
      out += Cp437ToUtf8(static_cast<uint8_t>(ch));  // never a control code to the terminal
    } else if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch <= 0xA0) {
      out += ch == 0xA0 ? ' ' : '?';  // a no-break space can render oddly; C1 controls never
    } else {
      AppendUtf8(out, ch);
    }
    return;
  }
  const int byte = ch < 0x20 ? static_cast<int>(ch) : Cp437FromGlyph(ch);
  FallbackGlyph glyph = byte >= 0 ? Cp437Fallback(static_cast<uint8_t>(byte)) : FallbackGlyph{'?', false};
  if (glyph.lineDrawing != lineDrawing_) {
    out += glyph.lineDrawing ? "\x1b(0" : "\x1b(B";
    lineDrawing_ = glyph.lineDrawing;
  }
  out.append(static_cast<size_t>(columns), glyph.ch);
}

void FrameWriter::PutCell(std::string& out, const Cell& cell, CellShape shape) {
  SetAttribute(out, cell.attr);
  const int columns = shape == CellShape::kWide ? 2 : 1;
  if (shape == CellShape::kBlank) {
    PutCharacter(out, U' ', 1);
  } else {
    PutCharacter(out, cell.ch, columns);
    // Marks follow their character; a terminal without UTF-8 shows the character alone.
    for (char32_t mark : cell.marks) {
      if (mark != 0 && traits_.utf8) AppendUtf8(out, mark);
    }
  }
  // Autowrap is off, but terminals differ about where the cursor sits after the last
  // column: find it again with an absolute move.
  termCol_ += columns;
  if (termCol_ >= columns_) termRow_ = termCol_ = -1;
}

void FrameWriter::PlaceCursor(std::string& out, const CursorState& cursor) {
  bool inside = cursor.row >= 0 && cursor.row < rows_ && cursor.col >= 0 && cursor.col < columns_;
  int visible = inside && !IsHidden(cursor.shape) ? 1 : 0;
  if (visible) {
    if (termRow_ != cursor.row || termCol_ != cursor.col) {
      AppendPosition(out, cursor.row, cursor.col);
      termRow_ = cursor.row;
      termCol_ = cursor.col;
    }
    int block = IsBlock(cursor.shape) ? 1 : 0;
    if (block != cursorBlock_) {
      out += CursorShapeSequence(traits_.cursorShapes, block == 1);
      cursorBlock_ = block;
    }
  }
  if (visible != cursorVisible_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursorVisible_ = visible;
  }
}

std::string FrameWriter::Render(const std::vector<Cell>& frame, const CursorState& cursor) {
  std::string out;
  if (!valid_) Repaint(out);
  for (int row = 0; row < rows_; ++row) {
    const size_t start = static_cast<size_t>(row) * columns_;
    const Cell* now = &frame[start];
    const Cell* before = &last_[start];
    for (int col = 0; col < columns_; ++col) {
      const CellShape shape = ShapeOf(now, columns_, col);
      if (shape == CellShape::kSkipped) continue;
      if (valid_ && !NeedsDrawing(now, before, columns_, col)) continue;
      MoveTo(out, frame, row, col);
      PutCell(out, now[col], shape);
    }
  }
  if (lineDrawing_) {
    out += "\x1b(B";
    lineDrawing_ = false;
  }
  last_ = frame;
  valid_ = true;
  PlaceCursor(out, cursor);
  return out;
}

}  // namespace platform
