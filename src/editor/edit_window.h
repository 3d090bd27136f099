// One edit window of the reply editor: its text, cursor, scroll position and the line
// being edited. The block and the deleted-lines stack are shared by both windows.
//
// Invariant: LineBuf holds line CurLine of Lines padded with blanks to kLineBufSize, or
// blanks when CurLine == LineCount(). StoreLine() writes it back before anything reads
// or changes other lines; LoadLine() refreshes it after the cursor moved to another line.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "editor/edit_text.h"
#include "platform/keys.h"

namespace editor {

constexpr int kMaxLines = 1000;
constexpr int kLineBufSize = 255;
constexpr int kMaxLoadedLineLength = 79;
constexpr int kDefaultRightMargin = 72;
constexpr int kDeletedLinesKept = 10;

struct EditWindow;

// State both windows share.
struct EditShared {
  EditWindow* BlockOwner = nullptr;  // none when no block is marked
  int BlockFirst = 0;                // inclusive line indices in the owner
  int BlockLast = 0;
  std::deque<EditText> DeletedLines;  // newest at the front
  platform::KeyCode LastKey = 0;         // for the Home and End repeat counts
};

struct EditWindow {
  std::string FileName;
  int RightMargin = kDefaultRightMargin;
  int TopLine = 0;
  int CurLine = 0;
  int CurColumn = 1;   // 1 to kLineBufSize
  int ShownOffset = 1;
  int HomeCount = 0;
  int EndCount = 0;
  bool Insert = true;
  bool Redraw = true;
  bool Changed = false;
  bool PartlyLoaded = false;  // FileName holds more than was loaded: never written over
  std::string LineEnd = "\r\n";  // what ends each line when the text is written: the file's own
  bool Utf8 = false;  // the file is read and written in UTF-8, else in CP437
  EditText LineBuf = EditText(kLineBufSize, U' ');
  std::vector<EditText> Lines;  // no trailing blanks

  // Interior size of the window on the screen.
  int Height = 1;
  int Width = 78;
  EditShared* Shared = nullptr;

  int LineCount() const { return static_cast<int>(Lines.size()); }
  bool AtEndMark() const { return CurLine >= LineCount(); }
  bool OwnsBlock() const { return Shared != nullptr && Shared->BlockOwner == this; }
  // The cursor line as edited so far, without trailing blanks.
  EditText CurrentText() const;
};

// True when LineBuf differs from the stored cursor line.
bool CursorLineChanged(const EditWindow& w);
// Writes LineBuf back into Lines (trailing blanks removed); sets Changed when it differs.
void StoreLine(EditWindow& w);
// Fills LineBuf from line CurLine (blanks at the end-of-text position).
void LoadLine(EditWindow& w);
// Inserts text (trailing blanks removed) as line i; block boundaries at or after i move
// down. False, with nothing changed, when the text already holds kMaxLines lines.
bool InsertLine(EditWindow& w, int i, const EditText& text);
// Removes line i; the block shrinks around it and is unmarked when it becomes empty.
void DeleteLine(EditWindow& w, int i);
// Replaces line i (trailing blanks removed); reloads LineBuf when i is the cursor line.
void SetLine(EditWindow& w, int i, const EditText& text);
// Moves the cursor to another line, storing and loading LineBuf.
void GoToLine(EditWindow& w, int line);
// Moves TopLine just enough to keep the cursor line inside the window.
void KeepCursorVisible(EditWindow& w);
// Unmarks the block.
void Unmark(EditShared& shared);
// True when line i of this window is inside the block.
bool InBlock(const EditWindow& w, int i);

}  // namespace editor
