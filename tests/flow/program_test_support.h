// The reader's start-up and packet tests: a window manager on the memory screen with a
// scripted keyboard, a private start-up directory that becomes the current directory,
// a configuration file in it, and the reader's global state reset around each test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/main_program.h"
#include "flow/opening_screen.h"
#include "flow/quick_exit.h"
#include "flow/read_packet.h"
#include "flow/work_directory.h"
#include "platform/temp_directory.h"
#include "qwk/conference_table.h"
#include "qwk/kept_copies.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "ui/dialog_test_support.h"
#include "ui/file_utilities.h"
#include "ui/user_paths.h"

namespace flow {

class ProgramTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    savedDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(root.Path());
    ui::RememberStartupDirectory();
    unsetenv("NODE");
    ResetReaderState();
    WriteConfig("");
    keys.SetExhaustionHandler([this] { ADD_FAILURE() << "key script ended; screen:\n" << screen.Dump(); });
  }
  void TearDown() override {
    std::filesystem::current_path(savedDirectory_);
    ui::SetExitAction(nullptr);
    ResetReaderState();
    ui::DialogTest::TearDown();
  }

  static void ResetReaderState() {
    OpeningScreenDrawn = false;
    EraseWorkDirectoryOnQuickExit = false;
    WorkDirectory.clear();
    ui::SetWorkDirectoryPath("");
    qwk::PacketDirectory.clear();
    TheMainRunners = {};
    ThePacketRunners = {};
    qwk::ReleaseReplies();
    qwk::ReleaseConferenceTable();
  }

  // CONFIG.QX in the start-up directory, with extra KEYWORD=value lines.
  void WriteConfig(const std::string& lines) {
    root.Write("CONFIG.QX", "QWK=" + root.Path() + "/\r\n" + lines);
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(root / name); }

  // True when the screen shows text somewhere.
  bool Shows(const std::string& text) const { return screen.Find(text).first >= 0; }

  testing_support::TempDirectory root;

 private:
  std::filesystem::path savedDirectory_;
};

}  // namespace flow
