// A list shown one item per row in a framed panel with a vertical scroll bar: the message
// index, choice menus, the packet and bulletin lists. The caller runs the key loop:
//
//   while (true) {
//     KeyCode key = ui::WaitKey(&list.Panel(), helpContext);
//     if (key == kF10) key = kEnter;
//     if (key == kEsc) break;
//     if (IsChooseKey(key) || list.HandleKey(key, true) == ListAction::kChosen) { ... }
//   }
#pragma once
#include <functional>
#include <string>

#include "platform/keys.h"
#include "reading/list_source.h"
#include "ui/window.h"

namespace reading {

struct ListColours {
  ui::Attr window = 0x07;     // items
  ui::Attr highlight = 0x70;  // the highlighted item
  ui::Attr frame = 0x07;
  ui::Attr title = 0x07;
};
// WINDOW, HIGHLIGHT, BORDER and HEADER of the settings.
ListColours SettingsListColours();

enum class ListAction {
  kIgnored,  // not a key of the list
  kMoved,    // handled (the highlight may or may not have moved)
  kChosen,   // a click on the highlighted item: counts as Enter
  kHotKey,   // a hot key moved the highlight; menus treat it as Enter
};

// Enter, space, '+' and '=' choose in every list.
bool IsChooseKey(platform::KeyCode key);

class ListWindow {
 public:
  explicit ListWindow(ListSource& items) : items_(items) {}
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;

  // Opens a framed panel whose inner height is the smaller of height and the item
  // count, with a vertical bar in ui::ScrollBarAttr, highlights item `highlighted`
  // (the next selectable one when it is not), draws and puts the mouse pointer on it.
  bool Open(int row, int col, int height, int width, const ListColours& colours,
            int frameStyle, const std::string& title, int highlighted = 0);
  void Close();
  // Follows a resize of the screen (call after Open): place gives the geometry Open took
  // (its height the most rows), and the list is drawn again there, the highlighted item in
  // view; beforeDraw, when given, first renews what the size changes (item texts, labels).
  void FollowScreenSize(std::function<ui::Placement()> place, std::function<void()> beforeDraw = {});
  // New colours for the list: the frame at once, every row at the next Draw.
  void SetColours(const ListColours& colours);

  // Highlights item i, bringing it to the middle of the window where possible.
  void SetHighlighted(int index);
  // Draws the rows that changed since the last draw and the scroll bar's thumb.
  void Draw();
  // Movement, search, hot-key and mouse keys; pageKeys allows PgUp and PgDn. Draws.
  ListAction HandleKey(platform::KeyCode key, bool pageKeys);
  // A left click at ui::ClickRow / ui::ClickCol.
  ListAction HandleClick();
  // The next selectable item after the highlighted one (wrapping) whose hot key is
  // the upper-cased letter; false when there is none.
  bool HotKeyJump(char letter);

  int Highlighted() const { return first_ + row_; }
  std::string HighlightedText() const;
  int First() const { return first_; }
  int Row() const { return row_; }
  int Height() const { return height_; }
  ui::PanelWindow& Panel() { return panel_; }

  std::string FindText;

 private:
  bool MoveUpOne();
  bool MoveDownOne();
  // Steps with move until accept(item) holds; restores the old place when it fails.
  bool StepUntil(bool (ListWindow::*move)(), bool (ListSource::*accept)(int) const);
  // Keeps the current place when its item is selectable, else steps in that direction.
  bool SettleUp();
  bool SettleDown();
  void Home();
  void End();
  void PageUp();
  void PageDown();
  void DrawRow(int row);
  // Takes the panel's size after a resize and draws every row.
  void TakePanelSize();

  ListSource& items_;
  ui::PanelWindow panel_;
  ListColours colours_;
  int height_ = 0;
  int width_ = 0;
  int first_ = 0;
  int row_ = 0;
  int drawnFirst_ = -1;
  int drawnRow_ = -1;
};

}  // namespace reading
