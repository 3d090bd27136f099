/*
 * Drives the reply header form with scripted keys and checks what it draws and what it leaves in
 * TheComposeBuffer. Each test queues keys, and Then callbacks that read the in-memory screen at
 * that point of the script, before calling HeaderForm. HeaderForm returns the key that closed it.
 * The fixture gives every test the same buffer, sequential taglines and no copies. The tagline
 * program tests also add a config directory and replace TheReplyServices.Execute with a recorder
 * that can write an answer into the area file.
 */
#include "replies/header_form.h"

#include <gtest/gtest.h>

#include "config/config_location.h"
#include "qwk/packet_extensions.h"
#include "replies/compose_buffer.h"
#include "replies/conference_names.h"
#include "replies/silicon_copies.h"
#include "replies/tagline_program.h"
#include "replies/taglines.h"
#include "replies_test_support.h"

namespace replies {
namespace {

namespace key = platform::key;
using key::F;

class HeaderFormTest : public testing::ReplyTest {
 protected:
  // Every test starts from From ANN USER, To JOHN DOE, subject Hello and conference 1, which the
  // shared fixture names General.
  void SetUp() override {
    ReplyTest::SetUp();
    ui::TheSettings.ENABLETAGS = kTaglinesSequential;
    TheComposeBuffer = {};
    TheComposeBuffer.From = "ANN USER";
    TheComposeBuffer.To = "JOHN DOE";
    TheComposeBuffer.Subject = "Hello";
    TheComposeBuffer.Conference = 1;
    ClearCopies();
  }
  // Row of the form on the screen that shows text, or -1.
  int RowOf(const std::string& text) const { return screen.Find(text).first; }
};

TEST_F(HeaderFormTest, ShowsTheBufferAndAcceptsWithF10) {
  std::string shown;
  // The callback runs when the form reaches it in the key queue, so the rows are read while the
  // form is drawn and before F10 closes it. The three rows are joined so that one failure message
  // shows all of them.
  keys.Then([&] {
        shown = Row(RowOf("From:")) + "|" + Row(RowOf("Tagline:")) + "|" + Row(RowOf("Conference:"));
      })
      .Keys({F(10)});
  EXPECT_EQ(HeaderForm(" New Reply Info ", " Press F10 to edit reply ", false), F(10));
  EXPECT_NE(shown.find("From: ANN USER"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Private: No"), std::string::npos) << shown;
  // The conference row shows the number, then the name from the conference table.
  EXPECT_NE(shown.find("Conference: 1     General"), std::string::npos) << shown;
  // The fixture clears TheDoorInfo, so the door lacks kDoorReceipts and the receipt field is not
  // drawn.
  EXPECT_EQ(screen.Find("Return receipt:").first, -1) << "receipts only when the door takes them";
}

// To and Subject take 70 and 127 characters for a board that reads long values, scrolling
// within the form's 25 columns; 25 for any other board.
TEST_F(HeaderFormTest, ToAndSubjectTakeLongValuesOnlyForABoardThatReadsThem) {
  // The long limits depend only on ThePacketExtensions saying the packet came from Synchronet.
  // Each pass sets it one way.
  for (const bool longFields : {false, true}) {
    SCOPED_TRACE(longFields ? "long" : "plain");
    qwk::ThePacketExtensions = {.FromSynchronet = longFields};
    // The buffer is set again because the first pass left 25 T's and s's in it.
    TheComposeBuffer.To = "JOHN DOE";
    TheComposeBuffer.Subject = "Hello";
    std::string toRow, subjectRow;
    // More letters are typed than either limit (80 against 70, 130 against 127), so the stored
    // length shows where input was cut. Only typed letters remain, so typing replaces the value
    // the field showed.
    for (int i = 0; i < 80; ++i) keys.Key('t');
    // Enter moves from To to Subject.
    keys.Key(key::kEnter);
    for (int i = 0; i < 130; ++i) keys.Key('s');
    keys.Then([&] {
          toRow = Row(RowOf("To:"));
          subjectRow = Row(RowOf("Subject:"));
        })
        .Keys({F(10)});
    EXPECT_EQ(HeaderForm(" New Reply Info ", " Press F10 to edit reply ", false), F(10));
    // To is a name and is upper-cased, so the typed t's are stored as T's.
    EXPECT_EQ(TheComposeBuffer.To, std::string(longFields ? 70 : 25, 'T'));
    EXPECT_EQ(TheComposeBuffer.Subject, std::string(longFields ? 127 : 25, 's'));
    // A value longer than the field ends in "..." while another field is edited.
    const std::string shownTo = longFields ? std::string(22, 'T') + "..." : std::string(25, 'T');
    // Silicon copies follows the To field on the same row, so this match also checks that the
    // field takes exactly 25 columns.
    EXPECT_NE(toRow.find(" To: " + shownTo + "     Silicon copies: No"), std::string::npos) << toRow;
    // Subject still has the cursor when the rows are read, so it scrolls within its 25 columns: 25
    // s's are shown, never 26, and there is no ellipsis.
    EXPECT_NE(subjectRow.find("Subject: " + std::string(25, 's')), std::string::npos) << subjectRow;
    EXPECT_EQ(subjectRow.find(std::string(26, 's')), std::string::npos) << subjectRow;
  }
  // Reset so that later tests see a plain board.
  qwk::ThePacketExtensions = {};
}

TEST_F(HeaderFormTest, ALongConferenceNameIsShownWholeAndCutOnlyWhereThereIsNoRoom) {
  const std::string name = "Fidonet [FidoNet] General Chat 101 and more words";
  // Entry 1 of the table is conference 1, General, as the fixture added it.
  qwk::ConferenceTable[1]->Name = name;
  std::string shown;
  keys.Then([&] { shown = Row(RowOf("Conference:")); }).Keys({F(10)});
  HeaderForm(" New Reply Info ", " Press F10 to edit reply ", false);
  EXPECT_NE(shown.find("Conference: 1     " + name), std::string::npos) << shown;
  // Labels are exactly their width, so a shorter name covers a longer one.
  EXPECT_EQ(ConferenceLabel(5, 12), "Fives       ");
  EXPECT_EQ(ConferenceLabel(1, 10), "Fidonet [F");
  EXPECT_EQ(ConferenceLabel(7, 10), "(invalid) ");
}

TEST_F(HeaderFormTest, FieldOrderSkipsWhatIsNotShown) {
  // Down from To: Subject, Private, Silicon copies, Conference (no receipts), Tagline, From.
  keys.Keys({key::kDown, key::kDown, key::kDown, key::kDown}).Type("5");
  // Below Conference comes Tagline, then From. Typing into a field replaces what it held.
  keys.Keys({key::kDown}).Type("tag").Keys({key::kDown}).Type("me");
  // Up from From: Tagline, Conference, Silicon copies; F10 then opens the copies window.
  keys.Keys({key::kUp, key::kUp, key::kUp}).Type("Y").Keys({F(10), F(10)});
  // The first F10, with Silicon copies set to Y, opens the copies window. The second F10 accepts
  // the window and ends the form.
  EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10));
  // The 5 typed on Conference replaced 1, and 5 is in the table.
  EXPECT_EQ(TheComposeBuffer.Conference, 5);
  EXPECT_EQ(TheComposeBuffer.Tagline, "tag");
  EXPECT_EQ(TheComposeBuffer.From, "ME") << "names are upper-cased";
  EXPECT_TRUE(TheComposeBuffer.SiliconCopies);
}

TEST_F(HeaderFormTest, WithTaglinesOffDownFromConferenceWrapsToFrom) {
  // With taglines off the Tagline field is neither drawn nor in the order. kDoorReceipts adds
  // Return receipt after Silicon copies.
  ui::TheSettings.ENABLETAGS = kTaglinesOff;
  qwk::TheDoorInfo.DoorCapabilities = qwk::kDoorReceipts;
  bool tagline = true;
  keys.Then([&] { tagline = RowOf("Tagline:") >= 0; });
  // Subject, Private, Silicon copies, Return receipt; then Conference and From.
  keys.Keys({key::kDown, key::kDown, key::kDown, key::kDown}).Type("Y");
  // From Return receipt, two downs go to Conference and then straight to From. ZED replaces ANN
  // USER there.
  keys.Keys({key::kDown, key::kDown}).Type("ZED").Keys({F(10)});
  EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10));
  EXPECT_FALSE(tagline);
  EXPECT_TRUE(TheComposeBuffer.ReturnReceipt);
  EXPECT_EQ(TheComposeBuffer.From, "ZED");
}

// Each case breaks one check. F10 shows the message and Enter dismisses it. The form is then on
// the failing field, so the text typed next lands there and the second F10 passes.
TEST_F(HeaderFormTest, ChecksKeepTheFormOnTheOffendingField) {
  struct Case {
    std::string to;
    std::string subject;
    int16_t conference;
    const char* message;
  } cases[] = {
      {"", "Hello", 1, "TO field cannot be blank"},
      {"BOB", "", 1, "SUBJECT field cannot be blank"},
      {"BOB", "Hello", 3, "Invalid conference number"},
  };
  for (const Case& c : cases) {
    TheComposeBuffer.To = c.to;
    TheComposeBuffer.Subject = c.subject;
    TheComposeBuffer.Conference = c.conference;
    bool shown = false;
    // After the message the form is on the field at fault: typing fixes it.
    keys.Keys({F(10)}).Then([&] { shown = RowOf(c.message) >= 0; }).Keys({key::kEnter});
    // The fix matches the case: BOB for an empty To, Hi for an empty Subject, and 5 in place of
    // conference 3, which the fixture's table lacks.
    keys.Type(c.to.empty() ? "BOB" : c.subject.empty() ? "Hi" : "5").Keys({F(10)});
    EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10)) << c.message;
    EXPECT_TRUE(shown) << c.message;
  }
  // Only the last case typed on Conference, so 5 is left there.
  EXPECT_EQ(TheComposeBuffer.Conference, 5);
}

TEST_F(HeaderFormTest, EnterOnTheTaglineAcceptsAndEscAsksFirst) {
  // From and Tagline sit above To, so two ups from To reach Tagline. Enter there accepts the form
  // like F10.
  keys.Keys({key::kUp, key::kUp, key::kEnter});
  EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10));
  // Esc asks first, and N keeps the form. Shift-F10 is then ignored because the third argument is
  // false. Esc answered with Y leaves the form, which returns Esc.
  keys.Keys({key::kEsc}).Type("N").Keys({key::ShiftF(10), key::kEsc}).Type("Y");
  EXPECT_EQ(HeaderForm(" t ", " p ", false), key::kEsc) << "Shift-F10 is refused where it is not allowed";
  keys.Keys({key::ShiftF(10)});
  // With the third argument true, Shift-F10 closes the form and is returned.
  EXPECT_EQ(HeaderForm(" t ", " p ", true), key::ShiftF(10));
}

TEST_F(HeaderFormTest, SiliconCopiesNeedAConferenceOfTheTable) {
  TheComposeBuffer.SiliconCopies = true;
  bool refused = false;
  // Copies window: name of row 0, Tab to its conference, 3 is no conference.
  keys.Keys({F(10)}).Type("MARY").Keys({key::kTab}).Type("3").Keys({F(10)});
  // F10 in the copies window refuses conference 3 with a message. After Enter the cursor is still
  // on that conference, where 5 is typed.
  keys.Then([&] { refused = RowOf("Invalid conference number") >= 0; }).Keys({key::kEnter});
  keys.Type("5").Keys({F(10)});
  // The single F10 after the 5 accepts the copies window, and with it the form.
  EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10));
  EXPECT_TRUE(refused);
  EXPECT_EQ(TheComposeBuffer.Copies[0].Name, "MARY");
  EXPECT_EQ(TheComposeBuffer.Copies[0].Conference, 5);

  // Esc in the copies window keeps the form open.
  keys.Keys({F(10), key::kEsc, key::kEsc}).Type("Y");
  EXPECT_EQ(HeaderForm(" t ", " p ", false), key::kEsc);
}

class TaglineProgramTest : public HeaderFormTest {
 protected:
  // The config directory holds JH.TAG. Execute records each command line, with "?" appended when
  // lookUp is false, and writes answer to kBiosAreaFile when answer is not empty.
  void SetUp() override {
    HeaderFormTest::SetUp();
    std::filesystem::create_directory(dir / "CFG");
    config::ConfigDirectory = dir / "CFG/";
    dir.Write("CFG/JH.TAG", "tags");
    TheReplyServices.Execute = [this](const std::string& line, bool lookUp, int&) {
      ran.push_back(line + (lookUp ? "" : "?"));
      // With answer empty the area file is not written, which makes the no-answer case.
      if (!answer.empty()) dir.Write(kBiosAreaFile, answer);
      return 0;
    };
  }
  void TearDown() override {
    config::ConfigDirectory.clear();
    HeaderFormTest::TearDown();
  }
  std::vector<std::string> ran;
  std::string answer;
};

TEST_F(TaglineProgramTest, AnswerFileNamedInTheAreaGivesTheTagline) {
  // The answer names JH7, followed by 13 filler characters, and JH7.REP is the file the tagline is
  // expected from.
  answer = std::string("JH7") + std::string(13, 'x');
  dir.Write("JH7.REP", "A tagline from JH\r\nsecond\r\n");
  TheComposeBuffer.Tagline = "jh";
  // Two ups reach the Tagline field, which holds jh. After F10 the program is run once, as JH.EXE.
  keys.Keys({key::kUp, key::kUp, F(10)});
  EXPECT_EQ(HeaderForm(" t ", " p ", false), F(10));
  EXPECT_EQ(ran, std::vector<std::string>{"JH.EXE"});
  // JH.TAG is found in the work directory with the content of the config copy.
  EXPECT_EQ(dir.Read("JH.TAG"), "tags");
  // Only the first line of JH7.REP becomes the tagline. The file is then removed and the tagline
  // is marked as coming from the program.
  EXPECT_EQ(TheComposeBuffer.Tagline, "A tagline from JH");
  EXPECT_TRUE(TheComposeBuffer.TaglineFromJh);
  EXPECT_FALSE(std::filesystem::exists(dir / "JH7.REP"));
  // After the answer is read the first seven bytes of the area are zeroed and the rest is left as
  // written.
  EXPECT_EQ(dir.Read(kBiosAreaFile), std::string(7, '\0') + std::string(9, 'x'));
  EXPECT_EQ(TaglineLine(TheComposeBuffer).find('.'), std::string::npos) << "the mark replaces the dot";
}

TEST_F(TaglineProgramTest, NoAnswerChangesNothing) {
  TheComposeBuffer.Tagline = "Mine";
  // answer is empty here, so nothing is read and the tagline and its mark stay as they were.
  RunTaglineProgram();
  EXPECT_EQ(TheComposeBuffer.Tagline, "Mine");
  EXPECT_FALSE(TheComposeBuffer.TaglineFromJh);

  std::filesystem::remove(dir / "CFG/JH.TAG");
  bool told = false;
  // Without CFG/JH.TAG a message naming JH.TAG is shown, and Enter dismisses it.
  keys.Then([&] { told = RowOf("JH.TAG") >= 0; }).Keys({key::kEnter});
  RunTaglineProgram();
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace replies
