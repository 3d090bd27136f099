// Editing one item of the configuration window's screens, by its kind.
#pragma once
#include "config/config_items.h"
#include "platform/keys.h"
#include "ui/settings.h"

namespace ui {
class PanelWindow;
}

namespace config {

// Where an item is edited: the window, the working copy and the page on screen.
struct ItemContext {
  ui::PanelWindow& window;
  ui::Settings& work;
  int page;
};

// Shows the item's value in the FIELD colour (a colour in itself, with its sample).
void ShowItem(const ItemContext& context, const ConfigItem& item);
// Edits the item until a key it does not use, which is returned for the window to act on.
platform::KeyCode EditItem(const ItemContext& context, const ConfigItem& item);
// Redraws every item of the page and, on the colour pages, the samples.
void ShowPageItems(const ItemContext& context);

}  // namespace config
