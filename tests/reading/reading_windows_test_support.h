// Tests of the conference window, the message index, find and the message window: a
// generated packet read in as the open-packet cycle does, with stored replies, a twit
// list and fake reply hooks at hand.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/config_location.h"
#include "message_window_test_support.h"
#include "qwk/header_block_writer.h"
#include "qwk/reply_store.h"
#include "reading/find.h"
#include "reading/pick_lists.h"
#include "reading/reply_hooks.h"

namespace reading {

class ReadingWindowsTest : public MessagePacketTest {
 protected:
  void SetUp() override {
    MessagePacketTest::SetUp();
    config::ConfigDirectory = work_.Path() + "/";
    TheReplyHooks = {};
    TheReplyHooks.SendDoorCommand = [this](int index, const std::string& command) {
      doorCommands.push_back(std::to_string(index) + " " + command);
    };
    TheFindState = FindState{};
    SetFindText("");
  }
  void TearDown() override {
    if (PickListsLoaded()) SavePickLists();
    qwk::ReleaseReplies();
    TheReplyHooks = {};
    TheFindState = FindState{};
    SetFindText("");
    config::ConfigDirectory.clear();
    MessagePacketTest::TearDown();
  }

  // Loads the pick lists with these twit list entries.
  void LoadTwits(const std::string& lines) {
    work_.Write("TWITFILE.QX", lines);
    LoadPickLists(work_.Path() + "/SAVE.TXT");
  }

  // Stores a reply to conference `conference` answering message `referTo`.
  static void AddReply(int conference, int32_t referTo, const std::string& subject, const std::string& text) {
    auto reply = std::make_unique<qwk::ReplyEntry>();
    reply->MsgNumber = conference;
    reply->ConfNumber = static_cast<uint16_t>(conference);
    reply->ReferTo = referTo;
    reply->To = "JANE ROE";
    reply->From = "JOHN DOE";
    reply->Subject = subject;
    reply->Text = qwk::QwkTextFromLines(&text, 1);
    reply->Blocks = static_cast<uint8_t>(reply->Text.size() / 128 + 1);
    ASSERT_TRUE(qwk::AppendReply(std::move(reply)));
  }

  static qwk::MessageEntry& At(int conferenceIndex, int position) {
    return *qwk::ConferenceTable[conferenceIndex]->Messages[static_cast<size_t>(position)];
  }
  static int Index(int number) { return qwk::ConferenceIndex(number); }
  static int Position(int conferenceIndex) { return qwk::CurrentPosition[conferenceIndex]; }

  // A message of conference `conference` with one text line, not to the packet's user.
  static qwkgen::GenMessage In(int conference, const std::string& line, const std::string& subject = "Hello") {
    qwkgen::GenMessage message = Text({line});
    message.conference = conference;
    message.to = "SOMEONE";
    message.subject = subject;
    return message;
  }

  std::vector<std::string> doorCommands;
};

}  // namespace reading
