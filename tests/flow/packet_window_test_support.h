// A packet directory in a scratch folder, the dialog test screen and keyboard, the
// "dd-mm-yy" date order and an open-packet cycle that only records its calls.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_location.h"
#include "flow/packet_listing.h"
#include "flow/packet_window.h"
#include "platform/files.h"
#include "platform/temp_directory.h"
#include "qwk/bookmarks.h"
#include "ui/dialog_test_support.h"
#include "ui/text_utilities.h"

namespace flow {

class PacketWindowTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    ui::ExplodeDelay = 0;
    ui::TheSettings.QWK = dir.Path();
    ui::TheSettings.PACKETSORT = kSortByName;
    savedDateOrder_ = config::DateOrder;
    config::DateOrder = 1;
    SetPacketOpener([this](const std::string& path, const std::string& packer) {
      opened.push_back(path + "|" + packer);
      if (onOpen) onOpen(path);
    });
  }
  void TearDown() override {
    SetPacketOpener(nullptr);
    config::DateOrder = savedDateOrder_;
    ui::DialogTest::TearDown();
  }

  static uint32_t Stamp(int year, int month, int day, int hours, int minutes) {
    return static_cast<uint32_t>((year - 1980) << 25 | month << 21 | day << 16 | hours << 11 |
                                 minutes << 5);
  }

  // A file of size bytes in the packet directory (or under it), stamped.
  void WriteFile(const std::string& name, size_t size, uint32_t stamp) {
    dir.Write(name, std::string(size, 'x'));
    ASSERT_EQ(platform::SetFileStamp(dir / name, stamp), 0);
  }

  // A bookmark file: the 21-byte header, then one flag byte per message.
  void WriteBookmarks(const std::string& name, const std::string& flags, uint32_t stamp) {
    dir.Write(name, std::string(qwk::kBookmarkHeaderSize, '\0') + flags);
    ASSERT_EQ(platform::SetFileStamp(dir / name, stamp), 0);
  }

  bool Exists(const std::string& name) const { return platform::PathExists(dir / name); }

  // The text of list row i of the packet window (screen row 12 + i, 43 columns).
  // The text of list row i between the corners of the top frame line (the list widens
  // for long names).
  std::string ListRow(int i) const {
    const std::string top = screen.RowText(11);
    const size_t left = top.find('\xDA') + 1;
    return screen.RowText(12 + i).substr(left, top.find('\xBF', left) - left);
  }
  bool Highlighted(int i) const {
    return AttrAt(12 + i, static_cast<int>(screen.RowText(11).find('\xDA')) + 1) == ui::TheSettings.colours.HIGHLIGHT;
  }

  testing_support::TempDirectory dir;
  std::vector<std::string> opened;  // "path|packer" of every open
  std::function<void(const std::string& path)> onOpen;

 private:
  int savedDateOrder_ = 0;
};

}  // namespace flow
