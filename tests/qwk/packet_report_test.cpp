// The packet model's progress on a real (in-memory) screen.
#include <gtest/gtest.h>

#include "packet_fixture.h"
#include "qwk/conference_table.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "ui/dialog_test_support.h"

namespace qwk::testing {
namespace {

class PacketScreenTest : public ui::DialogTest {
 protected:
  // The message file and conference table are released before the dialog teardown. The
  // WorkDirectory member is destroyed only after the whole fixture, so the packet files stay
  // current until then.
  void TearDown() override {
    CloseMessageFile();
    ReleaseConferenceTable();
    ui::DialogTest::TearDown();
  }
  WorkDirectory directory_;
};

TEST_F(PacketScreenTest, ScanShowsItsProgressOnTheStatusLine) {
  TestMessage message;
  message.to = "SOMEONE ELSE";
  OpenPacket({{1, "One"}}, {message});
  ScanMessages();
  std::string status = screen.RowText(24);
  // Row 24 is the status line. The conference number and name start at column 19.
  EXPECT_EQ(status.substr(0, 27), "Scanning messages: (1) One ");
  // The message count appears at column 36.
  EXPECT_EQ(status.substr(36, 2), "1 ");
  EXPECT_EQ(screen.Get(24, 0).attr, ui::TheSettings.colours.STATUS);
}

TEST_F(PacketScreenTest, ALongConferenceNameIsShownWholeWithTheCountAfterIt) {
  TestMessage message;
  message.to = "SOMEONE ELSE";
  OpenPacket({{1, "Fidonet [FidoNet] General Chat 100"}}, {message});
  ScanMessages();
  // A name too long for the usual width is not cut, and the count follows it after one blank.
  EXPECT_EQ(screen.RowText(24).substr(19, 41), "(1) Fidonet [FidoNet] General Chat 100 1 ");
}

}  // namespace
}  // namespace qwk::testing
