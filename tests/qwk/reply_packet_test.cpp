// The reply packet writer: the reply file byte for byte, the direct reply packet, the
// closing step with a working and a failing packer, and unsafe board ids.
#include "qwk/reply_packet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/temp_directory.h"
#include "qwk/conference_table.h"
#include "qwk/kept_copies.h"
#include "qwk/packet_info.h"
#include "qwk/reply_store.h"
#include "reply_test_support.h"
#include "ui/file_utilities.h"

namespace qwk {
namespace {

using testing_support::Blank;
using testing_support::ReplyPacketFixture;

class ReplyPacketTest : public ReplyPacketFixture {};

// Two replies give one board-name block, then a header and one text block for "Thanks!", then a
// header and two text blocks for the 130 x's plus their closing byte (131 bytes, over 128). That
// is 128 × (1 + 2 + 3) = 768 bytes, with headers at offsets 128 and 384.
TEST_F(ReplyPacketTest, ReplyFileHoldsBoardBlockHeadersAndText) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  AddReply(1000, "ALL", "JOHN DOE", "New topic", 0, {std::string(130, 'x')});
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kPlain));
  std::string file = dir.Read("MYBBS.MSG");
  ASSERT_EQ(file.size(), 128u * (1 + 2 + 3));
  EXPECT_EQ(file.substr(0, 128), "MYBBS" + Blank(123));
  // The header carries the fixture's stored date and time, the padded To, From and subject fields,
  // the ReferTo number 42 and the block count 2. Conference 1 sits at its end as two bytes, low
  // byte first: "\x01" then a zero.
  EXPECT_EQ(file.substr(128, 128), std::string("*1      03-14-2614:05SAM SYSOP") + Blank(16) + "JOHN DOE" + Blank(17) +
                                       "Re: Hello" + Blank(16) + Blank(12) + "42      2     \xE1\x01" +
                                       std::string(1, '\0') + Blank(3));
  // The text block is padded with blanks after the closing byte.
  EXPECT_EQ(file.substr(256, 128), "Thanks!\xE3" + Blank(120));
  std::string second = file.substr(384, 128);
  // AddReply uses the conference number as the message number, so the second header's number field
  // reads 1000.
  EXPECT_EQ(second.substr(1, 7), "1000   ");
  // Conference 1000 is 0x03E8, stored low byte first as "\xE8\x03".
  EXPECT_EQ(second.substr(108, 17), Blank(8) + "3     \xE1\xE8\x03");
  EXPECT_EQ(file.substr(512, 131), std::string(130, 'x') + "\xE3");
  EXPECT_TRUE(messages.empty());
}

// Direct mode puts the reply file inside MYBBS.REP as one member. The checks run the system zip
// and unzip tools, so both must be installed.
TEST_F(ReplyPacketTest, DirectPacketIsAZipOfTheReplyFile) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  AddReply(2, "ALL", "JOHN DOE", "Other", 0, {"Second", "reply"});
  std::string expected = ReplyFileBytes();
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  std::string archive = dir / "MYBBS.REP";
  std::string packet = dir.Read("MYBBS.REP");
  ASSERT_EQ(packet.substr(0, 4), "PK\x03\x04");
  // Offset 26 of a ZIP local header holds the name length and then the extra length, two bytes
  // each.
  EXPECT_EQ(packet.substr(26, 13), std::string("\x09\0\0\0MYBBS.MSG", 13));  // name length, no extra
  EXPECT_EQ(std::system(("unzip -tqq " + archive).c_str()), 0);
  EXPECT_EQ(std::system(("zip -T -q " + archive + " >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system(("unzip -p " + archive + " MYBBS.MSG > " + (dir / "OUT.MSG")).c_str()), 0);
  EXPECT_EQ(dir.Read("OUT.MSG"), expected);
  // Only the archive stays; no plain MYBBS.MSG is left beside it.
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
}

TEST_F(ReplyPacketTest, DirectPacketBytesAreExact) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  std::string replyFile = ReplyFileBytes();
  // 384 bytes are three blocks: board name, header and one text block.
  ASSERT_EQ(replyFile.size(), 384u);
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  auto bytes = [](std::initializer_list<int> values) {
    std::string out;
    for (int value : values) out += static_cast<char>(value);
    return out;
  };
  // Stamp 0x5843528F; CRC-32 of the reply file 13727FA3; 384 bytes; name length 9.
  std::string fields = bytes({0, 0, 0, 0, 0, 0, 0x8F, 0x52, 0x43, 0x58, 0xA3, 0x7F, 0x72, 0x13, 0x80, 1, 0, 0,
                              0x80, 1, 0, 0, 9, 0, 0, 0});
  // The shared fields run: version, flags and method all zero, time then date from the fake stamp,
  // the CRC, both sizes 0x180 = 384, name length 9 and extra length 0.
  std::string local = "PK" + bytes({3, 4}) + fields + "MYBBS.MSG";
  // The central header adds a version-made-by field before the shared fields and 14 zero bytes
  // after them. Those are the comment length, disk, internal and external attributes, and a local
  // header offset of 0.
  std::string central = "PK" + bytes({1, 2, 0, 0}) + fields + std::string(14, '\0') + "MYBBS.MSG";
  // The central record is 46 + 9 = 55 bytes, and 0x1A7 = 423 is where it starts; the record counts
  // one entry on this disk and one in all.
  std::string end = "PK" + bytes({5, 6, 0, 0, 0, 0, 1, 0, 1, 0, 55, 0, 0, 0, 0xA7, 1, 0, 0, 0, 0});  // at 39 + 384
  EXPECT_EQ(dir.Read("MYBBS.REP"), local + replyFile + central + end);
}

// With no replies stored, direct mode removes the old packet and still returns true. Plain mode
// then succeeds with nothing to write.
TEST_F(ReplyPacketTest, EmptyStoreDeletesTheReplyPacket) {
  dir.Write("MYBBS.REP", "old");
  EXPECT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
  EXPECT_TRUE(WriteReplyPacket(ReplyWriteMode::kPlain));  // nothing there: no error either
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReplyPacketTest, UncreatableReplyFileIsReported) {
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"x"});
  // A directory that does not exist makes the reply file impossible to create in either mode, and
  // each mode reports the same single error.
  RepDirectory = dir / "MISSING/";
  for (ReplyWriteMode mode : {ReplyWriteMode::kPlain, ReplyWriteMode::kDirect}) {
    // Clearing messages each round checks each mode's report on its own.
    messages.clear();
    EXPECT_FALSE(WriteReplyPacket(mode));
    EXPECT_EQ(messages, (std::vector<std::string>{
                            " Error |There was an error creating the reply file.~Your replies have NOT been saved on disk."}));
  }
}

// The board id forms the packet's file names, so a path inside it must not move any file out of
// RepDirectory.
TEST_F(ReplyPacketTest, BoardIdNeverLeadsOutOfTheReplyDirectory) {
  std::filesystem::create_directory(dir / "REP");
  RepDirectory = dir / "REP/";
  dir.Write("REP/.REP", "not ours");
  // With an id of ".." and an empty store, the file REP/.REP, an id-less name, must not be
  // deleted.
  ThePacketInfo.BoardId = "..";
  EXPECT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));  // empty store: nothing to delete
  EXPECT_EQ(dir.Read("REP/.REP"), "not ours");
  std::filesystem::remove(dir / "REP/.REP");
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"x"});
  // "../EVIL" keeps only its last part: the packet is created inside REP, not in its parent.
  ThePacketInfo.BoardId = "../EVIL";
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  EXPECT_TRUE(std::filesystem::exists(dir / "REP/EVIL.REP"));
  EXPECT_FALSE(std::filesystem::exists(dir / "EVIL.REP"));
  // An id of "/.." makes the plain write fail with one report and adds nothing to REP, whose one
  // entry stays EVIL.REP.
  ThePacketInfo.BoardId = "/..";
  EXPECT_FALSE(WriteReplyPacket(ReplyWriteMode::kPlain));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "REP"), {}), 1);
}

// The fake packer records its arguments and reads the reply file while it still exists. It then
// writes an archive and succeeds only when given RepDirectory as its directory; the archive and
// the file arrive as bare names.
TEST_F(ReplyPacketTest, FinishPacksTheReplyFileAndRemovesIt) {
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"x"});
  std::string packedBytes;
  TheReplyPacketServices.Pack = [&](const std::string& type, const std::string& directory, const std::string& archive,
                                    const std::string& file) {
    packCalls.push_back(type + "|" + archive + "|" + file);
    packedBytes = dir.Read(file);
    dir.Write(archive, "`\xEA packed by ARJ");
    return directory == RepDirectory;
  };
  // A stale MYBBS.REP must be replaced by the packer's output.
  dir.Write("MYBBS.REP", "stale");
  FinishReplyPacket("ARJ");
  EXPECT_EQ(packCalls, (std::vector<std::string>{"ARJ|MYBBS.REP|MYBBS.MSG"}));
  // The packer saw the whole reply file, so the file was written before packing and removed only
  // afterwards.
  EXPECT_EQ(packedBytes, ReplyFileBytes());
  EXPECT_EQ(dir.Read("MYBBS.REP"), "`\xEA packed by ARJ");
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
  EXPECT_TRUE(messages.empty());
}

// When the packer fails, the built-in ZIP writer makes MYBBS.REP instead and a warning says so.
TEST_F(ReplyPacketTest, FailedPackingWritesTheDirectPacketAndWarns) {
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"x"});
  std::string expected = ReplyFileBytes();
  TheReplyPacketServices.Pack = [](const std::string&, const std::string&, const std::string&, const std::string&) {
    return false;
  };
  FinishReplyPacket("ZIP");
  EXPECT_EQ(messages, (std::vector<std::string>{
                          " Warning |Could not pack replies!~Your MYBBS.REP file has been~created anyway, but you will "
                          "want to check~your packer configuration."}));
  // unzip -p with no member name prints every member, here the single reply file.
  ASSERT_EQ(std::system(("unzip -p " + (dir / "MYBBS.REP") + " > " + (dir / "OUT.MSG")).c_str()), 0);
  EXPECT_EQ(dir.Read("OUT.MSG"), expected);
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
}

// Without replies the old packet is removed and the packer is never called.
TEST_F(ReplyPacketTest, FinishWithoutRepliesRemovesTheReplyPacket) {
  dir.Write("MYBBS.REP", "old");
  FinishReplyPacket("ZIP");
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
  EXPECT_TRUE(packCalls.empty());
}

// A reply directory that cannot be written (a read-only packet directory) must not take the
// replies with it at the close: the reply packet goes where kept copies go, never over an
// older one there.
TEST_F(ReplyPacketTest, FinishKeepsTheRepliesAsideWhenTheReplyDirectoryCannotBeWritten) {
  namespace fs = std::filesystem;
  for (const char* name : {"PACKETS", "START"}) fs::create_directory(dir / name);
  const fs::path savedCurrent = fs::current_path();
  // Moving into START and remembering it as the startup directory decides where the kept copy
  // goes.
  fs::current_path(dir / "START");
  ui::RememberStartupDirectory();
  // RepDirectory does not exist, so nothing can be written there. PacketDirectory holds an older
  // packet that must survive.
  RepDirectory = dir / "MISSING/";
  PacketDirectory = dir / "PACKETS/";
  dir.Write("PACKETS/MYBBS.REP", "older");
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"Main text.", "---", "John Doe, sig line"});
  const std::string expected = ReplyFileBytes();
  TheReplyPacketServices.Pack = [](const std::string&, const std::string&, const std::string&, const std::string&) {
    return true;
  };

  FinishReplyPacket("ZIP");

  EXPECT_EQ(dir.Read("PACKETS/MYBBS.REP"), "older");
  // The kept copy in START is a ZIP holding the reply file.
  ASSERT_EQ(std::system(("unzip -p " + (dir / "START/MYBBS.REP") + " > " + (dir / "OUT.MSG")).c_str()), 0);
  EXPECT_EQ(dir.Read("OUT.MSG"), expected);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), " Warning |Your replies are kept in~" + (dir / "START/MYBBS.REP") +
                                 "~Upload that file, or move it beside the packet.");

  // PacketDirectory, the current directory and the remembered startup directory are shared state,
  // so they are put back for the tests that follow.
  PacketDirectory.clear();
  fs::current_path(savedCurrent);
  ui::RememberStartupDirectory();
}

// The reply file cannot be made (a directory holds its name) but the direct reply packet
// can: the replies are on disk, so no box says they are not.
TEST_F(ReplyPacketTest, FinishWritesTheDirectPacketWithoutAnErrorWhenOnlyTheReplyFileFails) {
  // A directory named MYBBS.MSG blocks the plain reply file, while MYBBS.REP can still be created.
  std::filesystem::create_directories(dir / "REP/MYBBS.MSG");
  RepDirectory = dir / "REP/";
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"Main text."});
  const std::string expected = ReplyFileBytes();

  FinishReplyPacket("ZIP");

  ASSERT_EQ(std::system(("unzip -p " + (dir / "REP/MYBBS.REP") + " > " + (dir / "OUT.MSG")).c_str()), 0);
  EXPECT_EQ(dir.Read("OUT.MSG"), expected);
  // messages.front() is streamed only when the expectation fails, that is, only when messages is
  // not empty.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace qwk
