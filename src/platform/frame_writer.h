// Turns frames of cells into the bytes that update a terminal. Keeps the last frame it
// sent and emits only the cells that changed, moving the cursor and switching colours
// only where needed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/screen.h"

namespace platform {

// How a terminal lets the program choose between the normal and the big cursor.
enum class CursorShapes : uint8_t {
  None,
  Decscusr,      // CSI n SP q (xterm and most emulators)
  LinuxConsole,  // CSI ? n c
};

// The sequence that puts the terminal's own cursor shape back.
const char* DefaultCursorShapeSequence(CursorShapes shapes);

struct TerminalTraits {
  ColourDepth depth = ColourDepth::Sixteen;
  bool utf8 = true;           // characters as UTF-8, else ASCII and VT100 line drawing
  CursorShapes cursorShapes = CursorShapes::Decscusr;
};

struct CursorState {
  int row = 0;
  int col = 0;
  uint16_t shape = kCursorNormal;
};

class FrameWriter {
 public:
  FrameWriter(int rows, int columns, TerminalTraits traits);

  // The bytes that turn what the terminal shows into frame (rows x columns cells,
  // row by row) with the cursor as given. The frame becomes the last one sent.
  std::string Render(const std::vector<Cell>& frame, const CursorState& cursor);

  // The terminal's contents are unknown (start, resize, resume): the next Render clears
  // the terminal and sends every cell.
  void Invalidate() { valid_ = false; }

 private:
  void Repaint(std::string& out);
  void MoveTo(std::string& out, const std::vector<Cell>& frame, int row, int col);
  void SetAttribute(std::string& out, uint8_t attr);
  // A character of that many columns: UTF-8, or the CP437 fallbacks ('?' per column for
  // a character CP437 lacks).
  void PutCharacter(std::string& out, char32_t ch, int columns);
  void PutCell(std::string& out, const Cell& cell, CellShape shape);
  void PlaceCursor(std::string& out, const CursorState& cursor);

  int rows_;
  int columns_;
  TerminalTraits traits_;
  std::vector<Cell> last_;
  bool valid_ = false;
  // What the terminal is known to be in; -1 when unknown.
  int termRow_ = -1;
  int termCol_ = -1;
  int attr_ = -1;
  bool lineDrawing_ = false;
  int cursorVisible_ = -1;
  int cursorBlock_ = -1;
};

}  // namespace platform
