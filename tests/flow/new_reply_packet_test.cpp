/*
 * Tests NewReplyPacket, which lists the *.CNF board profiles with a <new rep> entry last and opens
 * the chosen profile with a packer type. Choosing <new rep> asks for a BBS ID. A known ID opens
 * its profile. A new ID asks for the user's name and a packer, writes a temporary profile, opens
 * it and deletes it again. The fixture records each opening as "path|packer" in opened and calls
 * onOpen while the opened file still exists.
 */
#include "flow/new_reply_packet.h"

#include <gtest/gtest.h>

#include "packet_window_test_support.h"
#include "platform/keys.h"
#include "qwk/board_profile.h"
#include "qwk/conference_table.h"
#include "qwk/packet_info.h"

namespace flow {
namespace {

namespace key = platform::key;

using NewReplyPacketTest = PacketWindowTest;

TEST_F(NewReplyPacketTest, WithoutProfilesTheUserIsTold) {
  // With no profiles a message box is shown, and one Enter ends the call without opening anything.
  keys.Then([&] { Where("Sorry, no *.CNF files are available,"); }).Key(key::kEnter);
  NewReplyPacket();
  EXPECT_TRUE(opened.empty());
}

// The profiles are listed sorted by name, not in the order they were written, with <new rep> after
// them. Down then Enter opens ZETA, an existing profile, which is recorded with ZIP, and Esc
// leaves the list.
TEST_F(NewReplyPacketTest, ProfilesAreListedAndOpenedWithZip) {
  WriteFile("ZETA.CNF", 10, Stamp(1992, 1, 1, 0, 0));
  WriteFile("ALPHA.CNF", 10, Stamp(1992, 1, 1, 0, 0));
  keys.Then([&] {
        auto [row, col] = Where("ALPHA");
        EXPECT_EQ(screen.RowText(row + 1).substr(col, 4), "ZETA");
        EXPECT_EQ(screen.RowText(row + 2).substr(col, 9), "<new rep>");
      })
      .Keys({key::kDown, key::kEnter, key::kEsc});
  NewReplyPacket();
  EXPECT_EQ(opened, std::vector<std::string>{dir / "ZETA.CNF" + "|ZIP"});
}

TEST_F(NewReplyPacketTest, KnownIdOpensItsProfileWithoutAskingTheName) {
  WriteFile("MYBBS.CNF", 10, Stamp(1992, 1, 1, 0, 0));
  // The list holds MYBBS and <new rep>, so Down and Enter pick <new rep>. The ID typed in lower
  // case still finds MYBBS.CNF.
  keys.Keys({key::kDown, key::kEnter})
      .Then([&] { Where("Enter new replies for which BBS?"); })
      .Key(key::kEnter)  // an empty ID is not taken
      .Type("mybbs")
      .Keys({key::kEnter, key::kEsc});
  NewReplyPacket();
  EXPECT_EQ(opened, std::vector<std::string>{dir / "MYBBS.CNF" + "|ZIP"});
}

TEST_F(NewReplyPacketTest, NewBoardGetsATemporaryProfileWithTheChosenPacker) {
  WriteFile("OLD.CNF", 10, Stamp(1992, 1, 1, 0, 0));
  bool profileRead = false;
  onOpen = [&](const std::string& path) {
    // The temporary profile holds the given ID, the name in upper case, a packet date of 0, and
    // conference 0 "Main Board" followed by a last entry numbered 32767. The conference table is
    // global, so it is released here.
    profileRead = qwk::ReadBoardProfile(path);
    EXPECT_EQ(qwk::ThePacketInfo.BoardId, "NEWBBS");
    EXPECT_EQ(qwk::ThePacketInfo.UserName, "JOHN DOE");
    EXPECT_EQ(qwk::ThePacketInfo.PacketDate, 0);
    ASSERT_EQ(qwk::LastConference, 1);
    EXPECT_EQ(qwk::ConferenceTable[0]->Number, 0);
    EXPECT_EQ(qwk::ConferenceTable[0]->Name, "Main Board");
    EXPECT_EQ(qwk::ConferenceTable[1]->Number, 32767);
    qwk::ReleaseConferenceTable();
  };
  keys.Keys({key::kDown, key::kEnter})
      .Type("newbbs")
      .Key(key::kEnter)
      .Then([&] { Where("Enter your first and last name:"); Where(" Your name "); })
      .Key(key::kEnter)  // an empty name is not taken
      .Type("John Doe")
      .Key(key::kEnter)
      .Then([&] { Where(" Packer "); })
      .Keys({key::kEnd, key::kEnter, key::kEsc});
  NewReplyPacket();
  EXPECT_EQ(opened, std::vector<std::string>{dir / "NEWBBS.CNF" + "|ARJ"});
  EXPECT_TRUE(profileRead);
  EXPECT_FALSE(Exists("NEWBBS.CNF")) << "the temporary profile is deleted again";
}

TEST_F(NewReplyPacketTest, EscAtThePackerLeavesNoProfileBehind) {
  WriteFile("OLD.CNF", 10, Stamp(1992, 1, 1, 0, 0));
  // Esc at the packer list backs out before any profile is written or opened; the second Esc
  // leaves the list.
  keys.Keys({key::kDown, key::kEnter}).Type("NEWBBS").Key(key::kEnter).Type("Jo").Keys(
      {key::kEnter, key::kEsc, key::kEsc});
  NewReplyPacket();
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Exists("NEWBBS.CNF"));
}

}  // namespace
}  // namespace flow
