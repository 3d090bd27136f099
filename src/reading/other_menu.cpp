/*
 * Shows the " Other " pop-up menu beside the message window and turns a choice into a message
 * window command key. OtherMenuFor builds the items from the message or the reply table, and it
 * drops the attachment request when the door does not support it. Menu opens a framed window with
 * one row per item, follows the mouse to highlight the item under the pointer, and Run reads
 * events until an item is chosen or the menu is left. The items vector must outlive the Menu,
 * which keeps only a reference to it. The quick-exit item carries Ctrl-X as a marker and is turned
 * into the Alt-X global command rather than returned.
 */
#include "reading/other_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "qwk/door_info.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace reading {

namespace {

namespace key = platform::key;

// Each item's text is padded or cut to kMenuWidth columns. The window is one row per item.
constexpr int kMenuRow = 5;  // screen place of the first item
constexpr int kMenuCol = 64;
constexpr int kMenuWidth = 15;
// Marks the "Quick exit" entry in the tables. OtherMenu never returns this key.
constexpr platform::KeyCode kQuickExitItem = platform::key::Ctrl('X');

// Every key here except the quick-exit marker is a key that the message window's Dispatch handles.
// OtherMenuFor drops 'Q' when the door takes no requests.
constexpr OtherMenuItem kMessageItems[] = {
    {"Help", 'H'},          {"Animate message", 'A'}, {"Bulk mark", 'B'},
    {"Enter message", 'E'}, {"Find text", 'F'},       {"Find next", 'N'},
    {"Find previous", 'L'}, {"Mark message", 'M'},    {"Order (sort)", 'O'},
    {"Print", 'P'},         {"Request attchmt", 'Q'}, {"Reply", 'R'},
    {"Save", 'S'},          {"Steal tagline", 'T'},   {"Forward", 'W'},
    {"Zip to reply", 'Z'},  {"Quick exit", kQuickExitItem}};
// The reply table has no 'Q' entry, so withRequest does not change it.
constexpr OtherMenuItem kReplyItems[] = {
    {"Help", 'H'},        {"Animate message", 'A'}, {"Bulk mark", 'B'},
    {"Edit reply", 'E'},  {"Find text", 'F'},       {"Find next", 'N'},
    {"Find prev", 'L'},   {"Kill reply", 'K'},      {"Mark message", 'M'},
    {"Order (sort)", 'O'}, {"Print", 'P'},          {"Save", 'S'},
    {"Zip to original", 'Z'}, {"Quick exit", kQuickExitItem}};

class Menu {
 public:
  // items_ is a reference, so the vector passed in must live as long as the Menu.
  explicit Menu(const std::vector<OtherMenuItem>& items)
      : items_(items), count_(static_cast<int>(items.size())) {}

  void Open() {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    if (!window_.Open(kMenuRow, kMenuCol, count_, kMenuWidth, colours.WINDOW,
                      ui::kSingleFrame, colours.WINDOW, "", colours.WINDOW)) {
      // Nothing more is drawn when the window cannot be opened.
      ui::FatalError(ui::kNoWindowMemory);
      return;
    }
    for (int i = 0; i < count_; ++i) DrawItem(i);
  }

  // The item under the screen cell, or -1.
  int ItemAt(int row, int col) const {
    // The window's row is the first item's row. With the window at row 5 and the pointer at row 7
    // inside its columns, the result is item 2. Rows above give a negative number and so -1.
    const int item = row - window_.Row();
    const bool inside = col >= window_.Col() && col < window_.Col() + window_.Width();
    return inside && item >= 0 && item < count_ ? item : -1;
  }

  void Highlight(int item) {
    // Only the previously highlighted row and the new one are redrawn.
    if (item == highlighted_) return;
    const int old = highlighted_;
    highlighted_ = item;
    if (old >= 0) DrawItem(old);
    if (item >= 0) DrawItem(item);
  }

  // Follows the pointer until an item is chosen (its index) or the menu is left (-1).
  int Run() {
    platform::Keyboard& keyboard = ui::TheKeyboard();
    bool moved = false;
    // Records whether the left button was already up when the menu opened. If it was still down
    // (press-drag), a release after some motion chooses. Otherwise the release only records the
    // button as up, and the next press chooses.
    bool released = !keyboard.Mouse().left;
    for (;;) {
      ui::FlushScreen();
      const platform::InputEvent event = keyboard.Read(-1);
      if (event.kind == platform::InputEvent::Kind::Key) {
        if (event.key == key::kEsc) return -1;
        // highlighted_ is -1 when the pointer is outside the items, and the caller treats that as
        // nothing chosen.
        if (event.key == key::kEnter) return highlighted_;
        continue;
      }
      if (event.kind != platform::InputEvent::Kind::Mouse) continue;
      const platform::MouseEvent& mouse = event.mouse;
      const int item = ItemAt(mouse.row, mouse.col);
      Highlight(item);
      switch (mouse.kind) {
        case platform::MouseEvent::Kind::Motion:
          if (!released) moved = true;
          break;
        case platform::MouseEvent::Kind::Release:
          // A release after a drag returns the item under the pointer, or -1 when the release is
          // outside.
          if (moved) return item;
          released = true;
          break;
        case platform::MouseEvent::Kind::Press:
          if (released) {
            // Waits for the button to go up before the choice is returned.
            ui::WaitForMouseRelease();
            return item;
          }
          break;
      }
    }
  }

  void Close() { window_.Close(); }

 private:
  void DrawItem(int item) {
    const ui::ColourSet& colours = ui::TheSettings.colours;
    std::string text = items_[static_cast<size_t>(item)].text;
    text.resize(kMenuWidth, ' ');
    window_.WriteText(item, 0, text, item == highlighted_ ? colours.HIGHLIGHT : colours.WINDOW);
  }

  const std::vector<OtherMenuItem>& items_;
  int count_;
  ui::Window window_;
  int highlighted_ = -1;
};

}  // namespace

// The lambda takes either table by auto, since the two arrays differ in length and so in type.
std::vector<OtherMenuItem> OtherMenuFor(bool inReplies, bool withRequest) {
  std::vector<OtherMenuItem> items;
  auto add = [&](const auto& table) {
    for (const OtherMenuItem& item : table) {
      if (item.key != 'Q' || withRequest) items.push_back(item);
    }
  };
  if (inReplies) {
    add(kReplyItems);
  } else {
    add(kMessageItems);
  }
  return items;
}

platform::KeyCode OtherMenu(bool inReplies) {
  // Returns 0 at once, without showing anything, when the keyboard is not bound or only Esc can
  // arrive.
  if (!ui::KeyboardBound() || ui::OnlyEscCanArrive()) return 0;
  const std::vector<OtherMenuItem> items =
      OtherMenuFor(inReplies, (qwk::TheDoorInfo.ControlTypes & qwk::kControlRequest) != 0);
  Menu menu(items);
  menu.Open();
  // The item under the pointer is highlighted before any motion is read.
  const platform::MouseStatus pointer = ui::TheKeyboard().Mouse();
  menu.Highlight(menu.ItemAt(pointer.row, pointer.col));
  const int chosen = menu.Run();
  menu.Close();
  if (chosen < 0) return 0;
  const platform::KeyCode code = items[static_cast<size_t>(chosen)].key;
  if (code == kQuickExitItem) {
    // The quick-exit key's handler asks; a confirmed exit makes every window unwind.
    ui::RunGlobalKeyCommand(key::AltLetter('X'));
    return 0;
  }
  return code;
}

}  // namespace reading
