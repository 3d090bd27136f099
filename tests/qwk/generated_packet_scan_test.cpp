// Packets from the generator open in the message scan with exactly the messages the
// generator wrote, whether they bring index files or the scan has to rebuild them; a
// message of such a packet exports with its text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "packet_fixture.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_export.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/packet_info.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "ui/utilities.h"

namespace qwk {
namespace {

using MessageKey = std::tuple<int, int32_t, std::string, std::string>;  // conference, number, from, subject

class GeneratedPacketScanTest : public testing::PacketTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Open(const qwkgen::PacketDescription& description) {
    ASSERT_TRUE(qwkgen::WritePacketDirectory(description, "."));
    ASSERT_TRUE(ReadControlFile(false, true, ""));
    ASSERT_EQ(OpenMessageFile("MESSAGES.DAT"), 0);
    ScanMessages();
  }
  void TearDown() override {
    CloseMessageFile();
    PacketTest::TearDown();
  }
};

TEST_P(GeneratedPacketScanTest, ScanFindsExactlyTheGeneratedMessages) {
  qwkgen::RealisticOptions options;
  options.messages = 400;
  options.conferences = 15;
  options.variant = 3;
  options.indexFiles = GetParam();
  qwkgen::PacketDescription description = qwkgen::RealisticPacket(options);
  Open(description);

  std::vector<MessageKey> expected, scanned;
  int expectedPersonal = 0;
  for (const qwkgen::GenMessage& message : description.messages) {
    expected.emplace_back(message.conference, message.number, ui::UpperCase(message.from), message.subject);
    expectedPersonal += ui::UpperCase(message.to) == options.userName;
  }
  ASSERT_EQ(LastConference, 14);
  for (int i = 0; i <= LastConference; ++i) {
    const ConferenceEntry& conference = *ConferenceTable[i];
    for (int j = 0; j < conference.MessageCount; ++j) {
      const MessageEntry& entry = *conference.Messages[static_cast<size_t>(j)];
      EXPECT_EQ(entry.ConfNumber, conference.Number);
      scanned.emplace_back(entry.ConfNumber, entry.MsgNumber, entry.From, entry.Subject);
    }
  }
  EXPECT_EQ(scanned, expected);  // the generator writes conference by conference
  EXPECT_GT(expectedPersonal, 0);
  EXPECT_EQ(ConferenceTable[kPersonalIndex]->MessageCount, expectedPersonal);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutIndexFiles, GeneratedPacketScanTest, ::testing::Bool());

// A list holds the first kMaxListMessages of its conference; a rebuild keeps no more
// (records, index file or entries), so its memory does not grow with the message file.
TEST_F(GeneratedPacketScanTest, RebuildKeepsWhatTheListsHoldAndNoMore) {
  qwkgen::PacketDescription description;
  description.conferences = {{0, "Main"}, {1, "Other"}};
  description.indexFiles = false;
  qwkgen::GenMessage message;
  message.to = "All";
  message.lines = {"text"};
  for (int i = 1; i <= kMaxListMessages + 5; ++i) {
    message.number = i;
    message.subject = "Subject " + std::to_string(i);
    description.messages.push_back(message);
  }
  message.conference = 1;
  message.number = 1;
  description.messages.push_back(message);
  Open(description);

  const ConferenceEntry& main = *ConferenceTable[0];
  ASSERT_EQ(main.MessageCount, kMaxListMessages);
  EXPECT_EQ(main.Messages.back()->MsgNumber, kMaxListMessages);
  EXPECT_EQ(ConferenceTable[1]->MessageCount, 1);  // a later conference is still listed
  EXPECT_EQ(MessageEntryCount(), size_t{kMaxListMessages} + 1);
  EXPECT_EQ(testing::ReadFile("000.NDX").size(), size_t{kMaxListMessages} * kIndexRecordSize);
}

TEST_F(GeneratedPacketScanTest, PacketMessageExportsWithItsText) {
  qwkgen::PacketDescription description;
  description.boardName = "Generated Board";
  description.conferences = {{3, "Local"}};
  qwkgen::GenMessage message;
  message.conference = 3;
  message.number = 501;
  message.from = "Mary Smith";
  message.to = "All";
  message.subject = "Hello";
  message.lines = {"First line", std::string(100, 'x'), "^[1mbold^[0m"};
  description.messages = {message};
  Open(description);
  ASSERT_EQ(ConferenceTable[0]->MessageCount, 1);
  ASSERT_TRUE(ExportMessage(*ConferenceTable[0]->Messages[0], false, "SAVED.TXT", false));
  std::string saved = testing::ReadFile("SAVED.TXT");
  EXPECT_NE(saved.find("From: MARY SMITH"), std::string::npos);
  EXPECT_NE(saved.find("Number: 501\r\n"), std::string::npos);
  EXPECT_NE(saved.find("  Conf: (3) Local\r\n"), std::string::npos);
  std::string text = saved.substr(saved.rfind(std::string(75, '-')) + 77);
  EXPECT_EQ(text, "First line\r\n" + std::string(100, 'x') + "\r\n" + "\x1B[1mbold\x1B[0m\r\n");
}

}  // namespace
}  // namespace qwk
