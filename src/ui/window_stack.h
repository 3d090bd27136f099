// Internals of the window manager shared by the window files: the running manager's
// state, composition of screen regions, and the cover test for direct writes.
#pragma once
#include <array>
#include <vector>

#include "ui/window.h"

namespace ui {

struct ScreenRect {
  int row = 0;
  int col = 0;
  int height = 0;
  int width = 0;
};

class WindowStack {
 private:
  static void LayOutAgain(int rows, int columns);
  static void KeepOnScreen(Window& w);

 public:
 public:
  static bool Running();
  static unsigned Generation();
  static platform::Screen& Screen();
  static int Rows();
  static int Columns();
  static Window*& Top();
  static platform::Keyboard* Keyboard();

  // Composes the windows from start upwards into the composition buffer and copies the
  // region (grown by one cell on every side with withFrame) to the screen.
  static void Compose(const Window* start, ScreenRect region, bool withFrame);
  // The whole screen, composed from ScreenWindow.
  static void ComposeAll();
  // The window's rectangle, composed from start.
  static void ComposeWindow(const Window* start, const Window& window);
  // True when a window above w covers screen cell (row, col), frames included.
  static bool Covered(const Window& w, int row, int col);
  // Marks in visible[c + 1] the columns c of screen row that no window above w covers
  // (from -1 to Columns()).
  static void VisibleColumns(const Window& w, int row, std::vector<bool>& visible);
  // The geometry rules of Open and MoveResize.
  static bool GeometryFits(int row, int col, int height, int width, int frameStyle);

  // While the screen is too small, the windows draw only into their buffers.
  static bool TooSmall();
  static bool TakeScreenSize();
  // Moves the window to its place on the screen in use (or onto it); true when it moved.
  static bool FitScreen(Window& w);

  static bool Start(platform::Screen& screen, std::string& message,
                    platform::Keyboard* keyboard);
  static void Stop();
};

}  // namespace ui
