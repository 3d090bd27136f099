// The whole To, From and Subject of packets from today's boards, and the header lines
// hidden from their texts.
#include "qwk/extended_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "packet_fixture.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/door_info.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/message_text.h"
#include "qwk/packet_extensions.h"
#include "ui/text_utilities.h"

namespace qwk::testing {
namespace {

// The packet extensions and the door info are globals, so they are reset after each test to keep
// one test's packet from shaping the next.
class ExtendedFieldsTest : public PacketTest {
 protected:
  void TearDown() override {
    ClosePacketExtensions();
    TheDoorInfo = DoorInfo{};
    PacketTest::TearDown();
  }
};

// "[80]" for the message whose header is that block.
std::string SectionName(int32_t blockNumber) {
  // Blocks count from 1 at 128 bytes each, so block 2 lies at offset 128, which prints as "[80]".
  char name[16];
  std::snprintf(name, sizeof name, "[%x]", static_cast<unsigned>((blockNumber - 1) * 128));
  return name;
}

// Marks a message with no section; HeadersDat writes nothing for it, so its header alone supplies
// the fields.
const std::string kNoSection = "(none)";

// The section lines of each message, as a board writes HEADERS.DAT.
std::string HeadersDat(const std::vector<int32_t>& blocks, const std::vector<std::string>& sections) {
  std::string file;
  // sections[i] belongs to the message in blocks[i], so blocks must be at least as long as
  // sections.
  for (size_t i = 0; i < sections.size(); ++i) {
    if (sections[i] != kNoSection) file += SectionName(blocks[i]) + "\r\n" + sections[i] + "\r\n";
  }
  return file;
}

// Defaults describe a message with no hidden lines and no UTF-8 flag.
struct Expected {
  std::string to, from, subject;
  std::string firstLine;  // the first line of the text shown
  size_t hidden = 0;      // lines taken from the top of the text
  bool utf8 = false;
};

struct Case {
  const char* name;
  std::vector<TestMessage> messages;
  std::vector<std::string> sections;  // empty: no HEADERS.DAT
  bool qwke = false;                  // TOREADER.EXT comes with the packet
  std::vector<Expected> expected;
};

TestMessage Message(std::string to, std::string from, std::string subject, std::string text) {
  TestMessage message;
  message.to = std::move(to);
  message.from = std::move(from);
  message.subject = std::move(subject);
  message.text = std::move(text);
  return message;
}

// These values are longer than a message header's fields, so seeing one whole proves it came from
// HEADERS.DAT or from a header line in the text.
const std::string kLongSubject = "A subject of forty bytes, cut by headers";
const std::string kLongName = "Someone With A Rather Long Name Indeed";
const std::string kLongFrom = "Jane Roe From The Far Away Board";
// Appended as NUL padding, which must vanish from the shown fields.
const std::string kNul25 = std::string(22, '\0');

// Each case is a packet of messages in conference 1. It comes with an optional HEADERS.DAT holding
// one section per message in order, and an optional TOREADER.EXT for the QWKE cases. The expected
// values are listed per message.
std::vector<Case> Cases() {
  return {
      {"headers file: whole fields, either separator, keys in any case",
       {Message(kLongName, kLongFrom, kLongSubject, "Body\xE3"), Message("Al", "Bo", "Short", "Text\xE3")},
       {("SUBJECT: " + kLongSubject + "\r\nto = " + kLongName + "\r\nSender:" + kLongFrom),
        "Subject: Second one\r\nTo: Al\r\nSender: Bo"},
       false,
       {{"SOMEONE WITH A RATHER LONG NAME INDEED", "JANE ROE FROM THE FAR AWAY BOARD", kLongSubject, "Body"},
        {"AL", "BO", "Second one", "Text"}}},
      {"a message without a section keeps its header's fields",
       {Message("Al", "Bo", "One", "A\xE3"), Message("Cy", "Di", "Two header", "B\xE3"),
        Message("Ed", "Fa", "Three", "C\xE3")},
       {"Subject: One whole", kNoSection, "Subject: Three whole"},
       false,
       {{"AL", "BO", "One whole", "A"}, {"CY", "DI", "Two header", "B"}, {"ED", "FA", "Three whole", "C"}}},
      {"repeated keys, folded lines, comments",
       {Message("Al", "Bo", "First", "A\xE3")},
       {"; Subject: comment\r\nSubject: First\r\nDKIM-Signature: a=1;\r\r\n\tSubject: folded\r\n"
        "no separator here\r\nSubject: Second"},
       false,
       {{"AL", "BO", "First", "A"}}},
      {"a runaway subject is cut at its first line end",
       {Message("Al", "Bo", "Short subject", "A\xE3")},
       {"Subject: Short subject\xE3> quoted line\xE3> another quoted line"},
       false,
       {{"AL", "BO", "Short subject", "A"}}},
      {"an anonymous post keeps the header's author",
       {Message("Al", "Anonymous", "Hi", "A\xE3"), Message("Al", "Jane Roe", "Hi", "B\xE3")},
       {"Sender: Real Name", ("Sender: " + kLongFrom)},
       false,
       {{"AL", "ANONYMOUS", "Hi", "A"}, {"AL", "JANE ROE FROM THE FAR AWAY BOARD", "Hi", "B"}}},
      {"QWKE header lines in a board's order, no empty line after them",
       {Message(kLongName, kLongFrom, kLongSubject,
                "From: " + kLongFrom + "\xE3To: " + kLongName + "\xE3Subject: " + kLongSubject + "\xE3" "Body\xE3")},
       {},
       true,
       {{"SOMEONE WITH A RATHER LONG NAME INDEED", "JANE ROE FROM THE FAR AWAY BOARD", kLongSubject, "Body", 3}}},
      {"QWKE lines with control lines after them and one empty line taken",
       {Message("Al", "Bo", "Short", "Subject: Whole subject\xE3\x01" "CHRS: CP437 2\xE3@MSGID: 1\xE3\xE3\xE3Text\xE3")},
       {},
       true,
       {{"AL", "BO", "Whole subject", "", 3}}},
      {"without QWKE a Subject line of forwarded mail stays text",
       {Message("Al", "Bo", "Fwd: news", "Subject: forwarded\xE3Text\xE3")},
       {},
       false,
       {{"AL", "BO", "Fwd: news", "Subject: forwarded"}}},
      {"without QWKE a line that completes a full header field is a header line",
       {Message("Al", "Bo", kLongSubject, "Subject: " + kLongSubject + "\xE3\xE3Text\xE3")},
       {},
       false,
       {{"AL", "BO", kLongSubject, "Text", 1}}},
      {"without QWKE a line that the section's field starts with is a header line",
       {Message("Al", "Bo", "Short", "Subject: " + kLongSubject + "\xE3Text\xE3")},
       {("Subject: " + kLongSubject)},
       false,
       {{"AL", "BO", kLongSubject, "Text", 1}}},
      {"fields padded with NUL bytes",
       {Message("Al" + kNul25, "Bob" + kNul25, "Hi" + kNul25, "A\xE3")},
       {},
       false,
       {{"AL", "BOB", "Hi", "A"}}},
      {"UTF-8: values whole, a header field cut inside a character loses the piece",
       {Message("Al", "Bo", "123456789012345678901234\xE6", "A\n"),
        Message("Al", "Bo", "Caf\xC3\xA9", "Subject: Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xE3\x80\x82\nB\n")},
       {"Utf8 = true", "Utf8: TRUE"},
       true,
       {{"AL", "BO", "123456789012345678901234", "A", 0, true},
        {"AL", "BO", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xE3\x80\x82", "B", 1, true}}},
      {"UTF-8 found in the text: 0xE3 leading a character is no line end in a header line",
       {Message("Al", "Bo", "Short", "Subject: \xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 whole\xE3\xE3" "B\xE3")},
       {},
       true,
       {{"AL", "BO", "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 whole", "B", 1, true}}},
      {"UTF-8 found in the text: a header line's value is UTF-8",
       {Message("Al", "Bo", "Short", "Subject: Caf\xC3\xA9 au lait\xE3\xE3" "B\xE3")},
       {},
       true,
       {{"AL", "BO", "Caf\xC3\xA9 au lait", "B", 1, true}}},
  };
}

// Each case opens its packet, writes the extension files, and opens the extensions before
// ScanMessages so the scan can take fields from them. It then checks every listed message's fields
// and UTF-8 flag, and, after loading the text, its first shown line and number of hidden lines.
TEST_F(ExtendedFieldsTest, FieldsAndHiddenLinesOfTodaysPackets) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A fresh work directory per case keeps one case's HEADERS.DAT or TOREADER.EXT out of the
    // next.
    const WorkDirectory directory;
    std::vector<int32_t> blocks;
    // Receives each message's header block, from which HeadersDat names the sections.
    OpenPacket({{1, "One"}}, c.messages, &blocks);
    if (!c.sections.empty()) WriteFile("HEADERS.DAT", HeadersDat(blocks, c.sections));
    // A TOREADER.EXT with a single AREA line is all the QWKE cases supply.
    if (c.qwke) WriteFile("TOREADER.EXT", "AREA 1 a\r\n");
    OpenPacketExtensions();
    ScanMessages();
    const ConferenceEntry& list = *ConferenceTable[ConferenceIndex(1)];
    ASSERT_EQ(list.MessageCount, c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const MessageEntry& entry = *list.Messages[i];
      const Expected& expected = c.expected[i];
      EXPECT_EQ(entry.To.View(), expected.to);
      EXPECT_EQ(entry.From.View(), expected.from);
      EXPECT_EQ(entry.Subject.View(), expected.subject);
      EXPECT_EQ((entry.Flags & kFlagUtf8) != 0, expected.utf8);
      ASSERT_TRUE(LoadMessageText(entry, false));
      ASSERT_FALSE(MessageLines.empty());
      // Compared only up to the first '\n', since a stored line may carry its line end.
      EXPECT_EQ(MessageLines[0].substr(0, MessageLines[0].find('\n')), expected.firstLine);
      EXPECT_EQ(HiddenLines.size(), expected.hidden);
    }
    // A board whose HEADERS.DAT marks its messages UTF-8 is one that takes UTF-8 replies.
    const bool marked = std::any_of(c.sections.begin(), c.sections.end(), [](const std::string& section) {
      // Mirrors the rule in the comment above: any section holding both UTF8 and TRUE, ignoring
      // case.
      return ui::UpperCase(section).find("UTF8") != std::string::npos &&
             ui::UpperCase(section).find("TRUE") != std::string::npos;
    });
    EXPECT_EQ(ThePacketExtensions.SendsUtf8, marked);
    // The message file, the extensions and the table are released per case so the next case starts
    // from an empty packet.
    CloseMessageFile();
    ClosePacketExtensions();
    ReleaseConferenceTable();
  }
}

// One board's packet names its members in lower case and says it speaks QWKE in DOOR.ID.
TEST_F(ExtendedFieldsTest, LowerCaseMembersAndQwkeByDoorId) {
  // Every member is written in lower case, and the extensions still find them.
  std::vector<int32_t> blocks;
  WriteFile("control.dat", ControlDat({{1, std::string(255, 'N')}}));
  WriteFile("messages.dat", MessagesDat({Message("Al", "Bo", "Short", "Subject: Whole one\xE3Text\xE3")}, &blocks));
  WriteFile("door.id", "DOOR = Some Door\r\nCONTROLTYPE = QWKE\r\n");
  WriteFile("headers.dat", HeadersDat(blocks, {"To: Whole To"}));
  // The 255-character conference name is checked below to stay whole in the table.
  ASSERT_TRUE(ReadControlFile(false, true, ""));
  ASSERT_EQ(OpenMessageFile("MESSAGES.DAT"), 0);
  // The door is identified before the extensions open; here the QWKE flag comes from the
  // CONTROLTYPE line of door.id, as no TOREADER.EXT is written.
  IdentifyDoor();
  OpenPacketExtensions();
  EXPECT_TRUE(ThePacketExtensions.HasHeadersFile);
  EXPECT_TRUE(ThePacketExtensions.IsQwke);
  EXPECT_FALSE(ThePacketExtensions.FromSynchronet);
  ScanMessages();
  const ConferenceEntry& list = *ConferenceTable[ConferenceIndex(1)];
  EXPECT_EQ(list.Name, std::string(255, 'N'));
  ASSERT_EQ(list.MessageCount, 1);
  EXPECT_EQ(list.Messages[0]->To.View(), "WHOLE TO");
  EXPECT_EQ(list.Messages[0]->Subject.View(), "Whole one");
  // Closing the extensions also drops the loaded headers file, so no section can be found
  // afterwards.
  ClosePacketExtensions();
  EXPECT_FALSE(ThePacketExtensions.HasHeadersFile);
  EXPECT_FALSE(FindHeaderSection(0x80).has_value());
}

// Blanks are trimmed, and tabs and other control bytes become single blanks. A CR, or a LF in
// UTF-8 text, ends the field. 0xE3 ends a non-UTF-8 field but stays when it starts a UTF-8
// character.
TEST(DisplayFieldTextTest, ControlBytesAndLineEnds) {
  struct Case {
    const char* value;
    bool utf8;
    const char* shown;
  } cases[] = {{"  Tab\there  ", false, "Tab here"},
               {"One\rTwo", false, "One"},
               {"One\nTwo", true, "One"},
               {"Pi \xE3 here", false, "Pi"},
               {"Kana \xE3\x81\x82 here", true, "Kana \xE3\x81\x82 here"},
               {"Bell\x07here", false, "Bell here"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DisplayFieldText(c.value, c.utf8), c.shown);
  }
}

// Header fields are padded with blanks, NUL bytes or both, in any mix.
TEST(HeaderFieldTextTest, PaddingOfBlanksTabsAndNulBytes) {
  using namespace std::string_view_literals;
  // Padding goes from both ends in any mix, but a NUL between words stays, so "A \0 B" keeps its
  // inner NUL. A field of padding only gives an empty string.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"JOHN DOE                 "sv, "JOHN DOE"sv},
      {"  JOHN DOE\0\0\0 \0\t \0\0\0\0\0\0\0\0\0\0\0"sv, "JOHN DOE"sv},
      {"\tA \0 B\0                "sv, "A \0 B"sv},
      {"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv, ""sv},
      {"                         "sv, ""sv},
      {"Subject written to its end"sv, "Subject written to its end"sv},
  };
  for (const auto& [field, expected] : cases) EXPECT_EQ(HeaderFieldText(field), expected) << field;
}

}  // namespace
}  // namespace qwk::testing
