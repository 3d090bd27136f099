// Generated packets for the open-packet tests, and runners that record what the cycle
// ran while the packet was open.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "program_test_support.h"
#include "qwk/header_block_writer.h"
#include "qwk/packet_info.h"
#include "qwkgen/packet_builder.h"
#include "ui/text_utilities.h"

namespace flow {

class PacketTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ThePacketRunners.ReadMenu = [this](const std::string&) {
      readMenuBoards.push_back(qwk::ThePacketInfo.BoardId);
      if (duringReadMenu) duringReadMenu();
    };
  }

  // A small board with a welcome and a goodbye screen.
  static qwkgen::PacketDescription Board(const std::string& boardId) {
    qwkgen::PacketDescription board = qwkgen::OneMessageBoard(boardId);
    board.welcomeFile = "WELCOME";
    board.goodbyeFile = "GOODBYE";
    board.extraFiles = {{"WELCOME", "Welcome to " + boardId + "\r\n"}, {"GOODBYE", "Bye now\r\n"}};
    return board;
  }

  std::string WritePacket(const qwkgen::PacketDescription& packet, const std::string& fileName) {
    std::string path = root / fileName;
    EXPECT_TRUE(qwkgen::WritePacketArchive(packet, path));
    return path;
  }

  // A reply to conference 1, stored as a compose operation would store it.
  static void StoreReply() {
    auto entry = std::make_unique<qwk::ReplyEntry>();
    entry->Status = ' ';
    entry->MsgNumber = 1;
    entry->ConfNumber = 1;
    entry->Date = 0;
    entry->Time = 0;
    entry->To = "JANE ROE";
    entry->From = "JOHN DOE";
    entry->Subject = "Re: Hello";
    std::string line = "Thanks!";
    entry->Text = qwk::QwkTextFromLines(&line, 1);
    entry->Blocks = static_cast<uint8_t>(entry->Text.size() / 128 + 1);
    ASSERT_TRUE(qwk::AppendReply(std::move(entry)));
  }

  uint32_t Stamp(const std::string& name) const {
    platform::FileInfo info;
    EXPECT_EQ(platform::StatPath(root / name, info), 0) << name;
    return info.stamp;
  }

  static int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

  std::vector<std::string> readMenuBoards;
  std::function<void()> duringReadMenu;
};

}  // namespace flow
