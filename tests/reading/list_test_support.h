// List tests run on the dialog test fixture (window manager, scripted keyboard bound to
// WaitKey, default colours) with list windows' scroll bars switched on.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reading/item_list.h"
#include "ui/dialog_test_support.h"

namespace reading {

class ListWindowTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    ui::ScrollBarAttr = ui::TheSettings.colours.SCROLL;
    ui::ExplodeDelay = 0;
  }

  // "Item 00", "Item 01", ... all selectable, without hot keys.
  static void Fill(ItemList& items, int count) {
    for (int i = 0; i < count; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "Item %02d", i);
      items.Add(true, false, 0, text);
    }
  }

  static constexpr ui::Attr kWindow = 0x1E;
  static constexpr ui::Attr kHighlight = 0x3E;
};

}  // namespace reading
