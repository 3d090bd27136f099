/*
 * Checks how a composed reply is stored. StoreComposed turns TheComposeBuffer and the compose
 * lines into entries of the qwk reply store. It splits the text into numbered parts, adds the tear
 * line and tagline, chooses UTF-8 or CP437, repeats the reply for silicon copies, and writes the
 * reply packet under RepDirectory after each store. Tests fill the lines with Compose, store them,
 * and then look at ReplyAt entries, at the fixture's TextLines, or at MYBBS.MSG unzipped from the
 * packet. Other tests read stored parts back into editor lines with StoredReplyLines, kill
 * replies, and check the part-marker helpers. Tests with several cases call ReleaseReplies between
 * them so that each case starts with an empty store.
 */
#include <gtest/gtest.h>

#include "platform/process.h"
#include "qwk/header_block_writer.h"
#include "qwk/kept_copies.h"
#include "qwk/packet_extensions.h"
#include "qwk/reply_store.h"
#include "replies/compose_buffer.h"
#include "replies/prepare_reply_file.h"
#include "replies/reply_text.h"
#include "replies/reply_parts.h"
#include "replies/reply_store_ops.h"
#include "replies/taglines.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;

// Puts CR LF after every line, the form of file that ReplyTextLines reads back.
std::string JoinedFile(const Lines& lines) {
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

class StoreTest : public testing::ReplyTest {
 protected:
  // Taglines are off by default, so a stored part holds only the user's lines unless a test turns
  // them on.
  void SetUp() override {
    ReplyTest::SetUp();
    ui::TheSettings.ENABLETAGS = kTaglinesOff;
    TheComposeBuffer = {};
    TheComposeBuffer.From = "ANN USER";
    TheComposeBuffer.To = "JOHN DOE";
    TheComposeBuffer.Subject = "Hello";
    TheComposeBuffer.Conference = 1;
    ClearCopies();
  }
  // Replaces the compose lines with the given ones, in order.
  void Compose(const Lines& lines) {
    ClearComposeLines();
    for (const std::string& line : lines) AddComposeLine(line);
  }
  // Each stored entry as To|Subject, in store order.
  static std::vector<std::string> Subjects() {
    std::vector<std::string> subjects;
    for (int i = 0; i < qwk::ReplyCount(); ++i) subjects.push_back(qwk::ReplyAt(i).To + "|" + qwk::ReplyAt(i).Subject);
    return subjects;
  }
  // The user's lines of every stored part, without what the store put around them.
  static Lines WrittenLines(size_t tailLines) {
    Lines written;
    for (int i = 0; i < qwk::ReplyCount(); ++i) {
      Lines lines = TextLines(qwk::ReplyAt(i));
      lines.resize(lines.size() - tailLines);
      if (!lines.empty() && lines.front() == ">>> Continued from previous message") lines.erase(lines.begin());
      if (!lines.empty() && lines.back() == ">>> Continued to next message") lines.pop_back();
      written.insert(written.end(), lines.begin(), lines.end());
    }
    return written;
  }
};

TEST_F(StoreTest, EmptyTextMakesOnePartOfOneBlock) {
  Compose({});
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 1);
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  // Blocks counts the header block: one header and one text block of 128 spaces for empty text.
  EXPECT_EQ(entry.Blocks, 2);
  EXPECT_EQ(entry.Text, std::string(128, ' '));
  EXPECT_EQ(entry.MsgNumber, 1);
  EXPECT_EQ(entry.ConfNumber, 1);
  // Status ' ' is for a reply not marked private, where a private one gets '*'. Flags 0 means the
  // text is not UTF-8.
  EXPECT_EQ(entry.Status, ' ');
  EXPECT_EQ(entry.Flags, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "REP/MYBBS.REP")) << "the reply packet is written at once";
}

TEST_F(StoreTest, ReplyPacketIsRewrittenAfterEveryStore) {
  Compose({"first text"});
  ASSERT_TRUE(StoreComposed());
  TheComposeBuffer.Subject = "Second";
  Compose({"second text"});
  ASSERT_TRUE(StoreComposed());
  int exitCode = -1;
  // unzip -p prints MYBBS.MSG from the zipped packet into UNZIPPED in the work directory.
  ASSERT_EQ(platform::RunCommand("unzip -p REP/MYBBS.REP MYBBS.MSG >UNZIPPED", {}, exitCode), 0);
  EXPECT_EQ(exitCode, 0);
  const std::string unzipped = dir.Read("UNZIPPED");
  // Five blocks: the board block, then one header and one text block for each reply. The second
  // store rewrote the packet with both replies.
  EXPECT_EQ(unzipped.size(), 128u * 5) << "board block, then header and text of each reply";
  // Lines in QWK text end in 0xE3.
  EXPECT_NE(unzipped.find("first text\xE3"), std::string::npos);
  EXPECT_NE(unzipped.find("second text\xE3"), std::string::npos);
  EXPECT_NE(unzipped.find("Second"), std::string::npos);
}

TEST_F(StoreTest, WithATaglineEveryPartEndsInTearLineAndTagline) {
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  // @QWKDIR@ is expanded when the reply is stored, and in this test's layout it comes out as ../.
  TheComposeBuffer.Tagline = "From @QWKDIR@";
  TheComposeBuffer.Private = true;
  TheComposeBuffer.ReturnReceipt = true;
  Compose({});
  ASSERT_TRUE(StoreComposed());
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  EXPECT_EQ(TextLines(entry), (Lines{"---", IdentificationText() + "From ../"}));
  EXPECT_EQ(entry.Status, '*');
  // A return receipt is asked for with RRR in front of the subject.
  EXPECT_EQ(entry.Subject, "RRRHello");
}

TEST_F(StoreTest, PageBreaksMakeNumberedPartsWithContinuationLines) {
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  TheComposeBuffer.Tagline = "Bye";
  Compose({"one", ".PG", "two", ".PG", "three"});
  ASSERT_TRUE(StoreComposed());
  const std::string tag = IdentificationText() + "Bye";
  ASSERT_EQ(qwk::ReplyCount(), 3);
  // Each part gets a 25-character subject: the subject padded with spaces, and PartMarker at the
  // end.
  const std::string stem = "JOHN DOE|Hello" + std::string(17, ' ');
  EXPECT_EQ(Subjects(), (Lines{stem + "1/3", stem + "2/3", stem + "3/3"}));
  // Every part ends in its own tear line and tagline. Every part but the last says it continues,
  // and every part but the first says it continues from the previous one.
  EXPECT_EQ(TextLines(qwk::ReplyAt(0)), (Lines{"one", ">>> Continued to next message", "---", tag}));
  EXPECT_EQ(TextLines(qwk::ReplyAt(1)), (Lines{">>> Continued from previous message", "two",
                                               ">>> Continued to next message", "---", tag}));
  EXPECT_EQ(TextLines(qwk::ReplyAt(2)), (Lines{">>> Continued from previous message", "three", "---", tag}));
  // FirstPartOf gives the index of the first part of the reply that holds entry 2. PartCount gives
  // the number of parts of the reply that starts at entry 0.
  EXPECT_EQ(FirstPartOf(2), 0);
  EXPECT_EQ(PartCount(0), 3);
}

TEST_F(StoreTest, CopiesFollowTheMainAddresseeExceptItsOwnRow) {
  TheComposeBuffer.SiliconCopies = true;
  // Row 0 repeats the main addressee and conference and is not stored again. A row with the same
  // name in another conference is stored.
  TheComposeBuffer.Copies[0] = {"JOHN DOE", 1};
  TheComposeBuffer.Copies[3] = {"JOHN DOE", 5};
  TheComposeBuffer.Copies[7] = {"MARY", 0};
  Compose({"a", ".PG", "b"});
  ASSERT_TRUE(StoreComposed());
  std::vector<std::string> stored;
  for (int i = 0; i < qwk::ReplyCount(); ++i) {
    // substr(21) leaves the last four characters of the subject, the part marker.
    stored.push_back(qwk::ReplyAt(i).To + "@" + std::to_string(qwk::ReplyAt(i).ConfNumber) + qwk::ReplyAt(i).Subject.substr(21));
  }
  EXPECT_EQ(stored, (Lines{"JOHN DOE@1 1/2", "JOHN DOE@1 2/2", "JOHN DOE@5 1/2", "JOHN DOE@5 2/2", "MARY@0 1/2",
                           "MARY@0 2/2"}));
  // Entry 3 is the second part of the copy to conference 5, so its reply starts at entry 2.
  EXPECT_EQ(FirstPartOf(3), 2) << "the copy's parts are a reply of their own";
}

TEST_F(StoreTest, FullStoreKeepsWhatWasStoredAndWritesIt) {
  // Three places are left. The main reply's two parts and the copy's first part take them. The
  // store is then full, Enter dismisses the message, StoreComposed returns false, and what was
  // already stored stays.
  for (int i = 0; i < qwk::kMaxReplies - 3; ++i) {
    ASSERT_TRUE(AddReplyEntry(std::string(128, ' '), 1, {"X", 1}, {1, i}));
  }
  TheComposeBuffer.SiliconCopies = true;
  TheComposeBuffer.Copies[0] = {"MARY", 0};
  Compose({"a", ".PG", "b"});
  keys.Keys({platform::key::kEnter});
  EXPECT_FALSE(StoreComposed());
  EXPECT_EQ(qwk::ReplyCount(), qwk::kMaxReplies);
  EXPECT_EQ(qwk::ReplyAt(qwk::kMaxReplies - 1).To, "MARY");
}

// Makes count lines, each "line N " padded with x to width characters. width must not be shorter
// than the label.
Lines Numbered(int count, size_t width) {
  Lines lines;
  for (int i = 1; i <= count; ++i) {
    std::string line = "line " + std::to_string(i) + " ";
    lines.push_back(line + std::string(width - line.size(), 'x'));
  }
  return lines;
}

// No part takes more than 95 text blocks (readers take 96 with the header), and no line is
// left out: a part too full for the next line ends there, and a break with nothing after
// it is no break.
TEST_F(StoreTest, EveryLineIsStoredInPartsOfAtMost95TextBlocks) {
  Lines withEmptyLine = Numbered(290, 80);
  // The 137th line is made empty. The joined file then goes through ReplyTextLines as the editor
  // would give it back.
  withEmptyLine[136].clear();
  struct Case {
    const char* name;
    Lines lines;  // what the editor gave back
    int parts;
  } cases[] = {
      {"a break moved back to an empty line", ReplyTextLines(JoinedFile(withEmptyLine)), 3},
      {"151 full lines without a break", Numbered(151, 80), 2},
      {"lines of 200 characters", Numbered(70, 200), 2},
      {"a break on the last line", {"one", "two", ".PG"}, 1},
      {"a break followed by empty lines", {"one", ".PG", "", ""}, 1},
      {"a break in the middle", {"one", ".PG", "two"}, 2},
  };
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  TheComposeBuffer.Tagline = "Bye";
  const Lines tail = {"---", IdentificationText() + "Bye"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compose(c.lines);
    ASSERT_TRUE(StoreComposed());
    ASSERT_EQ(qwk::ReplyCount(), c.parts);
    Lines expected;
    for (const std::string& line : c.lines) {
      // The user's lines are the input without its .PG lines.
      if (line != ".PG") expected.push_back(line);
    }
    while (c.parts == 1 && !expected.empty() && expected.back().empty()) expected.pop_back();
    EXPECT_EQ(WrittenLines(tail.size()), expected);
    for (int i = 0; i < qwk::ReplyCount(); ++i) {
      const qwk::ReplyEntry& entry = qwk::ReplyAt(i);
      // Blocks includes the header block, so 96 means at most 95 text blocks.
      EXPECT_LE(entry.Blocks, 96);
      Lines lines = TextLines(entry);
      EXPECT_EQ(Lines(lines.end() - 2, lines.end()), tail) << "part " << i + 1;
      const std::string subject = entry.Subject;
      // A marker appears, in a subject of exactly 25 characters, exactly when there is more than
      // one part.
      EXPECT_EQ(subject.size() == 25 && subject.ends_with(PartMarker(i + 1, c.parts)), c.parts > 1) << subject;
    }
    qwk::ReleaseReplies();
  }
}

TEST_F(StoreTest, PartMarkersStayBehindAReturnReceipt) {
  TheComposeBuffer.ReturnReceipt = true;
  TheComposeBuffer.Subject = "A subject of 25 letters!!";
  Compose({"a", ".PG", "b"});
  ASSERT_TRUE(StoreComposed());
  // RRR takes three of the 25 characters. The subject keeps 18 and the marker stays at the end.
  EXPECT_EQ(Subjects(), (Lines{"JOHN DOE|RRRA subject of 25 le 1/2", "JOHN DOE|RRRA subject of 25 le 2/2"}));
  // PartCount still finds both parts behind RRR.
  EXPECT_EQ(PartCount(0), 2);
}

// A board that reads long subjects gets the whole subject of every part, the marker
// behind it; the parts are still found as one reply.
TEST_F(StoreTest, ALongSubjectKeepsItsPartMarkersBehindIt) {
  qwk::ThePacketExtensions = {.FromSynchronet = true};
  const std::string subject = "A subject of forty characters, give or take";
  TheComposeBuffer.Subject = subject;
  Compose({"a", ".PG", "b"});
  ASSERT_TRUE(StoreComposed());
  // Here the subject is not padded or cut, and a space and the marker follow it.
  EXPECT_EQ(Subjects(), (Lines{"JOHN DOE|" + subject + " 1/2", "JOHN DOE|" + subject + " 2/2"}));
  EXPECT_EQ(PartCount(0), 2);
  qwk::ThePacketExtensions = {};
}

// A first text line the board would read as a header line of its own instead of text
// gets a blank before it, and the user is told once.
TEST_F(StoreTest, AFirstLineTheBoardWouldTakeForAHeaderLineGetsABlank) {
  struct Case {
    const char* name;
    qwk::PacketExtensions extensions;
    int16_t conference;
    Lines lines;
    bool guarded;
  } cases[] = {
      {"@ to Synchronet", {.FromSynchronet = true}, 1, {"", "@home at last", "@b"}, true},
      {"@ to another board", {.HasHeadersFile = true, .IsQwke = true}, 1, {"@home at last"}, false},
      {"Subject: to a QWKE board", {.IsQwke = true}, 1, {"Subject: something else"}, true},
      {"to: in Synchronet e-mail", {.FromSynchronet = true}, 0, {"to: the sysop"}, true},
      {"To: in a Synchronet echo", {.FromSynchronet = true}, 1, {"To: the sysop"}, false},
      {"text first", {.IsQwke = true, .FromSynchronet = true}, 1, {"Hi", "@home"}, false},
  };
  // A Synchronet packet guards a first line starting with @, a QWKE board guards Subject:, and
  // Synchronet e-mail, in conference 0, guards to:. Only the first non-empty line counts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qwk::ThePacketExtensions = c.extensions;
    TheComposeBuffer.Conference = c.conference;
    Compose(c.lines);
    bool told = false;
    // Only a guarded case shows the message, and Enter dismisses it.
    if (c.guarded) keys.Then([&] { told = screen.Find("as a header line").first >= 0; }).Key(platform::key::kEnter);
    ASSERT_TRUE(StoreComposed());
    Lines expected = c.lines;
    // The blank goes before the first non-empty line.
    if (c.guarded) expected[c.lines.front().empty() ? 1 : 0].insert(0, " ");
    EXPECT_EQ(WrittenLines(0), expected);
    EXPECT_EQ(told, c.guarded);
    qwk::ReleaseReplies();
  }
  qwk::ThePacketExtensions = {};
}

// A reply goes out in UTF-8 only to a board that takes it and only when something in it
// cannot be sent as CP437 (a character CP437 lacks, or pi, whose byte ends a QWK line);
// any other board gets "?" for such characters, and a CP437 reply stays as it always was.
TEST_F(StoreTest, TextCp437CannotCarryIsStoredInUtf8ForABoardThatTakesItElseAsQuestionMarks) {
  const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // Привет
  const std::string ivan = "\xD0\x98\xD0\x92\xD0\x90\xD0\x9D";                     // ИВАН
  struct Case {
    const char* name;
    Lines lines;
    bool linesUtf8;
    std::string toUtf8;  // the UTF-8 addressee the form's "????" was made from
    std::string synchronetText, synchronetTo;  // empty text: stored as for other boards
    std::string otherText;
  } cases[] = {
      {"CP437 text", {"caf\x82 \xC4\xC4"}, false, "", "", "", "caf\x82 \xC4\xC4\xE3"},
      {"pi in CP437 text", {"\xE3 = 3.14"}, false, "", "\xCF\x80 = 3.14\n", "JOHN DOE", "? = 3.14\xE3"},
      {"Cyrillic text", {privet + " caf\xC3\xA9"}, true, "", privet + " caf\xC3\xA9\n", "JOHN DOE", "?????? caf\x82\xE3"},
      {"a Cyrillic addressee", {"Hi"}, false, ivan, "Hi\n", ivan, "Hi\xE3"},
  };
  struct Board {
    const char* name;
    qwk::PacketExtensions extensions;
    bool takesUtf8;
  } boards[] = {
      {"Synchronet", {.FromSynchronet = true}, true},
      {"a board that sends UTF-8 in HEADERS.DAT", {.HasHeadersFile = true, .SendsUtf8 = true}, true},
      {"ViSiON/3", {.FromVision3 = true}, false},
      {"a QWKE board", {.IsQwke = true}, false},
      {"plain QWK", {}, false},
  };
  for (const Board& board : boards) {
    qwk::ThePacketExtensions = board.extensions;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " to " + board.name);
      TheComposeBuffer.To = c.toUtf8.empty() ? "JOHN DOE" : "????";
      TheComposeBuffer.ToUtf8 = c.toUtf8;
      Compose(c.lines);
      TheComposeBuffer.Utf8 = c.linesUtf8;
      ASSERT_TRUE(StoreComposed());
      const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
      // UTF-8 is used only for a board that takes it and a case with synchronetText, which is
      // empty for plain CP437 text.
      const bool utf8 = board.takesUtf8 && !c.synchronetText.empty();
      EXPECT_EQ(entry.Flags, utf8 ? qwk::kFlagUtf8 : 0);
      // The stored text is padded to whole blocks. UTF-8 lines end in LF, and CP437 lines end in
      // 0xE3.
      EXPECT_EQ(entry.Text, qwk::PaddedToBlocks(utf8 ? c.synchronetText : c.otherText));
      // A UTF-8 reply carries the UTF-8 addressee, and any other reply carries the buffer's To.
      EXPECT_EQ(std::string(entry.To), utf8 ? c.synchronetTo : TheComposeBuffer.To);
      EXPECT_EQ(std::string(entry.From), "ANN USER");
      qwk::ReleaseReplies();
    }
  }
  qwk::ThePacketExtensions = {};
}

// What editing gives the editor: the text as the user wrote it, with a ".PG" where one
// part ends and the next begins; storing that again gives the same parts.
TEST_F(StoreTest, EditingGivesBackTheWrittenTextAndTheSameParts) {
  struct Case {
    const char* name;
    uint8_t tags;
    bool fido;
    const char* tagline;
    bool fromJh;
    Lines lines;
  } cases[] = {
      {"a signature below ---", kTaglinesSequential, false, "", false, {"Main text.", "---", "John Doe, sig line"}},
      {"a signature and a tagline", kTaglinesSequential, false, "Bye", false, {"Main text.", "---", "John Doe"}},
      {"the tagline program's tagline", kTaglinesSequential, false, "Bye", true, {"Main.", "---", "John Doe"}},
      {"paragraphs with Fido taglines", kTaglinesSequential, true, "", false, {"para one", "", "para two"}},
      {"Fido taglines and a tagline", kTaglinesSequential, true, "Bye", false, {"para one", "", "para two"}},
      {"taglines off", kTaglinesOff, false, "", false, {"a", "---", "b"}},
      {"the user's breaks", kTaglinesSequential, false, "Bye", false, {"a", ".PG", "b", ".PG", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::TheSettings.ENABLETAGS = c.tags;
    ui::TheSettings.FIDOTAGS = c.fido;
    TheComposeBuffer.Tagline = c.tagline;
    TheComposeBuffer.TaglineFromJh = c.fromJh;
    Compose(c.lines);
    ASSERT_TRUE(StoreComposed());
    const int parts = qwk::ReplyCount();
    // StoredReplyLines(0) gives back exactly the composed lines. What the store added is taken
    // away, and a user's own --- and signature are kept.
    EXPECT_EQ(StoredReplyLines(0), c.lines);
    // Storing those lines again appends a second reply whose entries must have the same text as
    // the first reply's.
    Compose(StoredReplyLines(0));
    ASSERT_TRUE(StoreComposed());
    ASSERT_EQ(qwk::ReplyCount(), 2 * parts);
    for (int i = 0; i < parts; ++i) EXPECT_EQ(qwk::ReplyAt(parts + i).Text, qwk::ReplyAt(i).Text);
    qwk::ReleaseReplies();
  }
}

TEST_F(StoreTest, TextSplitForItsLengthIsEditedWithABreakWhereItWasSplit) {
  Compose(Numbered(151, 80));
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 2);
  // The cut made for length comes back as a .PG line where the text was split, so storing the
  // lines again cuts in the same place.
  Lines edited = StoredReplyLines(0);
  Compose(edited);
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 4);
  EXPECT_EQ(qwk::ReplyAt(2).Text, qwk::ReplyAt(0).Text);
  EXPECT_EQ(qwk::ReplyAt(3).Text, qwk::ReplyAt(1).Text);
}

// Texts the editor gave back, stored, given to the editor again and read back unchanged,
// keep their parts.
TEST_F(StoreTest, AnEditedTextKeepsItsParts) {
  Lines withEmptyLine = Numbered(290, 80);
  withEmptyLine[136].clear();
  const Lines shortLines = Numbered(300, 12);
  // Each text goes through the editor's round trip, JoinedFile then ReplyTextLines, both before
  // the first store and after it.
  for (const Lines& file : {withEmptyLine, Numbered(300, 80), shortLines}) {
    Compose(ReplyTextLines(JoinedFile(file)));
    ASSERT_TRUE(StoreComposed());
    const int parts = qwk::ReplyCount();
    Compose(ReplyTextLines(JoinedFile(StoredReplyLines(0))));
    ASSERT_TRUE(StoreComposed());
    ASSERT_EQ(qwk::ReplyCount(), 2 * parts) << file.size();
    for (int i = 0; i < parts; ++i) EXPECT_EQ(qwk::ReplyAt(parts + i).Text, qwk::ReplyAt(i).Text);
    qwk::ReleaseReplies();
  }
}

TEST_F(StoreTest, AKilledReplyIsGoneFromTheReplyPacketAtOnce) {
  Compose({"first text"});
  ASSERT_TRUE(StoreComposed());
  TheComposeBuffer.Subject = "Second";
  Compose({"second text"});
  ASSERT_TRUE(StoreComposed());
  // Killing entry 0 takes the first reply out of the packet as soon as it is killed.
  KillStoredReply(0, false);
  int exitCode = -1;
  ASSERT_EQ(platform::RunCommand("unzip -p REP/MYBBS.REP MYBBS.MSG >UNZIPPED", {}, exitCode), 0);
  const std::string unzipped = dir.Read("UNZIPPED");
  EXPECT_EQ(unzipped.find("first text"), std::string::npos);
  EXPECT_NE(unzipped.find("second text"), std::string::npos);
  // Killing the last reply removes the packet file.
  KillStoredReply(0, false);
  EXPECT_FALSE(std::filesystem::exists(dir / "REP/MYBBS.REP"));
}

// While the reply directory cannot be written, a copy of the replies is kept where kept
// copies go, so a crash before the next good write loses nothing; that write removes it.
TEST_F(StoreTest, AReplyPacketThatCannotBeWrittenLeavesTheReplyInTheStoreWithOneBox) {
  // RepDirectory names a directory that does not exist, so the packet cannot be written.
  qwk::RepDirectory = dir / "GONE/";
  std::filesystem::create_directory(dir / "PACKETS");
  qwk::PacketDirectory = dir / "PACKETS/";
  Compose({"text"});
  EXPECT_TRUE(StoreComposed()) << "the reply is stored, in memory";
  EXPECT_EQ(qwk::ReplyCount(), 1);
  ASSERT_EQ(reports.size(), 1u);
  // A single report, with ~ between its lines, names where the kept copy is and which packet path
  // failed.
  EXPECT_EQ(reports[0], " Error |The replies are in Replies and a copy is kept in~" + (dir / "PACKETS/MYBBS.REP") +
                            "~but " + (dir / "GONE/MYBBS.REP") +
                            "~could not be written (Path not found).~They are written at the next store or when the "
                            "packet is closed.");
  int exitCode = -1;
  ASSERT_EQ(platform::RunCommand("unzip -p PACKETS/MYBBS.REP MYBBS.MSG >KEPT", {}, exitCode), 0);
  EXPECT_NE(dir.Read("KEPT").find("text"), std::string::npos);
  // Once the directory exists, the next store writes the packet there and removes the kept copy.
  std::filesystem::create_directory(dir / "GONE");
  Compose({"more"});
  ASSERT_TRUE(StoreComposed());
  // The fixture's TearDown does not reset PacketDirectory, so it is cleared here.
  qwk::PacketDirectory.clear();
  EXPECT_TRUE(std::filesystem::exists(dir / "GONE/MYBBS.REP"));
  EXPECT_FALSE(std::filesystem::exists(dir / "PACKETS/MYBBS.REP")) << "the kept copy is not needed any more";
}

TEST_F(StoreTest, KillingAnyPartRemovesTheWholeReplyAndItsMark) {
  qwk::MessageEntry& message = AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"hi"});
  // The message starts out marked as replied to and read.
  message.Flags = qwk::kFlagRepliedTo | qwk::kFlagsRead;
  // Both replies refer to message 42.
  TheComposeBuffer.ReferTo = 42;
  Compose({"only"});
  ASSERT_TRUE(StoreComposed());
  Compose({"a", ".PG", "b", ".PG", "c"});
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 4);
  // Entry 2 is a middle part of the second reply. Killing it removes all three of its parts and
  // leaves the first reply.
  KillReply(2, false);
  EXPECT_EQ(qwk::ReplyCount(), 1);
  // The first reply still refers to message 42, so the replied-to flag stays.
  EXPECT_EQ(message.Flags & qwk::kFlagRepliedTo, qwk::kFlagRepliedTo);
  KillReply(0, true);
  EXPECT_EQ(qwk::ReplyCount(), 0);
  // Once no reply refers to message 42, the replied-to flag is gone and the read flag is kept.
  EXPECT_EQ(message.Flags, qwk::kFlagsRead);
}

// The marker is part/count. A space goes in front of it unless that would make it longer than five
// characters, as with 12/13.
TEST(PartMarker, TakesAtMostFiveCharacters) {
  EXPECT_EQ(PartMarker(2, 3), " 2/3");
  EXPECT_EQ(PartMarker(9, 12), " 9/12");
  EXPECT_EQ(PartMarker(12, 13), "12/13");
}

// Entries are parts of one reply only when their subjects end in consecutive markers of
// the same count, not merely when they share their first 19 characters.
TEST(SamePart, NeedsConsecutivePartMarkers) {
  const std::string stem = "Hello" + std::string(16, ' ');
  struct Case {
    std::string first, second;
    bool same;
  } cases[] = {
      {"Meeting agenda for Monday", "Meeting agenda for Tuesday", false},
      {stem + " 1/2", stem + " 2/2", true},
      {stem + " 2/3", stem + " 3/3", true},
      {stem + " 1/3", stem + " 3/3", false},
      {stem + " 1/2", stem + " 2/3", false},
      {stem + " 2/2", stem + " 1/2", false},
      {"Hello" + std::string(15, ' ') + " 9/12", "Hello" + std::string(15, ' ') + "10/12", true},
      {"Meeting agenda for x 1/2", "Meeting agenda for Tuesday", false},
  };
  for (const Case& c : cases) {
    qwk::MessageEntry a, b;
    // Both entries have the same addressee, so only the subjects decide.
    a.To = b.To = "JOHN DOE";
    a.Subject = c.first;
    b.Subject = c.second;
    EXPECT_EQ(SamePart(a, b), c.same) << c.first << " | " << c.second;
  }
}

TEST(SubjectWithoutPartMarker, RemovesOnlyARealMarker) {
  // A real marker is digits, a slash and digits at the end. The padding before it is removed along
  // with it.
  EXPECT_EQ(SubjectWithoutPartMarker("Hello" + std::string(17, ' ') + "2/3"), "Hello");
  EXPECT_EQ(SubjectWithoutPartMarker("Hello"), "Hello");
  // A non-digit before the slash means there is no marker, so the subject is kept whole.
  const std::string notMarked = "Hello" + std::string(17, ' ') + "a/3";
  EXPECT_EQ(SubjectWithoutPartMarker(notMarked), notMarked);
}

}  // namespace
}  // namespace replies
