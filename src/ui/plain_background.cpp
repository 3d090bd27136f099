/*
 * Keeps bits 4–6 of the attribute (0x1E gives 1) and invalidates the managed screen so that it
 * repaints.
 */
#include "ui/plain_background.h"

#include "platform/colour.h"
#include "ui/window.h"

namespace ui {

void UsePlainBackground(uint8_t windowAttr) {
  const int background = windowAttr >> 4 & 7;
  if (background == platform::PlainBackground()) return;
  platform::SetPlainBackground(background);
  if (WindowManagerRunning()) ManagedScreen().Invalidate();
}

}  // namespace ui
