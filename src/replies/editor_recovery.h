// Text the editor kept when a signal stopped it (REPLYFILE.SAVE beside the reply file,
// ui/recovery_files.h) is moved out of the work directory, which is emptied at the next
// open, to the first directory for kept copies (qwk/kept_copies.h: the reply packet's
// directory first) as BoardId.SAVE (BoardId.SAVE2 ...), and the user
// is told where it is: at once when the reader goes on, else at the next open. What a
// hang-up left behind (it ends the reader and the editor at once) is found at the next
// start.
#pragma once
#include <string>
#include <vector>

namespace replies {

// name (without extension) in each directory for kept copies, best first.
std::vector<std::string> KeptBases(const std::string& name);

// Moves the recovery files of replyFile to a free recovery name of the first of bases (paths
// without extension) that takes them; the paths where they are now (unmoved when they could
// not be moved).
std::vector<std::string> MoveRecoveries(const std::string& replyFile, const std::vector<std::string>& bases);
// MoveRecoveries to the kept-copy directories, named after the board.
std::vector<std::string> KeepEditorRecoveries(const std::string& replyFile);

// "... kept in~PATH" for the texts kept; empty when there are none.
std::string KeptRecoveryMessage(const std::vector<std::string>& paths);

// At a packet's open: says where texts of this board's replies are kept, if any are.
void TellKeptRecoveries();

}  // namespace replies
