/*
 * Runs a modal colour chooser. A grid window shows each background and foreground pair as a
 * square, and a one-cell marker window placed over the grid shows the current value. Keys and left
 * clicks change the value in place, and each change is reported through the callback. On Esc the
 * starting value is restored before the marker and then the grid are closed.
 */
#include "config/colour_picker.h"

#include "platform/keys.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace config {

namespace {

namespace key = platform::key;
using platform::KeyCode;

constexpr int kPickerRow = 9;
constexpr int kPickerCol = 4;
constexpr int kBackgrounds = 8;
constexpr int kForegrounds = 16;
constexpr ui::Attr kPickerAttr = 0x70;
constexpr uint8_t kBlink = 0x80;
constexpr uint8_t kSquare = 0xFE;
constexpr int kPickerHelp = 80;

// The attribute byte holds the foreground in its low four bits, the background in bits 4-6 and
// blink in the top bit. For example, 0x9E gives foreground 14, background 1 and blink set.
int Foreground(uint8_t value) { return value & 0x0F; }
int Background(uint8_t value) { return (value >> 4) & 0x07; }
uint8_t Attribute(int background, int foreground, bool blink) {
  return static_cast<uint8_t>((blink ? kBlink : 0) | background << 4 | foreground);
}

// A failure to open either picker window ends the program through FatalError instead of returning.
void OpenOrDie(ui::Window& window, int row, int col, int height, int width) {
  if (!window.Open(row, col, height, width, kPickerAttr, ui::kSingleFrame, kPickerAttr, "", kPickerAttr,
                   ui::ExplodeDelay)) {
    ui::FatalError(ui::kNoWindowMemory);
  }
}

// The new value after a key of the picker (End and PgDn keep the blink bit, the other
// moves clear it); false for keys that do not move.
bool Move(KeyCode code, uint8_t& value) {
  int fg = Foreground(value);
  int bg = Background(value);
  bool blink = (value & kBlink) != 0;
  switch (code) {
    // Adding kForegrounds - 1 before the modulo wraps left from 0 to 15 without a negative
    // remainder. The Up case wraps the same way over the 8 backgrounds.
    case key::kLeft: fg = (fg + kForegrounds - 1) % kForegrounds; blink = false; break;
    case key::kRight: fg = (fg + 1) % kForegrounds; blink = false; break;
    case key::kUp: bg = (bg + kBackgrounds - 1) % kBackgrounds; blink = false; break;
    case key::kDown: bg = (bg + 1) % kBackgrounds; blink = false; break;
    case key::kHome: fg = 0; blink = false; break;
    case key::kEnd: fg = kForegrounds - 1; break;
    case key::kPgUp: bg = 0; blink = false; break;
    case key::kPgDn: bg = kBackgrounds - 1; break;
    default: return false;
  }
  value = Attribute(bg, fg, blink);
  return true;
}

bool Accepts(KeyCode code) {
  return code == key::kEnter || code == ' ' || code == '+' || code == '=' || code == key::kF10;
}

}  // namespace

bool ColourPicker(uint8_t& value, const std::function<void()>& changed) {
  const uint8_t start = value;
  ui::PanelWindow grid;
  OpenOrDie(grid, kPickerRow, kPickerCol, kBackgrounds, kForegrounds);
  for (int bg = 0; bg < kBackgrounds; ++bg) {
    for (int fg = 0; fg < kForegrounds; ++fg) grid.PutCell(bg, fg, kSquare, Attribute(bg, fg, false));
  }
  ui::Window marker;
  // The marker starts on the cell of the incoming value. Each pass of the loop places it again
  // relative to the grid's actual position.
  OpenOrDie(marker, kPickerRow + Background(value), kPickerCol + Foreground(value), 1, 1);
  bool accepted = false;
  for (;;) {
    marker.MoveResize(grid.Row() + Background(value), grid.Col() + Foreground(value), 1, 1);
    marker.PutCell(0, 0, kSquare, value);
    marker.HideCursorAt(0, 0);
    const KeyCode code = ui::WaitKey(&grid, ui::kShowMouse, kPickerHelp);
    if (code == key::kEsc) break;
    if (Accepts(code)) {
      accepted = true;
      break;
    }
    if (code == key::kMouseLeft) {
      // Clicks outside the 8 by 16 grid are ignored. ClickRow and ClickCol are used directly as
      // the grid's own row and column.
      if (ui::ClickRow < 0 || ui::ClickRow >= kBackgrounds || ui::ClickCol < 0 || ui::ClickCol >= kForegrounds) continue;
      const uint8_t clicked = Attribute(ui::ClickRow, ui::ClickCol, false);
      // A click on the square already chosen, with blink ignored, accepts it. A second click on
      // the same square therefore acts like Enter.
      if (clicked == (value & ~kBlink)) {
        accepted = true;
        break;
      }
      value = clicked;
    } else if (!Move(code, value)) {
      continue;
    }
    // Runs after a click or a moving key, even when the value came out the same, as End does on
    // the last foreground. Ignored keys skip it through continue.
    changed();
  }
  // On Esc the callback runs once more only if the value had moved, so the caller can show the
  // restored colour.
  if (!accepted && value != start) {
    value = start;
    changed();
  }
  marker.Close();
  grid.Close();
  return accepted;
}

}  // namespace config
