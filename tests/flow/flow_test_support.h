// Shared set-up of the external-program tests: scratch directories, a private PATH and
// configuration directory, and small executable scripts standing in for programs.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "config/config_location.h"
#include "platform/environment.h"
#include "platform/memory_screen.h"
#include "platform/scripted_keyboard.h"
#include "platform/temp_directory.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace flow {

class ProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPath_ = platform::GetEnvironment("PATH");
    savedConfigDirectory_ = config::ConfigDirectory;
    savedSettings_ = ui::TheSettings;
    std::filesystem::create_directory(root / "CONFIG");
    std::filesystem::create_directory(root / "BIN");
    config::ConfigDirectory = root / "CONFIG/";
    platform::SetEnvironment("PATH", root / "BIN" + ":" + savedPath_);
  }
  void TearDown() override {
    platform::SetEnvironment("PATH", savedPath_);
    config::ConfigDirectory = savedConfigDirectory_;
    ui::TheSettings = savedSettings_;
  }

  // An executable shell script at root/relativePath.
  void WriteScript(const std::string& relativePath, const std::string& body) {
    root.Write(relativePath, "#!/bin/sh\n" + body + "\n");
    chmod((root / relativePath).c_str(), 0755);
  }

  testing_support::TempDirectory root;

 private:
  std::string savedPath_;
  std::string savedConfigDirectory_;
  ui::Settings savedSettings_;
};

// ProgramsTest with a running window manager and a scripted keyboard for the boxes.
class ScreenProgramsTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    std::string message;
    ASSERT_TRUE(ui::StartWindowManager(screen, message));
    ui::BindKeyboard(&keyboard);
  }
  void TearDown() override {
    ui::ResetKeyInput();
    ui::StopWindowManager();
    ProgramsTest::TearDown();
  }

  std::string ScreenText() const {
    std::string text;
    for (int row = 0; row < screen.Rows(); ++row) text += screen.TrimmedRowText(row) + "\n";
    return text;
  }

  platform::MemoryScreen screen{25};
  platform::ScriptedKeyboard keyboard;
};

}  // namespace flow
