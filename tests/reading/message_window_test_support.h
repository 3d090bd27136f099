// Message window tests: the dialog fixture (in-memory screen, scripted keyboard) over a
// generated packet that is unpacked into a fresh directory, read and scanned into the
// conference table as the open-packet cycle does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/temp_directory.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/packet_extensions.h"
#include "qwkgen/packet_builder.h"
#include "reading/find_hit.h"
#include "ui/dialog_test_support.h"

namespace reading {

class MessagePacketTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    ui::ScrollBarAttr = ui::TheSettings.colours.SCROLL;
    ui::ExplodeDelay = 0;
    char buffer[4096];
    previousDirectory_ = getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
  }
  void TearDown() override {
    qwk::CloseMessageFile();
    qwk::ReleaseConferenceTable();
    qwk::ClosePacketExtensions();
    FindHit = FindHitPlace{};
    ShownMessageIdentity = -1;
    EXPECT_EQ(chdir(previousDirectory_.c_str()), 0);
    ui::DialogTest::TearDown();
  }

  // Writes the packet's files, makes their directory current and reads them in.
  void Open(const qwkgen::PacketDescription& packet) {
    ASSERT_TRUE(qwkgen::WritePacketDirectory(packet, work_.Path()));
    ASSERT_EQ(chdir(work_.Path().c_str()), 0);
    ASSERT_TRUE(qwk::ReadControlFile(false, true, ""));
    ASSERT_EQ(qwk::OpenMessageFile("MESSAGES.DAT"), 0);
    qwk::OpenPacketExtensions();
    qwk::ScanMessages();
  }

  // A board with conference 1 "General" holding these messages (numbered from 1).
  static qwkgen::PacketDescription Board(std::vector<qwkgen::GenMessage> messages) {
    qwkgen::PacketDescription board;
    board.conferences = {{0, "Main"}, {1, "General"}};
    int number = 1;
    for (qwkgen::GenMessage& message : messages) {
      if (message.number == 0) message.number = number;
      ++number;
      if (message.conference == 0) message.conference = 1;
      if (message.to.empty()) message.to = "JOHN DOE";
      if (message.from.empty()) message.from = "JANE ROE";
      if (message.subject.empty()) message.subject = "Hello";
    }
    board.messages = std::move(messages);
    return board;
  }

  static qwkgen::GenMessage Text(std::vector<std::string> lines) {
    qwkgen::GenMessage message;
    message.lines = std::move(lines);
    return message;
  }

  // Makes the conference with that number current at position.
  static void Enter(int conferenceNumber, int position) {
    ASSERT_TRUE(qwk::FindConference(conferenceNumber, true));
    qwk::CurrentPosition[qwk::CurrentConference] = static_cast<uint16_t>(position);
  }

  testing_support::TempDirectory work_;
  std::string previousDirectory_;
};

}  // namespace reading
