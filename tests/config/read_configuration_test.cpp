/*
 * Tests that reading and writing the configuration report trouble in message boxes on the
 * in-memory screen. ReadConfiguration shows each problem in its own Error box, one Enter per box
 * and in file order, and then applies the values it could read. WriteConfiguration reports a file
 * it cannot create and returns false. Each test works inside a fresh temporary directory that
 * TearDown removes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "config/config_location.h"
#include "config/config_writer.h"
#include "config/configuration.h"
#include "config/tagline_marks.h"
#include "ui/dialog_test_support.h"

namespace config {
namespace {

namespace fs = std::filesystem;

class ReadConfigurationBoxes : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    char pattern[] = "/tmp/orvo-read-config-XXXXXX";
    root_ = fs::path(mkdtemp(pattern));
  }
  void TearDown() override {
    fs::remove_all(root_);
    ui::DialogTest::TearDown();
  }

  fs::path root_;
};

TEST_F(ReadConfigurationBoxes, EachProblemIsShownInItsOwnBoxThenTheSettingsApply) {
  const fs::path file = root_ / "board.cfg";
  std::ofstream(file, std::ios::binary) << "REP\r\nFIDOTAGS=Y\r\nQSTYLE=9z\r\n";
  keys.Then([&] {
        auto at = Where("Missing \"=\" on line 1 in board.cfg");
        EXPECT_EQ(AttrAt(at.first, at.second), 0x70);
        EXPECT_GE(screen.Find(" Error ").first, 0);
      })
      .Key(platform::key::kEnter)
      .Then([&] { Where("Invalid hex number on line 3 in board.cfg"); })
      .Key(platform::key::kEnter);
  ReadConfiguration(file.string());
  EXPECT_EQ(ConfigFileName, "board.cfg");
  // QSTYLE keeps 7 because "9z" is refused.
  EXPECT_EQ(ui::TheSettings.QSTYLE, 7);
  EXPECT_EQ(TearLine, "");  // FIDOTAGS took effect
  EXPECT_EQ(screen.Find(" Error ").first, -1);
}

TEST_F(ReadConfigurationBoxes, AFileThatCannotBeCreatedIsReported) {
  ConfigDirectory = (root_ / "missing").string() + "/";
  ConfigFileName = "CONFIG.QX";
  keys.Then([&] {
        auto at = Where("Could not create " + ConfigDirectory + "CONFIG.QX");
        EXPECT_EQ(AttrAt(at.first, at.second), ui::TheSettings.colours.MESSAGE);
      })
      .Key(platform::key::kEnter);
  EXPECT_FALSE(WriteConfiguration());
  // WriteConfiguration does not create the missing directory; it only reports the failure.
  EXPECT_FALSE(fs::exists(root_ / "missing"));
}

}  // namespace
}  // namespace config
