// A running window manager on a fresh in-memory screen for each test.
#pragma once
#include <gtest/gtest.h>

#include "platform/memory_screen.h"
#include "ui/window.h"

namespace ui {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string message;
    ASSERT_TRUE(StartWindowManager(screen, message));
  }
  void TearDown() override { StopWindowManager(); }

  // Starts the manager again on a fresh screen of that size.
  void UseScreen(int rows, int columns) {
    StopWindowManager();
    screen = platform::MemoryScreen(rows, columns);
    std::string message;
    ASSERT_TRUE(StartWindowManager(screen, message));
  }

  uint8_t CharAt(int row, int col) const { return screen.Cp437At(row, col); }
  uint8_t AttrAt(int row, int col) const { return screen.Get(row, col).attr; }

  platform::MemoryScreen screen{25};
};

}  // namespace ui
