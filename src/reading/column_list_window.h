// A list shown in columns that run down, then right (the conference window), with a
// horizontal scroll bar. The caller runs the key loop as for a ListWindow.
#pragma once
#include <functional>
#include <string>

#include "platform/keys.h"
#include "reading/list_source.h"
#include "reading/list_window.h"
#include "ui/window.h"

namespace reading {

class ColumnListWindow {
 public:
  explicit ColumnListWindow(ListSource& items) : items_(items) {}
  ColumnListWindow(const ColumnListWindow&) = delete;
  ColumnListWindow& operator=(const ColumnListWindow&) = delete;

  // Opens the framed panel (a horizontal bar in ui::ScrollBarAttr); the column width is
  // the longest item text (at least 1), the column count the width divided by it.
  bool Open(int row, int col, int height, int width, const ListColours& colours,
            int frameStyle, const std::string& title, int highlighted = 0);
  void Close();
  // As ListWindow::FollowScreenSize: the columns are counted again at the new width.
  void FollowScreenSize(std::function<ui::Placement()> place, std::function<void()> beforeDraw = {});

  // Highlights item i, scrolling one column at a time while its column is past the
  // middle of the window and more columns follow.
  void SetHighlighted(int index);
  void Draw();
  ListAction HandleKey(platform::KeyCode key);
  // Steps from the highlighted item by step (1 or -1) to the next item with both flags,
  // with wrap going on from the other end; false (nothing moves) when there is none.
  bool StepToMarked(int step, bool wrap = false);
  ListAction HandleClick();

  int Highlighted() const { return (firstColumn_ + column_) * height_ + row_; }
  std::string HighlightedText() const;
  int ColumnWidth() const { return columnWidth_; }
  int Columns() const { return columns_; }
  int First() const { return firstColumn_ * height_; }
  ui::PanelWindow& Panel() { return panel_; }

  std::string FindText;

 private:
  // Highlights index, scrolling just enough to show its column.
  void MoveTo(int index);
  void DrawColumns();
  // The column width (the longest item text) and how many columns fit the width.
  void CountColumns();

  ListSource& items_;
  ui::PanelWindow panel_;
  ListColours colours_;
  int height_ = 1;
  int width_ = 0;
  int columnWidth_ = 1;
  int columns_ = 1;
  int firstColumn_ = 0;  // the first item shown is firstColumn_ * height_
  int column_ = 0;
  int row_ = 0;
};

}  // namespace reading
