/*
 * Checks saving and printing of messages. WriteMessages writes a chosen set to one file and
 * returns how many it wrote: every marked message, the marked ones of a conference, or a whole
 * conference. SaveOrPrintMessages asks for a name and a choice through a dialog, driven by keys
 * queued on the fixture, and WriteCurrentMessage writes a single message. The fixture opens a
 * generated packet through MessagePacketTest and points the configuration directory at the work
 * directory, so bare names land where tests can read them.
 */
#include "reading/save_print.h"

#include <memory>
#include <string>

#include <unistd.h>

#include <cstdlib>

#include "config/config_location.h"
#include "platform/environment.h"
#include "ui/file_utilities.h"
#include "ui/user_paths.h"
#include "message_window_test_support.h"
#include "platform/utf8_locale.h"
#include "qwk/header_block_writer.h"
#include "qwk/reply_store.h"

namespace reading {
namespace {

namespace key = platform::key;

class SavePrintTest : public MessagePacketTest {
 protected:
  // The prompt offers the remembered save name, so it is cleared to keep typed names from being
  // added to an old one.
  void SetUp() override {
    MessagePacketTest::SetUp();
    MessageSaveName.clear();
    config::ConfigDirectory = work_.Path() + "/";
  }
  void TearDown() override {
    MessageSaveName.clear();
    MessagePrintName = "PRN";
    MessagePacketTest::TearDown();
  }

  // Two conferences with two messages each; a stored reply.
  void OpenBoard() {
    // General is conference 1 with two messages, and Chat is conference 2 with one message
    // numbered 10. The reply answers conference 1 and is reached at kRepliesIndex.
    qwkgen::PacketDescription board = Board({Text({"General one"}), Text({"General two"})});
    board.conferences.push_back({2, "Chat"});
    qwkgen::GenMessage chat = Text({"Chat one"});
    chat.conference = 2;
    chat.number = 10;
    chat.to = chat.from = "SOMEONE";
    chat.subject = "Chat";
    board.messages.push_back(chat);
    Open(board);
    auto reply = std::make_unique<qwk::ReplyEntry>();
    reply->MsgNumber = 1;
    reply->ConfNumber = 1;
    reply->To = "JANE ROE";
    reply->From = "JOHN DOE";
    reply->Subject = "Re: Hello";
    const std::string line = "Reply text";
    reply->Text = qwk::QwkTextFromLines(&line, 1);
    reply->Blocks = static_cast<uint8_t>(reply->Text.size() / 128 + 1);
    ASSERT_TRUE(qwk::AppendReply(std::move(reply)));
  }

  static qwk::MessageEntry& At(int conferenceIndex, int position) {
    return *qwk::ConferenceTable[conferenceIndex]->Messages[static_cast<size_t>(position)];
  }
  static int General() { return qwk::ConferenceIndex(1); }
  static int Chat() { return qwk::ConferenceIndex(2); }
};

// Three marks give a count of 3. The reply comes first, then General, then Chat, and the unmarked
// General one is left out. Afterwards no message in the three conferences stays marked, and only
// the written ones carry kFlagSaved.
TEST_F(SavePrintTest, AllMarkedWritesMarkedRepliesFirstAndLeavesNothingMarked) {
  OpenBoard();
  At(Chat(), 0).Flags |= qwk::kFlagMarked;
  At(General(), 1).Flags |= qwk::kFlagMarked;
  At(qwk::kRepliesIndex, 0).Flags |= qwk::kFlagMarked;
  const std::string out = work_ / "ALL.TXT";
  EXPECT_EQ(WriteMessages(SaveChoice::kAllMarked, General(), At(General(), 0), out, false), 3);
  const std::string text = work_.Read("ALL.TXT");
  const size_t reply = text.find("Reply text");
  const size_t general = text.find("General two");
  const size_t chat = text.find("Chat one");
  ASSERT_NE(reply, std::string::npos);
  EXPECT_LT(reply, general);
  EXPECT_LT(general, chat);
  EXPECT_EQ(text.find("General one"), std::string::npos);
  for (int index : {qwk::kRepliesIndex, General(), Chat()}) {
    const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
    for (int i = 0; i < conference.MessageCount; ++i) {
      EXPECT_EQ(At(index, i).Flags & qwk::kFlagMarked, 0) << index << "/" << i;
    }
  }
  EXPECT_NE(At(General(), 1).Flags & qwk::kFlagSaved, 0);
  EXPECT_EQ(At(General(), 0).Flags & qwk::kFlagSaved, 0);
}

// kMarkedInConference writes only General's marked message, so it returns 1, and it leaves Chat's
// mark alone. kAllInConference writes both of General's messages, so it returns 2.
TEST_F(SavePrintTest, ConferenceChoicesWriteOnlyThatConference) {
  OpenBoard();
  At(General(), 0).Flags |= qwk::kFlagMarked;
  At(Chat(), 0).Flags |= qwk::kFlagMarked;
  const std::string out = work_ / "CONF.TXT";
  EXPECT_EQ(WriteMessages(SaveChoice::kMarkedInConference, General(), At(General(), 0), out, false), 1);
  EXPECT_EQ(WriteMessages(SaveChoice::kAllInConference, General(), At(General(), 0), out, false), 2);
  EXPECT_NE(At(Chat(), 0).Flags & qwk::kFlagMarked, 0);
  EXPECT_EQ(work_.Read("CONF.TXT").find("Chat one"), std::string::npos);
}

// A directory that does not exist means no file is opened: 0 are written, the marks are kept and
// no saved flag is set.
TEST_F(SavePrintTest, AFailedOpenWritesNothingAndKeepsTheMarks) {
  OpenBoard();
  At(General(), 0).Flags |= qwk::kFlagMarked;
  EXPECT_EQ(WriteMessages(SaveChoice::kAllMarked, General(), At(General(), 0),
                          work_ / "missing/dir/OUT.TXT", false), 0);
  EXPECT_NE(At(General(), 0).Flags & qwk::kFlagMarked, 0);
  EXPECT_EQ(At(General(), 0).Flags & qwk::kFlagSaved, 0);
}

// The title is captured from row 6 once the dialog is up. The file opens with a rule of 75 '='
// signs, then CRLF and " BBS: ", 83 bytes in all. The mark gives way to kFlagSaved.
TEST_F(SavePrintTest, SavingThisMessageToABareNameWritesItIntoTheConfigurationDirectory) {
  OpenBoard();
  qwk::MessageEntry& message = At(General(), 0);
  message.Flags |= qwk::kFlagMarked;
  std::string title;
  keys.Then([&] { title = Row(6); }).Type("msg.txt").Key(key::kEnter);
  SaveOrPrintMessages(General(), message, false);
  EXPECT_NE(title.find(" Save Message(s) "), std::string::npos);
  const std::string text = work_.Read("msg.txt");
  EXPECT_EQ(text.substr(0, 83), std::string(75, '=') + "\r\n BBS: ");
  EXPECT_NE(text.find("General one"), std::string::npos);
  EXPECT_EQ(MessageSaveName, "msg.txt");
  EXPECT_EQ(message.Flags & (qwk::kFlagMarked | qwk::kFlagSaved), qwk::kFlagSaved);
}

// The work directory is emptied at the next open: names relative to it were lost there.
TEST_F(SavePrintTest, NamesGoToTheStartUpConfigurationOrHomeDirectoryNeverTheWorkDirectory) {
  testing_support::TempDirectory start, configuration, home;
  const std::string savedHome = platform::GetEnvironment("HOME"), savedStart = ui::StartupDirectory();
  setenv("HOME", home.Path().c_str(), 1);
  ASSERT_EQ(chdir(start.Path().c_str()), 0);
  ui::RememberStartupDirectory();
  std::filesystem::create_directory(start / "notes");
  OpenBoard();  // the packet's directory becomes the current one, as the work directory is
  // Registering the work directory is what lets the save prompt refuse names inside it.
  ui::SetWorkDirectoryPath(work_.Path());
  config::ConfigDirectory = configuration.Path() + "/";

  struct Case {
    const char* typed;
    const testing_support::TempDirectory& directory;
    const char* written;
  };
  // "./y.txt" lands as start/y.txt, while MessageSaveName keeps each name exactly as typed.
  const Case cases[] = {{"notes/x.txt", start, "notes/x.txt"},
                        {"./y.txt", start, "y.txt"},
                        {"bare.txt", configuration, "bare.txt"},
                        {"~/h.txt", home, "h.txt"}};
  for (const Case& c : cases) {
    keys.Type(c.typed).Key(key::kEnter);
    SaveOrPrintMessages(General(), At(General(), 0), false);
    EXPECT_NE(c.directory.Read(c.written).find("General one"), std::string::npos) << c.typed;
    EXPECT_EQ(MessageSaveName, c.typed);
  }
  // A bare name given for printing also goes to the configuration directory.
  keys.Type("bare.prn").Key(key::kEnter);
  SaveOrPrintMessages(General(), At(General(), 0), true);
  EXPECT_NE(configuration.Read("bare.prn").find("General one"), std::string::npos);

  // An absolute path inside the work directory brings up a warning, which the second Enter
  // dismisses, and nothing is written.
  keys.Type(work_ / "lost.txt")
      .Key(key::kEnter)
      .Then([&] { Where("lies in the work directory"); })
      .Key(key::kEnter);
  SaveOrPrintMessages(General(), At(General(), 0), false);
  EXPECT_FALSE(std::filesystem::exists(work_ / "lost.txt"));
  for (const char* name : {"x.txt", "y.txt", "bare.txt", "h.txt", "bare.prn"}) {
    EXPECT_FALSE(std::filesystem::exists(work_ / name)) << name;
  }

  ui::SetWorkDirectoryPath("");
  setenv("HOME", savedHome.c_str(), 1);
  if (!savedStart.empty() && chdir(savedStart.c_str()) == 0) ui::RememberStartupDirectory();
}

// Down twice then Enter picks the third choice. With only General two marked, that choice writes
// General two and not the current General one. Esc at the choices writes nothing and leaves
// MessageSaveName at the last name used.
TEST_F(SavePrintTest, TheChoiceListFollowsTheArrowKeysAndEscWritesNothing) {
  OpenBoard();
  At(General(), 1).Flags |= qwk::kFlagMarked;
  keys.Type("conf.txt").Keys({key::kDown, key::kDown, key::kEnter});
  SaveOrPrintMessages(General(), At(General(), 0), false);
  const std::string text = work_.Read("conf.txt");
  EXPECT_EQ(text.find("General one"), std::string::npos);
  EXPECT_NE(text.find("General two"), std::string::npos);

  keys.Type("other.txt").Key(key::kEsc);
  SaveOrPrintMessages(General(), At(General(), 0), false);
  EXPECT_FALSE(std::filesystem::exists(work_ / "other.txt"));
  EXPECT_EQ(MessageSaveName, "conf.txt");
}

// "\x8E" is a CP437 Ä, "\xC3\x84" a UTF-8 one; CP437 has no CJK character.
TEST_F(SavePrintTest, TypedNamesBecomeUtf8AndAnUntouchedNameStaysAsItWas) {
  testing_support::Utf8Locale utf8;
  OpenBoard();
  // The typed byte is written in its UTF-8 form, both in the file name and in MessageSaveName.
  keys.Type("\x8Erger.txt").Key(key::kEnter);
  SaveOrPrintMessages(General(), At(General(), 0), false);
  EXPECT_NE(work_.Read("\xC3\x84rger.txt").find("General one"), std::string::npos);
  EXPECT_EQ(MessageSaveName, "\xC3\x84rger.txt");

  // A name CP437 cannot show is displayed with '?'. Accepting it untouched keeps the stored UTF-8
  // bytes, so the file gets its real name.
  const std::string cjk = work_ / "\xE7\x94\xA8.txt";
  MessageSaveName = cjk;
  keys.Then([&] { Where("Save to: " + work_.Path() + "/?.txt"); }).Key(key::kEnter);
  SaveOrPrintMessages(General(), At(General(), 0), false);
  EXPECT_EQ(MessageSaveName, cjk);
  EXPECT_NE(work_.Read("\xE7\x94\xA8.txt").find("General one"), std::string::npos);
}

// Saved text is UTF-8 in a UTF-8 locale (CP437 messages too) and CP437 elsewhere, where
// what CP437 lacks becomes '?'.
TEST_F(SavePrintTest, SavedTextFollowsTheLocalesCharset) {
  // The first and third messages are flagged UTF-8 and the second is CP437, so both files show
  // each kind converted, subject line included.
  qwkgen::GenMessage marked = Text({"text"});
  marked.utf8 = true;
  marked.subject = "Caf\xC3\xA9 \xE6\x97\xA5";
  qwkgen::PacketDescription board =
      Board({Text({"caf\xC3\xA9\n\xE6\x97\xA5\xE6\x9C\xAC"}), Text({"caf\x82 \xC4\xC4"}), marked});
  board.messages[0].utf8 = true;
  board.headersFile = true;
  Open(board);
  {
    testing_support::Utf8Locale utf8;
    ASSERT_EQ(WriteMessages(SaveChoice::kAllInConference, General(), At(General(), 0), work_ / "UTF8.TXT", false), 3);
  }
  // Once the Utf8Locale scope has ended, setting LC_ALL to C makes this second write produce
  // CP437.
  setenv("LC_ALL", "C", 1);
  ASSERT_EQ(WriteMessages(SaveChoice::kAllInConference, General(), At(General(), 0), work_ / "CP437.TXT", false), 3);
  const std::string utf8 = work_.Read("UTF8.TXT");
  EXPECT_NE(utf8.find("\r\ncaf\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n"), std::string::npos);
  EXPECT_NE(utf8.find("\r\ncaf\xC3\xA9 \xE2\x94\x80\xE2\x94\x80\r\n"), std::string::npos);
  EXPECT_NE(utf8.find("\r\nSubj: Caf\xC3\xA9 \xE6\x97\xA5 "), std::string::npos);
  const std::string cp437 = work_.Read("CP437.TXT");
  EXPECT_NE(cp437.find("\r\ncaf\x82\r\n??\r\n"), std::string::npos);
  EXPECT_NE(cp437.find("\r\ncaf\x82 \xC4\xC4\r\n"), std::string::npos);
  EXPECT_NE(cp437.find("\r\nSubj: Caf\x82 ? "), std::string::npos);
}

// The last argument decides whether kFlagSaved is set. A path that cannot be opened makes the call
// return false after a warning, which the queued Enter dismisses.
TEST_F(SavePrintTest, FunctionKeyWriteSetsTheSavedFlagOnlyWhenAsked) {
  OpenBoard();
  qwk::MessageEntry& message = At(General(), 0);
  EXPECT_TRUE(WriteCurrentMessage(message, false, work_ / "CURRENT.MSG", false));
  EXPECT_EQ(message.Flags & qwk::kFlagSaved, 0);
  EXPECT_TRUE(WriteCurrentMessage(message, false, work_ / "CURRENT.MSG", true));
  EXPECT_NE(message.Flags & qwk::kFlagSaved, 0);
  keys.Key(key::kEnter);  // the warning
  EXPECT_FALSE(WriteCurrentMessage(message, false, work_ / "no/such/dir", true));
}

}  // namespace
}  // namespace reading
