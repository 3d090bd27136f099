/*
 * Offers each key to the cursor keys, then the editing keys, then this file's command keys, and
 * stops at the first that takes it. The command keys cover deleting and restoring lines, word
 * wrap, the block commands and reading a file in. They use the dialogs only to show a non-empty
 * message or to ask for a file name.
 */
#include "editor/edit_keys.h"

#include "editor/block_commands.h"
#include "editor/cursor_keys.h"
#include "editor/deleted_lines.h"
#include "editor/editing_keys.h"
#include "editor/editor_keys.h"
#include "editor/text_file.h"
#include "editor/word_wrap.h"

namespace editor {

namespace key = platform::key;

namespace {

void ShowIfAny(EditDialogs& dialogs, const std::string& message) {
  if (!message.empty()) dialogs.ShowMessage(message);
}

void ReadFileIntoText(EditWindow& w, EditDialogs& dialogs) {
  std::string name;
  // A cancelled prompt or an empty name reads nothing and shows nothing.
  if (!dialogs.AskFileName(name) || name.empty()) return;
  const LoadResult result = LoadFile(w, name, w.CurLine);
  // A missing file always gets the fixed not-found text; any other outcome gets LoadMessage's
  // text, which is shown only when it is non-empty.
  ShowIfAny(dialogs, result.status == LoadStatus::kMissing ? kFileNotFound
                                                           : LoadMessage(name, result));
}

bool HandleCommandKey(EditWindow& w, platform::KeyCode k, EditDialogs& dialogs) {
  switch (k) {
    case key::F(9): case key::Ctrl('Y'): case keys::kAltD: DeleteCursorLine(w); break;
    case key::Ctrl('U'): case keys::kAltF9: RestoreLine(w); break;
    case key::Ctrl('B'): case keys::kAltB: case keys::kAltF: WordWrap(w); break;
    case key::F(7): case key::F(8): case keys::kAltL: MarkLine(w); break;
    // Unmark clears only the shared block state, so this window's redraw has to be requested here.
    case key::F(5): case keys::kAltU: Unmark(*w.Shared); w.Redraw = true; break;
    // The second argument is the only difference between Alt-C and Alt-M.
    case keys::kAltC: ShowIfAny(dialogs, CopyBlock(w, false)); break;
    case keys::kAltM: ShowIfAny(dialogs, CopyBlock(w, true)); break;
    case keys::kAltG: DeleteBlock(w); break;
    case keys::kAltR: ReadFileIntoText(w, dialogs); break;
    default: return false;
  }
  return true;
}

}  // namespace

bool HandleEditKey(EditWindow& w, platform::KeyCode k, EditDialogs& dialogs) {
  // The handlers short-circuit, so a key taken by the cursor keys never reaches the editing or
  // command keys.
  const bool handled = HandleCursorKey(w, k) || HandleEditingKey(w, k) ||
                       HandleCommandKey(w, k, dialogs);
  // LastKey is recorded and the view is scrolled even for a key no handler took.
  w.Shared->LastKey = k;
  KeepCursorVisible(w);
  return handled;
}

}  // namespace editor
