// platform::Screen on the controlling terminal. The program draws into a cell array; Flush
// sends what changed since the last flush.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_writer.h"
#include "platform/screen.h"
#include "platform/terminal_session.h"

namespace platform {

class TerminalScreen : public Screen {
 public:
  explicit TerminalScreen(TerminalSession& session);
  ~TerminalScreen() override;

  int Rows() const override { return rows_; }
  int Columns() const override { return columns_; }
  bool IsColour() const override;
  void Put(int row, int col, Cell cell) override;
  Cell Get(int row, int col) const override;
  void SetCursor(int row, int col) override;
  void SetCursorShape(uint16_t shape) override { cursor_.shape = shape; }
  uint16_t CursorShape() const override { return cursor_.shape; }
  int CursorRow() const override { return cursor_.row; }
  int CursorCol() const override { return cursor_.col; }
  void Flush() override;
  void Invalidate() override { writer_.Invalidate(); }
  void Delay(int milliseconds) override;
  void Sound(int hertz) override;
  void NoSound() override { sounding_ = false; }
  void Suspend() override;
  void Resume() override;

 private:
  void TakeTerminalSize();

  TerminalSession& session_;
  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  CursorState cursor_;
  FrameWriter writer_;
  bool sounding_ = false;
};

// The screen of the controlling terminal, in raw mode on the alternate screen until the
// returned object is destroyed or the program ends. nullptr when there is no terminal.
std::unique_ptr<Screen> OpenTerminalScreen();

// Why a terminal of this TERM cannot hold the full-screen display ("" when it can):
// a dumb terminal cannot move the cursor. program names the program in the text.
std::string FullScreenRefusal(std::string_view term, const std::string& program);

}  // namespace platform
