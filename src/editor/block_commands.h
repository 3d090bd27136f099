// The marked block: a range of whole lines in one of the two windows.
#pragma once
#include <string>

#include "editor/edit_window.h"

namespace editor {

inline constexpr const char* kNoLinesMarked = "No lines marked";
inline constexpr const char* kInvalidDestination = "Invalid destination position";
inline constexpr const char* kFileTooBig = "File would become too big";

// Marks the cursor line (the last line at the end-of-text mark): a new block of one
// line, or the nearer end of the block moves to it. A block of the other window is
// unmarked first.
void MarkLine(EditWindow& w);
// Copies (or moves) the block's lines before the cursor line; the block then covers
// them in this window. Returns the message to show, or an empty text on success.
std::string CopyBlock(EditWindow& w, bool move);
// Removes the block's lines when this window owns the block.
void DeleteBlock(EditWindow& w);

}  // namespace editor
