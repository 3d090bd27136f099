// A running window manager on a 25-row memory screen and item lists for list tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/memory_screen.h"
#include "reading/item_list.h"
#include "ui/settings.h"
#include "ui/window.h"

namespace reading {

class ListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string message;
    ASSERT_TRUE(ui::StartWindowManager(screen_, message));
    ui::TheSettings = ui::Settings();
    ui::ApplyColourDefaults(ui::TheSettings.colours, true);
    ui::ScrollBarAttr = ui::TheSettings.colours.SCROLL;
    ui::ExplodeDelay = 0;
  }
  void TearDown() override { ui::StopWindowManager(); }

  // "Item 00", "Item 01", ... all selectable, without hot keys.
  static void Fill(ItemList& items, int count) {
    for (int i = 0; i < count; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "Item %02d", i);
      items.Add(true, false, 0, text);
    }
  }

  ui::Attr AttrAt(int row, int col) const { return screen_.RowAttrs(row)[col]; }

  static constexpr ui::Attr kWindow = 0x1E;
  static constexpr ui::Attr kHighlight = 0x3E;

  platform::MemoryScreen screen_{25};
};

}  // namespace reading
