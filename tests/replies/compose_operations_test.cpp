/*
 * Runs the reply operations end to end: replying, a new message, forwarding, editing a stored
 * reply's text or header, door commands, and a reply that no longer fits in the list. Each test
 * queues keys for the header form and then calls the operation. The fixture replaces the external
 * editor with a lambda that records the command line, captures the quoted file it was given and
 * writes a set answer back. Results are checked in the reply list, the compose buffer and the
 * files of the work directory, including the reply packet under REP.
 */
#include "replies/compose_operations.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/files.h"

#include "qwk/packet_extensions.h"
#include "qwk/reply_store.h"
#include "replies/compose_buffer.h"
#include "replies/prepare_reply_file.h"
#include "replies/reply_parts.h"
#include "replies/taglines.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;
using platform::key::F;
using platform::key::kEnter;
using platform::key::kEsc;

// Puts the form before the editor and turns taglines off, so each test switches on only what it
// checks.
class ComposeTest : public testing::ReplyTest {
 protected:
  void SetUp() override {
    ReplyTest::SetUp();
    ui::TheSettings.REPEDIT = kFormBeforeEdit;
    ui::TheSettings.ENABLETAGS = kTaglinesOff;
    // Replaces running the editor: it records the command, captures what was written to REPLY.MSG
    // for it, and overwrites that file with editorWrites unless editorWrites is empty.
    TheReplyServices.Execute = [this](const std::string& line, bool, int& exitCode) {
      commands.push_back(line);
      exitCode = 0;
      editorSaw = dir.Read("REPLY.MSG");
      if (!editorWrites.empty()) {
        // The later stamp makes the file count as changed, so no question about an unchanged reply
        // interrupts the key script.
        dir.Write("REPLY.MSG", editorWrites);
        // Saved a while after the quote was written (stamps count in 2-second steps).
        platform::SetFileStamp("REPLY.MSG", platform::ToDosStamp(std::time(nullptr) + 10));
      }
      return 0;
    };
  }
  // The subject of the reply at list position i, counting from zero; for a split reply each part's
  // subject carries its own i/n marker.
  static std::string Subject(int i) { return qwk::ReplyAt(i).Subject; }

  std::vector<std::string> commands;
  // The text the fake editor saves; an empty string leaves the quoted file exactly as it was
  // written.
  std::string editorWrites = "My answer\r\n";
  std::string editorSaw;
};

// The subject is "Hello" padded to 22 characters and followed by a "2/3" part marker; the reply's
// subject keeps only "Hello", dropping both the padding and the marker.
TEST_F(ComposeTest, ReplyQuotesTheMessageAndMarksIt) {
  qwk::MessageEntry& message =
      AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello" + std::string(17, ' ') + "2/3", {"Hi Ann", "", "Bye"});
  // F10 accepts the header form, which comes before the editor with this setting.
  keys.Keys({F(10)});
  ReplyToMessage();
  // Each text line gets the initials of JOHN DOE as its prefix, while the empty line between them
  // stays empty.
  EXPECT_EQ(editorSaw, "JD>Hi Ann\r\n\r\nJD>Bye\r\n");
  ASSERT_EQ(qwk::ReplyCount(), 1);
  const qwk::ReplyEntry& reply = qwk::ReplyAt(0);
  EXPECT_EQ(reply.Subject, "Hello");
  EXPECT_EQ(reply.To, "JOHN DOE");
  EXPECT_EQ(reply.From, "ANN USER");
  EXPECT_EQ(reply.ReferTo, 42);
  EXPECT_EQ(TextLines(reply), Lines{"My answer"});
  EXPECT_NE(message.Flags & qwk::kFlagRepliedTo, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "REPLY.MSG")) << "a stored reply's file is removed";
  EXPECT_TRUE(std::filesystem::exists(dir / "REP/MYBBS.REP"));
}

// Names and subjects of today's boards are longer than a header's 25 characters: to a board
// that reads long fields back from the reply packet, a reply starts from them whole.
TEST_F(ComposeTest, AReplyStartsFromTheWholeSubjectAndSender) {
  // No keys are queued, because with REPEDIT at zero the reply runs without any form.
  ui::TheSettings.REPEDIT = 0;
  qwk::ThePacketExtensions = {.HasHeadersFile = true};
  const std::string subject = "Re: What the mailing list said about offline readers in 2026";
  const std::string sender = "JOHANNA MARGARETHE VON DER GOLTZ";
  AddMessage(1, 42, sender, "ANN USER", subject, {"Hi Ann"});
  ReplyToMessage();
  EXPECT_EQ(TheComposeBuffer.Subject, subject);
  EXPECT_EQ(TheComposeBuffer.To, sender);
  // One initial is taken from each of the five words of the long name, which gives JMVDG.
  EXPECT_EQ(editorSaw, "JMVDG>Hi Ann\r\n");
  qwk::ThePacketExtensions = {};
}

TEST_F(ComposeTest, ReplyToAForwardedMessageGoesToItsFirstSender) {
  // The first text line names the original sender; the reply goes to that name and not to ANN
  // USER, who sent this message.
  AddMessage(1, 7, "ANN USER", "BOB", "Fwd", {"This message was from MARY SMITH to ALL,", "text"});
  keys.Keys({F(10)});
  ReplyToMessage();
  ASSERT_EQ(qwk::ReplyCount(), 1);
  EXPECT_EQ(qwk::ReplyAt(0).To, "MARY SMITH");
}

TEST_F(ComposeTest, AnEmptyForwardedSenderMustBeTypedIn) {
  // The forward line names no sender, so To starts out blank: the first F10 is refused, Enter
  // dismisses the message, and the second F10 succeeds once MARY has been typed.
  AddMessage(1, 7, "ANN USER", "BOB", "Fwd", {"This message was from  to ,"});
  bool refused = false;
  keys.Keys({F(10)})
      .Then([&] { refused = screen.Find("TO field cannot be blank").first >= 0; })
      .Keys({kEnter})
      .Type("MARY")
      .Keys({F(10)});
  ReplyToMessage();
  EXPECT_TRUE(refused);
  ASSERT_EQ(qwk::ReplyCount(), 1);
  EXPECT_EQ(qwk::ReplyAt(0).To, "MARY");
}

TEST_F(ComposeTest, EscInTheFormStoresNothing) {
  AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"Hi"});
  // Y answers the question that Esc raises; the editor never runs and nothing is stored.
  keys.Keys({kEsc}).Type("Y");
  ReplyToMessage();
  EXPECT_EQ(qwk::ReplyCount(), 0);
  EXPECT_TRUE(commands.empty());
}

TEST_F(ComposeTest, NewMessageAddsATaglineTypedByHand) {
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  ui::TheSettings.REPEDIT = kFormAfterEdit;
  // Two taglines are held in a list backed by memory; the list is installed for the compose code
  // and removed again after the call.
  reading::PickList taglines(dir / "TAGLINES.QX", false, std::make_unique<reading::MemoryPickList>());
  taglines.Add("First", false);
  taglines.Add("Second", false);
  UseTaglineList(&taglines);
  // The form after the editor opens on To: down to the subject, then on to the tagline,
  // where Enter accepts.
  keys.Keys({platform::key::kDown}).Type("Topic");
  keys.Keys({platform::key::kDown, platform::key::kDown, platform::key::kDown, platform::key::kDown})
      .Type("Typed by hand")
      .Keys({kEnter});
  // 5 is the conference number, and a new message goes to ALL.
  EXPECT_TRUE(NewMessage(5));
  UseTaglineList(nullptr);
  ASSERT_EQ(qwk::ReplyCount(), 1);
  EXPECT_EQ(qwk::ReplyAt(0).To, "ALL");
  EXPECT_EQ(qwk::ReplyAt(0).ConfNumber, 5);
  EXPECT_EQ(qwk::ReplyAt(0).Subject, "Topic");
  // The typed tagline follows a tear line and the identification text, and it is also added to the
  // tagline list.
  EXPECT_EQ(TextLines(qwk::ReplyAt(0)), (Lines{"My answer", "---", IdentificationText() + "Typed by hand"}));
  EXPECT_TRUE(taglines.Contains("Typed by hand"));
  EXPECT_EQ(taglines.Position(), 1) << "the sequential tagline moves on";
}

// Three replies are stored: a single part, then a reply that its .PG lines split into three parts,
// then another single part, which makes five entries in all.
TEST_F(ComposeTest, EditingAPartReplacesTheWholeReplyInItsPlace) {
  ui::TheSettings.REPEDIT = kFormBeforeEdit;
  AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"Hi"});
  editorWrites = "before\r\n";
  keys.Keys({F(10)});
  ReplyToMessage();
  editorWrites = "a\r\n.PG\r\nb\r\n.PG\r\nc\r\n";
  keys.Keys({F(10)});
  ReplyToMessage();
  editorWrites = "after\r\n";
  keys.Keys({F(10)});
  ReplyToMessage();
  ASSERT_EQ(qwk::ReplyCount(), 5);

  qwk::CurrentConference = qwk::kRepliesIndex;
  qwk::CurrentPosition[qwk::kRepliesIndex] = 2;  // part 2 of 3
  // The whole reply is rebuilt from whichever of its parts is current, with a .PG line wherever a
  // part ends.
  EXPECT_EQ(StoredReplyLines(2), (Lines{"a", ".PG", "b", ".PG", "c"})) << "a break where a part ends";
  editorWrites = "x\r\n.PG\r\ny\r\n";
  keys.Keys({F(10)});
  // The new text has two parts instead of three, so the list shrinks from five entries to four
  // while the replies before and after it keep their places.
  EditReply();
  EXPECT_EQ(editorSaw, "a\r\n.PG\r\nb\r\n.PG\r\nc\r\n");
  ASSERT_EQ(qwk::ReplyCount(), 4);
  EXPECT_EQ(TextLines(qwk::ReplyAt(0)), Lines{"before"});
  EXPECT_EQ(TextLines(qwk::ReplyAt(1))[0], "x");
  // Markers are renumbered for the shorter reply: the first part now reads 1/2.
  EXPECT_EQ(Subject(1), "Hello" + std::string(17, ' ') + "1/2");
  EXPECT_EQ(TextLines(qwk::ReplyAt(2))[1], "y");
  EXPECT_EQ(TextLines(qwk::ReplyAt(3)), Lines{"after"});
}

// Shift-F10 changes the header of every part of the reply, each keeping its marker, and
// the conference in both the number field and the conference word.
TEST_F(ComposeTest, ShiftF10ChangesTheHeaderOfEveryPart) {
  AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"Hi"});
  editorWrites = "a\r\n.PG\r\nb\r\n";
  keys.Keys({F(10)});
  ReplyToMessage();
  ASSERT_EQ(qwk::ReplyCount(), 2);
  qwk::CurrentConference = qwk::kRepliesIndex;
  qwk::CurrentPosition[qwk::kRepliesIndex] = 1;
  commands.clear();
  // From To: Subject, Private (Y), Silicon copies, Conference (5); From (X).
  keys.Keys({platform::key::kDown, platform::key::kDown}).Type("Y");
  keys.Keys({platform::key::kDown, platform::key::kDown}).Type("5");
  // Shift-F10 saves only the header, so the editor is never run.
  keys.Keys({platform::key::kDown}).Type("X").Keys({platform::key::ShiftF(10)});
  EditReply();
  EXPECT_TRUE(commands.empty()) << "no editor for a header change";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const qwk::ReplyEntry& entry = qwk::ReplyAt(i);
    EXPECT_EQ(entry.From, "X");
    EXPECT_EQ(entry.Status, '*');
    EXPECT_EQ(entry.ConfNumber, 5);
    // In a reply entry the message number field carries the conference number, so it changes along
    // with the conference.
    EXPECT_EQ(entry.MsgNumber, 5);
    EXPECT_EQ(Subject(i), "Hello" + std::string(17, ' ') + (i == 0 ? "1/2" : "2/2"));
  }
  EXPECT_EQ(TextLines(qwk::ReplyAt(0))[0], "a");
  EXPECT_EQ(PartCount(0), 2);
  // The rewritten packet holds From padded to 25 characters, directly followed by the subject, as
  // fixed-width header fields.
  EXPECT_NE(dir.Read("REP/MYBBS.REP").find("X" + std::string(24, ' ') + "Hello"), std::string::npos)
      << "the reply packet holds the new header";
}

// A reply to a board that reads long values takes the addressee and the subject whole,
// and changing a split reply's header keeps the whole subject and each part's marker.
TEST_F(ComposeTest, AReplyTakesTheLongFieldsWholeWhereTheBoardReadsThem) {
  const std::string subject = "A subject of forty-five characters, or nearly";
  const std::string sender = "SOMEONE WITH A NAME OF THIRTY-TWO";
  // Without long fields, To is cut to 25 characters and the subject to 21, so that " 1/2" fits
  // within 25; with long fields both are kept whole.
  for (const bool longFields : {false, true}) {
    SCOPED_TRACE(longFields ? "long" : "plain");
    qwk::ThePacketExtensions = {.FromSynchronet = longFields};
    AddMessage(1, 42, sender, "ANN USER", subject, {"Hi"});
    editorWrites = "a\r\n.PG\r\nb\r\n";
    keys.Keys({F(10)});
    ReplyToMessage();
    ASSERT_EQ(qwk::ReplyCount(), 2);
    EXPECT_EQ(qwk::ReplyAt(0).To, longFields ? sender : sender.substr(0, 25));
    const Lines subjects = {longFields ? subject + " 1/2" : subject.substr(0, 21) + " 1/2",
                            longFields ? subject + " 2/2" : subject.substr(0, 21) + " 2/2"};
    EXPECT_EQ((Lines{Subject(0), Subject(1)}), subjects);
    if (longFields) {
      qwk::CurrentConference = qwk::kRepliesIndex;
      qwk::CurrentPosition[qwk::kRepliesIndex] = 1;
      // Shift-F10 with no changes still rewrites each part's header, and the subjects must come
      // back exactly as they were.
      keys.Keys({platform::key::ShiftF(10)});
      EditReply();
      EXPECT_EQ((Lines{Subject(0), Subject(1)}), subjects);
    }
    // Empties the list, so that the second round starts again from zero replies.
    qwk::ReleaseReplies();
  }
  qwk::ThePacketExtensions = {};
}

TEST_F(ComposeTest, ForwardWritesWhoSentItAndWhereFrom) {
  AddMessage(1, 42, "JOHN DOE", "ALL", "News", {"Big news", "today"});
  // To, then Down to the conference field, which becomes 5.
  keys.Type("BOB").Keys({platform::key::kDown, platform::key::kDown, platform::key::kDown, platform::key::kDown})
      .Type("5")
      .Keys({F(10)});
  ForwardMessage();
  ASSERT_EQ(qwk::ReplyCount(), 1);
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  EXPECT_EQ(entry.To, "BOB");
  EXPECT_EQ(entry.Status, '*');
  EXPECT_EQ(entry.ConfNumber, 5);
  // The header names the sender, the addressee, the source conference and the user who forwards
  // the message, and is followed by a rule of 25 dashes indented by 20 blanks.
  EXPECT_EQ(TextLines(entry), (Lines{"This message was from JOHN DOE to ALL,", "originally in conference General",
                                     "and was forwarded to you by ANN USER.",
                                     std::string(20, ' ') + std::string(25, '-'), "Big news", "today"}));
  EXPECT_TRUE(commands.empty()) << "no editor for a forward";
}

// The message's own text goes out, not the screen's 149 lines of 80: a long line is
// wrapped at its blanks and the lines past the screen's last are kept.
TEST_F(ComposeTest, ForwardCarriesTheWholeTextWithLongLinesWrappedAtWords) {
  std::string paragraph;
  for (int i = 0; i < 30; ++i) paragraph += "word" + std::to_string(i) + " ";
  // A paragraph of 30 words on a single line, followed by 160 short lines.
  Lines text{paragraph};
  for (int i = 0; i < 160; ++i) text.push_back("line " + std::to_string(i));
  AddMessage(1, 42, "JOHN DOE", "ALL", "News", text);
  keys.Type("BOB").Keys({F(10)});
  ForwardMessage();
  ASSERT_EQ(qwk::ReplyCount(), 2) << "over 145 lines: a second part";
  Lines stored;
  for (int i = 0; i < qwk::ReplyCount(); ++i) {
    for (const std::string& line : TextLines(qwk::ReplyAt(i))) stored.push_back(line);
  }
  ASSERT_GT(stored.size(), 7u);
  Lines expected{"word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 word10 word11 word12",
                 "word13 word14 word15 word16 word17 word18 word19 word20 word21 word22 word23",
                 "word24 word25 word26 word27 word28 word29"};
  // The first wrapped line, word0 to word12, is exactly 80 characters (ten 5-letter words, three
  // 6-letter words and 12 blanks); adding word13 would pass 80, so the wrap falls at the blank
  // before it.
  EXPECT_EQ(Lines(stored.begin() + 3, stored.begin() + 6), expected);
  EXPECT_EQ(stored.back(), "line 159");
}

TEST_F(ComposeTest, DoorCommandsGoInTheSubjectOrAConfigBody) {
  // Without config commands, the command goes alone into the subject of a message to QMAIL in
  // conference 0.
  SendDoorCommand(0, "RESET 500");
  qwk::TheDoorInfo.DoorCapabilities = qwk::kDoorConfigCommands;
  // With config commands, the number of the chosen conference, 5, goes after the command's first
  // word: "RESET 500" becomes "RESET 5 500" and "ADD" becomes "ADD 5".
  SendDoorCommand(2, "RESET 500");
  SendDoorCommand(2, "ADD");
  ASSERT_EQ(qwk::ReplyCount(), 3);
  EXPECT_EQ(qwk::ReplyAt(0).To, "QMAIL");
  EXPECT_EQ(Subject(0), "RESET 500");
  EXPECT_EQ(qwk::ReplyAt(0).ConfNumber, 0);
  EXPECT_EQ(Subject(1), "CONFIG");
  EXPECT_EQ(TextLines(qwk::ReplyAt(1)), Lines{"RESET 5 500"});
  EXPECT_EQ(TextLines(qwk::ReplyAt(2)), Lines{"ADD 5"});
}

TEST_F(ComposeTest, AReplyThatCannotBeStoredIsKeptInAFile) {
  AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"Hi"});
  editorWrites = "a\r\n.PG\r\nb\r\n";
  // Fills the list to one short of the maximum, so the two-part reply has no room.
  for (int i = 0; i < qwk::kMaxReplies - 1; ++i) {
    auto entry = std::make_unique<qwk::ReplyEntry>();
    entry->Subject = "S" + std::to_string(i);
    ASSERT_TRUE(qwk::AppendReply(std::move(entry)));
  }
  bool told = false;
  keys.Keys({F(10), kEnter})
      .Then([&] { told = screen.Find("The reply could not be stored.").first >= 0; })
      .Keys({kEnter});
  ReplyToMessage();
  EXPECT_TRUE(told) << screen.Dump();
  // The editor's text is kept as the editor wrote it, .PG lines included.
  EXPECT_EQ(dir.Read("REP/UNSENT1.TXT"), "a\r\n.PG\r\nb\r\n");
}

}  // namespace
}  // namespace replies
