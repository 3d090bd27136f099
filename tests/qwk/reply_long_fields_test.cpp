// Replies with a To or Subject longer than the header's 25 characters: what the reply
// packet carries for each kind of board (HEADERS.DAT, QWKE lines), and reading it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qwk/board_profile.h"
#include "qwk/message_text.h"
#include "qwk/packet_extensions.h"
#include "qwk/part_marker.h"
#include "qwk/reply_target.h"
#include "reply_test_support.h"

namespace qwk {
namespace {

using testing_support::Blank;

// 61 characters, with a CP437 0xFF (a blank that ends a value for some boards) and a pi
// (0xE3, the QWK line end).
const std::string kLongSubject = "Re: Looking for a power supply \xFF for an Amiga 500, \xE3 anyone!!";
const std::string kSentSubject = "Re: Looking for a power supply   for an Amiga 500,   anyone!!";
const std::string kLongTo = "A VERY LONG ADDRESSEE OF 35 LETTERS";
const std::string kMessageId = "<5F1A2B3C.42.general@example.bbs>";

// Where each header of a reply file starts, with its conference word.
struct HeaderAt {
  int32_t offset;
  int conference;
};

std::vector<HeaderAt> Headers(const std::string& file) {
  std::vector<HeaderAt> headers;
  for (size_t offset = kBlockSize; offset + kBlockSize <= file.size();) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(file[offset + at]); };
    headers.push_back({static_cast<int32_t>(offset), byte(123) | byte(124) << 8});
    offset += kBlockSize * static_cast<size_t>(std::stoi(file.substr(offset + 116, 6)));
  }
  return headers;
}

std::string Hex(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
  return text;
}

class ReplyLongFieldsTest : public testing_support::ReplyPacketFixture {
 protected:
  void SetUp() override {
    ReplyPacketFixture::SetUp();
    ThePacketExtensions = {};
    TheRememberedReplyTarget = {};
  }
  void TearDown() override {
    ThePacketExtensions = {};
    TheRememberedReplyTarget = {};
    ReplyPacketFixture::TearDown();
  }
  void AddLongReplies() {
    AddReply(1, "SAM SYSOP", "JOHN DOE", kLongSubject, 42, {"Thanks!", "a CR\rinside"});
    AddReply(1000, kLongTo, "JOHN DOE", "New topic", 0, {std::string(130, 'x')});
    ReplyAt(0).InReplyTo = kMessageId;
  }
  void UnpackWithUnzip() {
    TheReplyPacketServices.Unpack = [](const std::string&, const std::string& archive, const std::string& target) {
      const bool unzipped = std::system(("unzip -o -j -qq " + archive + " -d " + target).c_str()) == 0;
      return ArchiverReport{unzipped ? ArchiverResult::kDone : ArchiverResult::kFailed, "", ""};
    };
  }
};

TEST_F(ReplyLongFieldsTest, EachBoardGetsTheLongFieldsItReadsAndTheyComeBack) {
  struct Case {
    const char* name;
    PacketExtensions extensions;
    bool headersFile;
    bool qwkeLines;
  } cases[] = {
      {"Synchronet", {.FromSynchronet = true}, true, false},
      {"Synchronet with QWKE", {.IsQwke = true, .FromSynchronet = true}, true, true},
      {"ViSiON/3", {.FromVision3 = true}, true, false},
      {"a packet with HEADERS.DAT", {.HasHeadersFile = true}, true, false},
      {"a QWKE board without HEADERS.DAT", {.IsQwke = true}, false, true},
      {"plain QWK", {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThePacketExtensions = c.extensions;
    AddLongReplies();
    const ReplyFiles files = ReplyPacketFiles();
    const std::string& file = files.messages;
    EXPECT_EQ(file.find('\r'), std::string::npos) << "a CR in a body";
    const std::vector<HeaderAt> headers = Headers(file);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].offset, 0x80);
    EXPECT_EQ(headers[0].conference, 1);
    EXPECT_EQ(headers[1].conference, 1000);
    const std::string expected =
        "[80]\r\nUtf8: false\r\nConference: 1\r\nTo: SAM SYSOP\r\nSubject: " + kSentSubject +
        "\r\nIn-Reply-To: " + kMessageId + "\r\n\r\n[" +
        Hex(headers[1].offset) + "]\r\nUtf8: false\r\nConference: 1000\r\nTo: " + kLongTo +
        "\r\nSubject: New topic\r\n\r\n";
    EXPECT_EQ(files.headers, c.headersFile ? expected : "");
    EXPECT_EQ(file.substr(0x80 + 71, 25), kLongSubject.substr(0, 25)) << "the header's field is cut";
    const std::string firstText = file.substr(0x80 + kBlockSize, 80);
    const std::string secondText = file.substr(static_cast<size_t>(headers[1].offset) + kBlockSize, 48);
    if (c.qwkeLines) {
      EXPECT_TRUE(firstText.starts_with("Subject: " + kSentSubject + "\xE3\xE3Thanks!\xE3")) << firstText;
      EXPECT_TRUE(secondText.starts_with("To: " + kLongTo + "\xE3\xE3xxx")) << secondText;
    } else {
      EXPECT_TRUE(firstText.starts_with("Thanks!\xE3" "a CR inside\xE3")) << firstText;
      EXPECT_TRUE(secondText.starts_with("xxx")) << secondText;
    }

    ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
    const std::string listed = dir / "LIST";
    ASSERT_EQ(std::system(("unzip -Z1 " + (dir / "MYBBS.REP") + " > " + listed).c_str()), 0);
    EXPECT_EQ(dir.Read("LIST"), c.headersFile ? "MYBBS.MSG\nHEADERS.DAT\n" : "MYBBS.MSG\n");
    const std::vector<int32_t> blocks = {ReplyAt(0).Blocks, ReplyAt(1).Blocks};
    ReleaseReplies();
    UnpackWithUnzip();
    ASSERT_TRUE(LoadOldReplies(""));
    ASSERT_EQ(ReplyCount(), 2);
    const bool whole = c.headersFile || c.qwkeLines;
    EXPECT_EQ(ReplyAt(0).Subject, whole ? kSentSubject : kLongSubject.substr(0, 25));
    EXPECT_EQ(ReplyAt(1).To, whole ? kLongTo : "A VERY LONG ADDRESSEE OF");
    EXPECT_EQ(ReplyAt(0).InReplyTo, c.headersFile ? kMessageId : "");
    EXPECT_TRUE(ReplyAt(0).Text.starts_with("Thanks!\xE3" "a CR inside\xE3")) << "no QWKE line left in the text";
    EXPECT_EQ(ReplyAt(0).Blocks, blocks[0]);
    EXPECT_EQ(ReplyAt(1).Blocks, blocks[1]);
    ReleaseReplies();
    std::filesystem::remove(dir / "MYBBS.REP");
  }
  EXPECT_TRUE(messages.empty());
}

// A reply with Cyrillic and Japanese text (three of whose characters start with 0xE3, the
// QWK line end) beside a CP437 one with a 61-byte subject: Synchronet gets the UTF-8 one
// marked "Utf8: true" with LF line ends and CP437 header fields, every reply its section
// at its header's offset, no CR anywhere; and both come back as they were stored.
TEST_F(ReplyLongFieldsTest, AUtf8ReplyGoesToSynchronetWithLfLineEndsAndComesBack) {
  const std::string to = "\xD0\x98\xD0\x92\xD0\x90\xD0\x9D \xD0\x9F\xD0\x95\xD0\xA2\xD0\xA0\xD0\x9E\xD0\x92";  // ИВАН ПЕТРОВ
  const std::string subject = "Re: \xE6\x97\xA5\xE6\x9C\xAC \xCF\x80 and a subject longer than 25";  // 日本 π
  const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n"  // Привет
                           "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\xE3\x80\x82\n";  // テスト。
  for (const PacketExtensions& extensions :
       {PacketExtensions{.FromSynchronet = true}, PacketExtensions{.IsQwke = true, .FromSynchronet = true},
        PacketExtensions{.HasHeadersFile = true, .SendsUtf8 = true}}) {
    const bool qwke = extensions.IsQwke;
    SCOPED_TRACE(qwke ? "with QWKE" : extensions.FromSynchronet ? "Synchronet" : "a board that sends UTF-8");
    ThePacketExtensions = extensions;
    AddReply(1, "SAM SYSOP", "JOHN DOE", kLongSubject, 42, {"Thanks!"});
    AddReply(1000, to, "JOHN DOE", subject, 0, {});
    ReplyEntry& utf8 = ReplyAt(1);
    utf8.Flags = kFlagUtf8;
    utf8.Text = PaddedToBlocks(text);
    utf8.Blocks = 2;
    const ReplyFiles files = ReplyPacketFiles();
    EXPECT_EQ(files.messages.find('\r'), std::string::npos);
    EXPECT_EQ(files.headers.find("\xFF"), std::string::npos);
    const std::vector<HeaderAt> headers = Headers(files.messages);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[1].conference, 1000);
    EXPECT_EQ(files.headers, "[80]\r\nUtf8: false\r\nConference: 1\r\nTo: SAM SYSOP\r\nSubject: " + kSentSubject +
                                 "\r\n\r\n[" + Hex(headers[1].offset) + "]\r\nUtf8: true\r\nConference: 1000\r\nTo: " +
                                 to + "\r\nSubject: " + subject + "\r\n\r\n");
    const size_t header = static_cast<size_t>(headers[1].offset);
    EXPECT_EQ(files.messages.substr(header + 21, 25), "???? ??????" + Blank(14));
    EXPECT_EQ(files.messages.substr(header + 71, 25), "Re: ?? ? and a subject lo");
    const std::string kludge = qwke ? "Subject: " + subject + "\n\n" : "";
    EXPECT_EQ(files.messages.substr(header + kBlockSize), PaddedToBlocks(kludge + text));

    ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
    ReleaseReplies();
    UnpackWithUnzip();
    ASSERT_TRUE(LoadOldReplies(""));
    ASSERT_EQ(ReplyCount(), 2);
    EXPECT_EQ(ReplyAt(0).Flags, 0);
    EXPECT_EQ(ReplyAt(0).Subject, kSentSubject);
    EXPECT_EQ(ReplyAt(1).Flags, kFlagUtf8);
    EXPECT_EQ(ReplyAt(1).To, to);
    EXPECT_EQ(ReplyAt(1).Subject, subject);
    EXPECT_EQ(ReplyAt(1).From, "JOHN DOE");
    EXPECT_EQ(ReplyAt(1).Text, PaddedToBlocks(text));
    ASSERT_TRUE(LoadMessageText(ReplyAt(1), true));
    EXPECT_TRUE(MessageLinesUtf8);
    EXPECT_EQ(MessageLines, (std::vector<std::string>{text.substr(0, 12), text.substr(13, 12)}));
    ReleaseReplies();
    std::filesystem::remove(dir / "MYBBS.REP");
  }
  EXPECT_TRUE(messages.empty());
}

// A board that reads HEADERS.DAT gets none while every To and Subject fits the header, so
// its reply packet stays what it always was.
TEST_F(ReplyLongFieldsTest, ShortFieldsGiveNoHeadersFile) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  const std::string plain = ReplyPacketFiles().messages;
  ThePacketExtensions = {.IsQwke = true, .FromSynchronet = true};
  EXPECT_EQ(ReplyPacketFiles().messages, plain);
  EXPECT_EQ(ReplyPacketFiles().headers, "");
}

// Packing goes through a private directory, so HEADERS.DAT never meets another one in the
// reply directory; the reply packet ends up there and nothing else is left.
TEST_F(ReplyLongFieldsTest, ThePackerPacksTheReplyFileWithHeadersFile) {
  ThePacketExtensions = {.FromSynchronet = true};
  AddLongReplies();
  const ReplyFiles expected = ReplyPacketFiles();
  TheReplyPacketServices.packDirectory = dir / "PACK";
  dir.Write("HEADERS.DAT", "a downloaded packet's");
  std::vector<std::string> packed;
  TheReplyPacketServices.PackSeveral = [&](const std::string& type, const std::string& directory,
                                           const std::string& archive, const std::vector<std::string>& names) {
    packed.push_back(type + "|" + archive);
    for (const std::string& name : names) packed.push_back(dir.Read("PACK/" + name));
    dir.Write("PACK/" + archive, "packed by LHA");
    return directory == dir / "PACK";
  };
  FinishReplyPacket("LZH");
  EXPECT_EQ(packed, (std::vector<std::string>{"LZH|MYBBS.REP", expected.messages, expected.headers}));
  EXPECT_EQ(dir.Read("MYBBS.REP"), "packed by LHA");
  EXPECT_EQ(dir.Read("HEADERS.DAT"), "a downloaded packet's");
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
  EXPECT_FALSE(std::filesystem::exists(dir / "PACK"));
  EXPECT_TRUE(messages.empty());
}

// Writing to a board without a packet: its profile remembers what it reads in replies,
// and a board that reads only plain QWK keeps the profile it always had.
TEST_F(ReplyLongFieldsTest, TheBoardProfileRemembersWhatTheBoardReads) {
  const std::string plain = EncodeBoardProfile();
  ThePacketExtensions = {.IsQwke = true, .FromSynchronet = true};
  const std::string profile = dir / "MYBBS.CNF";
  ASSERT_TRUE(WriteBoardProfile(profile));
  EXPECT_EQ(dir.Read("MYBBS.CNF").substr(0, plain.size()), plain) << "readers of the older profile read it as before";
  ThePacketExtensions = {};
  EXPECT_EQ(ReplySubjectMax(), 25);
  ASSERT_TRUE(ReadBoardProfile(profile));
  EXPECT_EQ(TheRememberedReplyTarget, (ReplyTarget{.HeadersFile = true, .QwkeKludges = true, .Synchronet = true}));
  EXPECT_EQ(ReplyToMax(), 70);
  EXPECT_EQ(ReplySubjectMax(), 127);
  dir.Write("MYBBS.CNF", plain);
  ASSERT_TRUE(ReadBoardProfile(profile));
  EXPECT_EQ(ReplySubjectMax(), 25);
}

// The part marker of a split reply: a long subject keeps it at its end, and the header's
// 25 characters get it over their end, as a short subject always had it.
TEST(PartMarker, LongSubjectsEndInTheMarkerAndTheirHeaderFieldCarriesIt) {
  const std::string sixty(60, 's');
  struct Case {
    std::string subject;
    int part, parts;
    std::string marked, header, stem;
  } cases[] = {
      {"Hello", 1, 3, "Hello" + Blank(17) + "1/3", "Hello" + Blank(17) + "1/3", "Hello"},
      {"Twenty-one characters", 2, 3, "Twenty-one characters 2/3", "Twenty-one characters 2/3",
       "Twenty-one characters"},
      {sixty, 2, 3, sixty + " 2/3", sixty.substr(0, 21) + " 2/3", sixty},
      {sixty, 10, 12, sixty + " 10/12", sixty.substr(0, 20) + "10/12", sixty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    const std::string marked = LongMarkedSubject(c.subject, c.part, c.parts);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(HeaderSubject(marked), c.header);
    EXPECT_EQ(SubjectStem(marked), c.stem);
  }
  EXPECT_EQ(HeaderSubject("A subject without a marker, 40 characters"), "A subject without a marke");
}

}  // namespace
}  // namespace qwk
