// The packet generator: exact bytes of the files it builds from a small description, and
// the shape of its realistic packets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"

namespace {

using qwkgen::BuildPacket;
using qwkgen::BuiltPacket;
using qwkgen::FindFile;

std::string Blank(size_t count) { return std::string(count, ' '); }

// Conference 0 holds a two-line message and conference 7 holds a reply to it. The reply's To
// differs from userName only in case, and its single 130-character line is long enough to need a
// second text block.
qwkgen::PacketDescription TwoConferencePacket() {
  qwkgen::PacketDescription description;
  description.boardId = "MYBBS";
  description.userName = "JOHN DOE";
  description.conferences = {{0, "Main Board"}, {7, "Sysop"}};
  qwkgen::GenMessage hello;
  hello.conference = 0;
  hello.number = 10;
  hello.from = "Mary Smith";
  hello.to = "All";
  hello.subject = "Hello";
  hello.lines = {"Hi all", "Bye"};
  qwkgen::GenMessage reply = hello;
  reply.conference = 7;
  reply.number = 11;
  reply.to = "john doe";
  reply.subject = "Re: Hello";
  reply.referTo = 10;
  reply.lines = {std::string(130, 'x')};
  description.messages = {hello, reply};
  return description;
}

// Two conferences give the 1 that comes before the number/name pairs, since that line holds one
// less than the conference count. The 2 before it matches the two messages.
TEST(PacketGeneratorTest, ControlFileListsBoardUserAndConferences) {
  BuiltPacket packet = BuildPacket(TwoConferencePacket());
  ASSERT_NE(FindFile(packet, "CONTROL.DAT"), nullptr);
  EXPECT_EQ(FindFile(packet, "CONTROL.DAT")->bytes,
            "Test Board\r\nSpringfield\r\n555-0100\r\nSam Sysop, Sysop\r\n12345,MYBBS\r\n"
            "01-15-2026,12:00:00\r\nJOHN DOE\r\n\r\n0\r\n2\r\n1\r\n0\r\nMain Board\r\n7\r\nSysop\r\n"
            "\r\n\r\n\r\n");
}

TEST(PacketGeneratorTest, MessagesFileHoldsTitleHeadersAndPaddedText) {
  BuiltPacket packet = BuildPacket(TwoConferencePacket());
  const std::string& data = FindFile(packet, "MESSAGES.DAT")->bytes;
  // Title, header + 1 text block, header + 2 text blocks (130 characters + 0xE3).
  ASSERT_EQ(data.size(), 6u * 128);
  // Block numbers count from 1 at the title. The first header is block 2 and its text is block 3,
  // so the second header is block 4.
  EXPECT_EQ(packet.headerBlocks, (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(data.substr(0, 128), "Produced by qwkgen" + Blank(110));
  std::string firstHeader = data.substr(128, 128);
  // The header begins with a status byte, the number padded to seven characters, an
  // eight-character date, a five-character time and To padded to 25. That makes 1+7+8+5+25 = 46
  // bytes.
  EXPECT_EQ(firstHeader.substr(0, 46), " 10     01-15-2612:00All" + Blank(22));
  // At offset 108 come the refer-to field (8 bytes, blank here), the block count including the
  // header (6 bytes, "2" for header plus one text block), a flag byte and the conference as a
  // little-endian 16-bit word (0 here).
  EXPECT_EQ(firstHeader.substr(108, 17), Blank(8) + "2     \xE1" + std::string(2, '\0'));
  // "Hi all", 0xE3, "Bye", 0xE3 come to 11 bytes, so 117 blanks fill the block.
  EXPECT_EQ(data.substr(256, 128), "Hi all\xE3" "Bye\xE3" + Blank(117));
  std::string secondHeader = data.substr(384, 128);
  // The reply refers to message 10 and counts 3 blocks, since its 131 bytes of text take two
  // blocks. Its conference word is 7, low byte first.
  EXPECT_EQ(secondHeader.substr(108, 17), "10      3     \xE1\x07" + std::string(1, '\0'));
}

TEST(PacketGeneratorTest, IndexFilesHoldMbfBlockNumbersAndConferenceByte) {
  BuiltPacket packet = BuildPacket(TwoConferencePacket());
  ASSERT_NE(FindFile(packet, "000.NDX"), nullptr);
  ASSERT_NE(FindFile(packet, "007.NDX"), nullptr);
  // In MBF a power of two has a zero mantissa, so only the exponent byte changes: 0x82 for 2 and
  // 0x83 for 4. The fifth byte is the conference.
  EXPECT_EQ(FindFile(packet, "000.NDX")->bytes, std::string("\0\0\0\x82\0", 5));    // block 2
  EXPECT_EQ(FindFile(packet, "007.NDX")->bytes, std::string("\0\0\0\x83\x07", 5));  // block 4
  // The reply is addressed to the user, in another case.
  ASSERT_NE(FindFile(packet, "PERSONAL.NDX"), nullptr);
  // Only the reply is listed, so the personal index is exactly its conference-7 record, conference
  // byte included.
  EXPECT_EQ(FindFile(packet, "PERSONAL.NDX")->bytes, FindFile(packet, "007.NDX")->bytes);
}

TEST(PacketGeneratorTest, IndexFilesCanBeLeftOut) {
  qwkgen::PacketDescription description = TwoConferencePacket();
  description.indexFiles = false;
  BuiltPacket packet = BuildPacket(description);
  EXPECT_EQ(FindFile(packet, "000.NDX"), nullptr);
  EXPECT_EQ(FindFile(packet, "PERSONAL.NDX"), nullptr);
  // Without index files the packet holds only CONTROL.DAT and MESSAGES.DAT.
  EXPECT_EQ(packet.files.size(), 2u);
}

TEST(PacketGeneratorTest, DamagedBlockCountIsWrittenAsGiven) {
  qwkgen::PacketDescription description = TwoConferencePacket();
  description.messages[0].blockCountField = "abc";
  // The second block of the file is the first message's header.
  std::string header = FindFile(BuildPacket(description), "MESSAGES.DAT")->bytes.substr(128, 128);
  // The given text replaces the computed count and is left-justified in the 6-byte field at offset
  // 116.
  EXPECT_EQ(header.substr(116, 6), "abc   ");
}

TEST(PacketGeneratorTest, RealisticPacketIsTheSameForTheSameVariantOnly) {
  qwkgen::RealisticOptions options;
  options.messages = 300;
  options.conferences = 12;
  options.variant = 7;
  std::string first = FindFile(BuildPacket(qwkgen::RealisticPacket(options)), "MESSAGES.DAT")->bytes;
  // The same options, variant included, must give identical bytes. Changing only the variant must
  // change them.
  std::string again = FindFile(BuildPacket(qwkgen::RealisticPacket(options)), "MESSAGES.DAT")->bytes;
  options.variant = 8;
  std::string other = FindFile(BuildPacket(qwkgen::RealisticPacket(options)), "MESSAGES.DAT")->bytes;
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST(PacketGeneratorTest, RealisticPacketHasTheAskedShape) {
  qwkgen::RealisticOptions options;
  options.messages = 500;
  options.conferences = 20;
  qwkgen::PacketDescription description = qwkgen::RealisticPacket(options);
  ASSERT_EQ(description.messages.size(), 500u);
  ASSERT_EQ(description.conferences.size(), 20u);
  std::set<int> numbers;
  for (const auto& conference : description.conferences) numbers.insert(conference.number);
  int replies = 0, personal = 0, longLines = 0;
  std::set<int32_t> messageNumbers;
  for (const auto& message : description.messages) {
    EXPECT_TRUE(numbers.count(message.conference)) << message.conference;
    messageNumbers.insert(message.number);
    // rfind at position 0 tests for the "Re: " prefix. A reply also needs a positive referTo.
    replies += message.subject.rfind("Re: ", 0) == 0 && message.referTo > 0;
    personal += message.to == options.userName;
    size_t textSize = 0;
    for (const auto& line : message.lines) {
      // Each line is counted with one line-end byte, so the total is what the text occupies before
      // padding. It is bounded by 95 blocks, 12160 bytes.
      textSize += line.size() + 1;
      longLines += line.size() > 80;
    }
    EXPECT_LE(textSize, 95u * 128);
    EXPECT_EQ(message.lines.back().substr(0, 9), " \xFE qwkgen");
  }
  EXPECT_EQ(messageNumbers.size(), 500u);
  EXPECT_GT(replies, 100);
  EXPECT_GT(personal, 5);
  EXPECT_GT(longLines, 10);
  BuiltPacket packet = BuildPacket(description);
  // A realistic packet also carries these extra files.
  for (const char* name : {"DOOR.ID", "WELCOME", "NEWS", "GOODBYE", "BLT-0.1", "NEWFILES.DAT", "PERSONAL.NDX"}) {
    EXPECT_NE(FindFile(packet, name), nullptr) << name;
  }
}

}  // namespace
