// Small framed windows of the packet window's commands: a prompt with one entry field.
#pragma once
#include <functional>
#include <string>

#include "ui/window.h"

namespace flow {

// Help contexts of the packet window and its questions.
enum PacketHelp : int {
  kHelpPacketWindow = 1,
  kHelpChooseBoard = 2,
  kHelpBoardId = 3,
  kHelpUserName = 4,
  kHelpPacker = 5,
  kHelpRename = 6,
  kHelpPacketSort = 7,
};

// Opens a framed window in the WINDOW, BORDER and HEADER colours; a window that cannot
// be opened ends the program (FatalError).
bool OpenDialogWindow(ui::PanelWindow& window, int row, int col, int height, int width,
                      const std::string& title);

// Writes the prompt at (row, 1) and edits text in a field at (row, col) until Enter with
// a text that accept takes (Trim is applied first), or Esc. True for Enter. A width
// shows that many columns of a longer text, which scrolls sideways; 0 shows maxLen.
bool AskForText(ui::Window& window, int row, const std::string& prompt, int col, int maxLen,
                int flags, int helpContext, std::string& text,
                const std::function<bool(const std::string&)>& accept, int width = 0);

}  // namespace flow
