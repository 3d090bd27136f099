// A packet open in a private work directory (the current directory while a test runs):
// board MYBBS of user ANN USER with conferences 0 Main, 1 General and 5 Fives, messages
// added with their text in MESSAGES.DAT, the dialogs on an in-memory screen and a
// recorder for the reply packet's reports.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/temp_directory.h"
#include "qwk/conference_table.h"
#include "qwk/door_info.h"
#include "qwk/header_block_writer.h"
#include "qwk/message_file.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "replies/reply_services.h"
#include "ui/dialog_test_support.h"

namespace replies::testing {

class ReplyTest : public ui::DialogTest {
 protected:
  void SetUp() override {
    ui::DialogTest::SetUp();
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory(dir / "REP");
    qwk::RepDirectory = dir / "REP/";
    qwk::ThePacketInfo = {};
    qwk::ThePacketInfo.BoardId = "MYBBS";
    qwk::ThePacketInfo.UserName = "ANN USER";
    qwk::ThePacketInfo.SysopName = "JOHN DOE, SYSOP";
    qwk::TheDoorInfo = {};
    qwk::TheDoorInfo.ControlName = "QMAIL";
    qwk::StartConferenceTable(2);
    qwk::AddConference(0, "Main");
    qwk::AddConference(1, "General");
    qwk::AddConference(5, "Fives");
    qwk::TheReplyPacketServices = {};
    qwk::TheReplyPacketServices.DosStampNow = [] { return 0x5843528Fu; };
    reports.clear();
    qwk::SetReportHandlers(nullptr, [](const std::string& text, const std::string& title) {
      reports.push_back(title + "|" + text);
    });
    TheReplyServices = {};
    messagesDat_ = std::string(qwk::kBlockSize, ' ');
  }
  void TearDown() override {
    TheReplyServices = {};
    qwk::CloseMessageFile();
    qwk::ReleaseReplies();
    qwk::ReleaseConferenceTable();
    qwk::TheReplyPacketServices = {};
    qwk::SetReportHandlers(nullptr, nullptr);
    std::filesystem::current_path(previousDirectory_);
    ui::DialogTest::TearDown();
  }

  // Adds a message to conference number conference with its text in MESSAGES.DAT and
  // makes it the current message of that conference (the current conference).
  qwk::MessageEntry& AddMessage(int conference, int number, const std::string& from, const std::string& to,
                                const std::string& subject, const std::vector<std::string>& lines) {
    qwk::MessageEntry& entry = qwk::NewMessageEntry();
    entry.MsgNumber = number;
    entry.From = from;
    entry.To = to;
    entry.Subject = subject;
    entry.ConfNumber = static_cast<uint16_t>(conference);
    std::string text = qwk::QwkTextFromLines(lines.data(), lines.size());
    entry.TextOffset = static_cast<int32_t>(messagesDat_.size());
    entry.Blocks = static_cast<uint8_t>(text.size() / qwk::kBlockSize + 1);
    messagesDat_ += text;
    dir.Write("MESSAGES.DAT", messagesDat_);
    qwk::CloseMessageFile();
    EXPECT_EQ(qwk::OpenMessageFile("MESSAGES.DAT"), 0);
    int index = qwk::ConferenceIndex(conference);
    qwk::ConferenceEntry& list = *qwk::ConferenceTable[index];
    list.Messages.push_back(&entry);
    list.MessageCount = static_cast<uint16_t>(list.Messages.size());
    qwk::CurrentConference = static_cast<int16_t>(index);
    qwk::CurrentPosition[index] = static_cast<uint16_t>(list.MessageCount - 1);
    return entry;
  }

  // The text lines of a stored reply (its text split at 0xE3, trailing blanks cut).
  static std::vector<std::string> TextLines(const qwk::ReplyEntry& entry) {
    std::vector<std::string> lines;
    std::string text = entry.Text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    size_t start = 0;
    for (size_t end = text.find('\xE3'); end != std::string::npos; end = text.find('\xE3', start)) {
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }

  testing_support::TempDirectory dir;
  static inline std::vector<std::string> reports;  // "title|text"

 private:
  std::filesystem::path previousDirectory_;
  std::string messagesDat_;
};

}  // namespace replies::testing
