// A reply directory, a conference table and recording fakes for the reply packet's
// archivers and message boxes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/temp_directory.h"
#include "qwk/conference_table.h"
#include "qwk/header_block_writer.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"

namespace testing_support {

// Spaces that pad the fixed-width fields of the expected records.
inline std::string Blank(size_t count) { return std::string(count, ' '); }

// Each test gets its own temporary reply directory and the board id MYBBS, hence MYBBS.MSG and
// MYBBS.REP. It also gets conferences 1 and 1000 and a report handler that records into messages.
class ReplyPacketFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qwk::RepDirectory = dir.Path() + "/";
    qwk::ThePacketInfo = {};
    qwk::ThePacketInfo.BoardId = "MYBBS";
    qwk::StartConferenceTable(1);
    qwk::AddConference(1, "General");
    qwk::AddConference(1000, "Big");
    qwk::TheReplyPacketServices = {};
    messages.clear();
    // The handler lambda captures nothing, so it reaches messages through the static member.
    qwk::SetReportHandlers(nullptr, [](const std::string& text, const std::string& title) {
      messages.push_back(title + "|" + text);
    });
    // A fixed DOS stamp makes the archive bytes the same on every run.
    qwk::TheReplyPacketServices.DosStampNow = [] { return 0x5843528Fu; };
    qwk::TheReplyPacketServices.unpackDirectory = dir / "UNPACK";
  }
  // Replies, the conference table, the services and the report handlers are global, so each is
  // reset before the next test.
  void TearDown() override {
    qwk::ReleaseReplies();
    qwk::ReleaseConferenceTable();
    qwk::TheReplyPacketServices = {};
    qwk::SetReportHandlers(nullptr, nullptr);
  }

  // A private reply stored on 03-14-2026 at 14:05.
  void AddReply(int conference, const std::string& to, const std::string& from, const std::string& subject,
                int32_t referTo, const std::vector<std::string>& lines) {
    auto entry = std::make_unique<qwk::ReplyEntry>();
    entry->Status = '*';
    // The conference number doubles as the message number.
    entry->MsgNumber = conference;
    entry->ConfNumber = static_cast<uint16_t>(conference);
    entry->Date = platform::DayNumber(2026, 3, 14);
    entry->Time = platform::TimeOfDay(14, 5, 0);
    entry->To = to;
    entry->From = from;
    entry->Subject = subject;
    entry->ReferTo = referTo;
    entry->Text = qwk::QwkTextFromLines(lines.data(), lines.size());
    // Blocks is size / 128 + 1, so a 131-byte text gives 2.
    entry->Blocks = static_cast<uint8_t>(entry->Text.size() / 128 + 1);
    // A failed ASSERT here ends only this helper; the calling test carries on.
    ASSERT_TRUE(qwk::AppendReply(std::move(entry)));
  }

  TempDirectory dir;
  // Reported texts, "title|text".
  static inline std::vector<std::string> messages;
  std::vector<std::string> packCalls;
};

}  // namespace testing_support
