/*
 * Tests how reply text passes to and from an external editor: cleaning the saved text into reply
 * lines, building the editor's command line, and running the editor with HEADER.DAT and REPLY.MSG
 * in the work directory. A fixture fakes each run by recording its command and writing queued
 * texts into REPLY.MSG, so the questions about unchanged, over-long or failed edits can be
 * answered by queued keys. Further cases cover choosing the editor from the setting and the
 * environment, converting between CP437 and UTF-8 according to the locale and the board, and the
 * text left by an editor stopped by a signal.
 */
#include "replies/editor_handoff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/reply_header.h"
#include "platform/files.h"
#include "platform/scoped_variable.h"
#include "platform/utf8_locale.h"
#include "qwk/packet_extensions.h"
#include "replies/compose_buffer.h"
#include "replies/editor_recovery.h"
#include "replies/reply_text.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;
using platform::key::kEnter;

// Builds lines "line from" through "line to", inclusive, each ended by CR LF; Numbered(1, 3) gives
// three lines.
std::string Numbered(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

TEST(ReplyTextLines, CleansEveryLine) {
  // A tab expands to the next multiple of eight, trailing blanks go, every case of .pg becomes
  // .PG, and a last line holding only \x1A is dropped, while the same byte inside a line is kept.
  EXPECT_EQ(ReplyTextLines("a\tb  \r\n.pg\n.Pg\r\n\x01\xFF\x1A\r\n\x1A"),
            (Lines{"a       b", ".PG", ".PG", "\x01\xFF\x1A"}));
  // A run of trailing empty lines collapses into one empty line, and empty input gives no lines at
  // all.
  EXPECT_EQ(ReplyTextLines("text\r\n\r\n\r\n\r\n\r\n\r\n"), (Lines{"text", ""}));
  EXPECT_EQ(ReplyTextLines("\r\n\r\n"), (Lines{""}));
  EXPECT_EQ(ReplyTextLines(""), Lines{});
}

TEST(ReplyTextLines, BreaksPagesEvery145Lines) {
  Lines lines = ReplyTextLines(Numbered(1, 300));
  ASSERT_EQ(lines.size(), 302u);
  EXPECT_EQ(lines[144], "line 145");
  EXPECT_EQ(lines[145], ".PG");
  EXPECT_EQ(lines[290], "line 290");
  EXPECT_EQ(lines[291], ".PG");
  EXPECT_EQ(lines[292], "line 291");
}

TEST(ReplyTextLines, ABreakOfTheFileWhereOneIsDueIsNotDoubled) {
  for (const std::string& before : {Numbered(1, 145), Numbered(1, 140) + "\r\n" + Numbered(142, 145)}) {
    Lines lines = ReplyTextLines(before + ".pg\r\n" + Numbered(146, 150));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ".PG"), 1);
    EXPECT_EQ(lines[145], ".PG");
  }
}

TEST(ReplyTextLines, APageBreakTakesTheEmptyLineBeforeIt) {
  Lines lines = ReplyTextLines(Numbered(1, 139) + "\r\n" + Numbered(141, 200));
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(lines[139], ".PG");
  EXPECT_EQ(lines[145], "line 146");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ".PG"), 1);
}

// An editor that soft-wraps paragraphs saves each one as a single line: it comes back
// wrapped at its words, never cut.
TEST(ReplyTextLines, LongLinesAreWrappedAtWords) {
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "word" + std::to_string(i) + " ";
  // The 170-character run has no blank to wrap at, so it is cut into pieces of 80, 80 and 10
  // characters.
  const Lines lines = ReplyTextLines(paragraph + "\r\n" + std::string(170, 'x') + "\r\nend\r\n");
  const Lines expected{"word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 word10 word11 word12",
                       "word13 word14 word15 word16 word17 word18 word19 word20 word21 word22 word23",
                       "word24 word25 word26 word27 word28 word29 word30 word31 word32 word33 word34",
                       "word35 word36 word37 word38 word39",
                       std::string(80, 'x'), std::string(80, 'x'), std::string(10, 'x'), "end"};
  EXPECT_EQ(lines, expected);
}

// Lines past the first 1000 are dropped, counting the inserted page breaks.
TEST(ReplyTextLines, StopsAt1000Lines) { EXPECT_EQ(ReplyTextLines(Numbered(1, 1500)).size(), 1000u); }

TEST(EditorCommand, PutsTheQuotedReplyFileAtEveryMark) {
  // EditorTemplate appends " !" to a bare ORVE but leaves "vi -n reply.msg" alone; EditorCommand
  // replaces each ! with the quoted file name and leaves a command without one as it is.
  EXPECT_EQ(EditorTemplate("ORVE", "REPLY.MSG"), "ORVE !");
  EXPECT_EQ(EditorCommand("ORVE !", "REPLY.MSG"), "ORVE 'REPLY.MSG'");
  EXPECT_EQ(EditorTemplate("vi -n reply.msg", "REPLY.MSG"), "vi -n reply.msg");
  EXPECT_EQ(EditorCommand("vi -n reply.msg", "REPLY.MSG"), "vi -n reply.msg");
  EXPECT_EQ(EditorCommand("diff ! !", "REPLY.MSG"), "diff 'REPLY.MSG' 'REPLY.MSG'");
}

// Sets a known compose buffer and fakes the editor: each run records its command, suffixed when it
// was not looked up, hands back editorExitCode through the out parameter and editorResult as the
// result, and writes the next queued text to REPLY.MSG.
class RunEditorTest : public testing::ReplyTest {
 protected:
  void SetUp() override {
    ReplyTest::SetUp();
    TheComposeBuffer = {};
    TheComposeBuffer.From = "ANN USER";
    TheComposeBuffer.To = "JOHN DOE";
    TheComposeBuffer.Subject = "Hello";
    TheComposeBuffer.Conference = 5;
    TheComposeBuffer.ReferTo = 42;
    TheComposeBuffer.Private = true;
    TheReplyServices.Execute = [this](const std::string& line, bool lookUp, int& exitCode) {
      commands.push_back(line + (lookUp ? "" : " (not looked up)"));
      exitCode = editorExitCode;
      if (!editorWrites.empty()) {
        dir.Write("REPLY.MSG", editorWrites.front());
        editorWrites.erase(editorWrites.begin());
      }
      return editorResult;
    };
  }
  // Gives the reply file a stamp well in the past, so a write by the editor is later.
  void OldReplyFile(const std::string& text) {
    dir.Write("REPLY.MSG", text);
    // A fixed stamp that is older than any write the real clock gives; the fake in the same-second
    // test sets this same stamp.
    platform::SetFileStamp("REPLY.MSG", 0x30210000u);
  }

  std::vector<std::string> commands;
  std::vector<std::string> editorWrites;
  int editorExitCode = 0;
  int editorResult = 0;
};

TEST_F(RunEditorTest, HeaderFileIsWhatTheEditorReads) {
  editorWrites = {"Hi John\r\n"};
  ASSERT_TRUE(RunEditor(true));
  editor::ReplyHeader header;
  editor::EditorColours colours;
  // RunEditor leaves HEADER.DAT behind, and reading it back shows the compose buffer's fields, the
  // conference's name and the status colour.
  ASSERT_TRUE(editor::ReadReplyHeader("HEADER.DAT", header, colours));
  EXPECT_EQ(header.From, "ANN USER");
  EXPECT_EQ(header.To, "JOHN DOE");
  EXPECT_EQ(header.Subject, "Hello");
  EXPECT_EQ(header.Conference, 5);
  EXPECT_EQ(header.ConferenceName, "Fives");
  EXPECT_EQ(header.ReferTo, 42);
  EXPECT_TRUE(header.Private);
  EXPECT_EQ(colours.Status, ui::TheSettings.colours.STATUS);
  // No suffix is added, so the command was run with lookup.
  EXPECT_EQ(commands, Lines{"ORVE 'REPLY.MSG'"});
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"Hi John"});
}

TEST_F(RunEditorTest, UnchangedFileIsQuestioned) {
  OldReplyFile("JD>quote\r\n");
  // Yes runs the editor again, which then writes the file.
  editorWrites = {};
  // The first run writes nothing, so the file is unchanged; the callback only then queues a text,
  // and Y sends the user back to the editor, whose second run writes it.
  keys.Then([&] { editorWrites = {"answer\r\n"}; }).Type("Y");
  ASSERT_TRUE(RunEditor(true));
  EXPECT_EQ(commands.size(), 2u);
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"answer"});

  OldReplyFile("JD>quote\r\n");
  commands.clear();
  keys.Type("N");
  ASSERT_TRUE(RunEditor(true));
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"JD>quote"}) << "No takes the file as it is";

  // Answer A makes RunEditor return false and leaves the compose lines empty.
  keys.Type("A");
  EXPECT_FALSE(RunEditor(true));
  EXPECT_TRUE(TheComposeBuffer.ComposeLines.empty());

  EXPECT_TRUE(RunEditor(false)) << "an edit takes the unchanged text";
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"JD>quote"});
}

TEST_F(RunEditorTest, AnEditWithinTheSameSecondCountsAsAChange) {
  OldReplyFile("JD>quote\r\n");
  // The file gets the old stamp back but with new text, so the check must compare the contents and
  // not only the stamps.
  TheReplyServices.Execute = [this](const std::string&, bool, int& exitCode) {
    exitCode = 0;
    dir.Write("REPLY.MSG", "JD>quote\r\nmy answer\r\n");
    platform::SetFileStamp("REPLY.MSG", 0x30210000u);
    return 0;
  };
  ASSERT_TRUE(RunEditor(true)) << "no question: the text differs though the stamp does not";
  EXPECT_EQ(TheComposeBuffer.ComposeLines, (Lines{"JD>quote", "my answer"}));
}

TEST_F(RunEditorTest, FailuresOfTheRunAreReported) {
  struct Case {
    int result;
    int exitCode;
    bool fileWritten;
    bool ok;
    const char* shown;
  } cases[] = {
      {-8, 0, true, false, "There is not enough memory to execute the"},
      {2, 0, true, false, "is not installed."},
      {0, 3, true, true, "has returned the errorlevel code 3."},
      {0, 0, false, false, "This is the file that should contain your reply text."},
  };
  // Each case starts without REPLY.MSG, so only the fake decides whether the file exists.
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "REPLY.MSG");
    // A nonzero result is a failure to run, and so is a missing file; a nonzero exit code is only
    // reported, and the text is still taken.
    editorResult = c.result;
    editorExitCode = c.exitCode;
    editorWrites = c.fileWritten ? Lines{"text\r\n"} : Lines{};
    bool shown = false;
    // The callback reads the screen while the message is up, and Enter then dismisses it.
    keys.Then([&] { shown = screen.Find(c.shown).first >= 0; }).Keys({kEnter});
    EXPECT_EQ(RunEditor(true), c.ok) << c.shown;
    EXPECT_TRUE(shown) << c.shown << "\n" << screen.Dump();
  }
}

// Nothing is stored before the user chose: back to the editor, store the first 1000
// lines, or no reply at all.
TEST_F(RunEditorTest, ATextPastTheLineLimitIsPutToTheUser) {
  // Two texts are queued: 1200 lines for the first run, then a short text for the second run that
  // Yes asks for.
  editorWrites = {Numbered(1, 1200), "short\r\n"};
  bool asked = false;
  keys.Then([&] { asked = screen.Find("The reply text is longer than 1000 lines.").first >= 0; }).Type("Y");
  ASSERT_TRUE(RunEditor(true));
  EXPECT_TRUE(asked) << screen.Dump();
  EXPECT_EQ(commands.size(), 2u) << "Yes goes back to the editor";
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"short"});

  editorWrites = {Numbered(1, 1200)};
  keys.Type("N");
  ASSERT_TRUE(RunEditor(true));
  // N stores the first 1000 lines.
  EXPECT_EQ(TheComposeBuffer.ComposeLines.size(), 1000u);

  editorWrites = {Numbered(1, 1200)};
  keys.Type("A");
  EXPECT_FALSE(RunEditor(true));
  EXPECT_TRUE(TheComposeBuffer.ComposeLines.empty());
}

// Another editor in a UTF-8 locale gets the quote in UTF-8, and what it saves comes back
// in CP437; a character CP437 lacks is shown before anything is stored.
TEST_F(RunEditorTest, AnotherEditorInAUtf8LocaleWorksInUtf8) {
  testing_support::Utf8Locale utf8;
  // EDITOR names an editor other than ORVE by its path, and the locale is UTF-8.
  ui::TheSettings.EDITOR = "SWAP:/usr/bin/vi";
  OldReplyFile("JD>caf\x82 \xC4\xC4 ok\r\n");
  std::string editorSaw;
  TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
    exitCode = 0;
    editorSaw = dir.Read("REPLY.MSG");
    dir.Write("REPLY.MSG", "caf\xC3\xA9 \xE2\x94\x80 \xE2\x82\xAC\r\nsecond \xE2\x9C\x93\r\n");
    return 0;
  };
  std::string shown;
  keys.Then([&] { shown = screen.Dump(); }).Type("N");
  ASSERT_TRUE(RunEditor(true));
  // The quote reaches the editor with each CP437 byte as its UTF-8 sequence.
  EXPECT_EQ(editorSaw, "JD>caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x80 ok\r\n");
  // Characters that CP437 has come back as its bytes; after N, each one it lacks is stored as '?',
  // and those were listed with their code point and line.
  EXPECT_EQ(TheComposeBuffer.ComposeLines, (Lines{"caf\x82 \xC4 ?", "second ?"}));
  EXPECT_NE(shown.find("U+20AC on line 1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("U+2713 on line 2"), std::string::npos) << shown;

  ui::TheSettings.EDITOR = "ORVE";  // ORVE itself works in CP437
  OldReplyFile("caf\x82\r\n");
  TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
    exitCode = 0;
    editorSaw = dir.Read("REPLY.MSG");
    return 0;
  };
  // ORVE gets and returns CP437, so the bytes pass through both ways untouched.
  ASSERT_TRUE(RunEditor(false));
  EXPECT_EQ(editorSaw, "caf\x82\r\n");
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"caf\x82"});
}

// For a board that takes UTF-8 replies, what an editor saves in UTF-8 stays UTF-8 and
// nothing is asked; ORVE is told so in HEADER.DAT and gets the quote in UTF-8 too. An
// editor in another locale still works in CP437.
TEST_F(RunEditorTest, ForABoardThatTakesUtf8TheEditorsUtf8TextIsKept) {
  // The FromSynchronet flag marks a board that takes UTF-8 replies; each case sets its own locale
  // and editor.
  qwk::ThePacketExtensions = {.FromSynchronet = true};
  const std::string saved = "\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9\r\n";  // 日本 café
  struct Case {
    const char* editor;
    bool utf8Locale;
    bool utf8;
  } cases[] = {{"/usr/bin/vi", true, true}, {"ORVE", false, true}, {"/usr/bin/vi", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.editor) + (c.utf8Locale ? " in a UTF-8 locale" : ""));
    const testing_support::ScopedLocale locale(c.utf8Locale ? "C.UTF-8" : "C");
    ui::TheSettings.EDITOR = c.editor;
    // Reset on every round, so that only the run decides the flag.
    TheComposeBuffer.Utf8 = false;
    TheComposeBuffer.Subject = "Re: ?? tea";  // as the form shows a UTF-8 subject
    TheComposeBuffer.SubjectUtf8 = "Re: \xE6\x97\xA5\xE6\x9C\xAC tea";
    OldReplyFile("JD>caf\x82\r\n");
    std::string editorSaw;
    TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
      exitCode = 0;
      editorSaw = dir.Read("REPLY.MSG");
      dir.Write("REPLY.MSG", c.utf8 ? saved : "caf\x82 \xE3\r\n");
      return 0;
    };
    ASSERT_TRUE(RunEditor(true));
    EXPECT_EQ(editorSaw, c.utf8 ? "JD>caf\xC3\xA9\r\n" : "JD>caf\x82\r\n");
    EXPECT_EQ(TheComposeBuffer.Utf8, c.utf8);
    EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{c.utf8 ? saved.substr(0, saved.size() - 2) : "caf\x82 \xE3"});
    editor::ReplyHeader header;
    editor::EditorColours colours;
    ASSERT_TRUE(editor::ReadReplyHeader("HEADER.DAT", header, colours));
    // HEADER.DAT says UTF-8 and carries the UTF-8 subject in all three cases, whatever editor
    // runs.
    EXPECT_TRUE(header.Utf8);
    EXPECT_EQ(header.Subject, TheComposeBuffer.SubjectUtf8);
  }
  // Another board: ORVE works in CP437, and a pi it saves (whose byte would end the line)
  // is put to the user before it is sent as "?".
  qwk::ThePacketExtensions = {};
  ui::TheSettings.EDITOR = "ORVE";
  TheComposeBuffer.Utf8 = false;
  TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
    exitCode = 0;
    dir.Write("REPLY.MSG", "\xE3 = 3.14\r\n");
    return 0;
  };
  std::string shown;
  keys.Then([&] { shown = screen.Dump(); }).Type("N");
  ASSERT_TRUE(RunEditor(false));
  EXPECT_NE(shown.find("This board takes only CP437 text:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("1 character will be sent as \"?\":"), std::string::npos) << shown;
  // After N the character is stored as '?', the buffer stays CP437, and HEADER.DAT carries the
  // form's CP437 subject.
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"? = 3.14"});
  EXPECT_FALSE(TheComposeBuffer.Utf8);
  editor::ReplyHeader header;
  editor::EditorColours colours;
  ASSERT_TRUE(editor::ReadReplyHeader("HEADER.DAT", header, colours));
  EXPECT_FALSE(header.Utf8);
  EXPECT_EQ(header.Subject, "Re: ?? tea");
}

// An empty EDITOR setting runs the user's $VISUAL, else $EDITOR, else ORVE; a setting wins
// over both, and a whole command line is run as it stands.
TEST_F(RunEditorTest, AnEmptySettingRunsVisualElseEditorElseOrve) {
  // Both variables start unset for the cases below.
  testing_support::ScopedVariable visual("VISUAL", nullptr);
  testing_support::ScopedVariable editor("EDITOR", nullptr);
  struct Case {
    const char* setting;
    const char* visual;
    const char* editor;
    std::string command;
  } cases[] = {{"", "emacs -nw", "vi", "emacs -nw 'REPLY.MSG'"},
               {"", nullptr, "nano +3", "nano +3 'REPLY.MSG'"},
               {"  ", "", "  ", "ORVE 'REPLY.MSG'"},
               {"", nullptr, nullptr, "ORVE 'REPLY.MSG'"},
               {"ORVE", "emacs", "vi", "ORVE 'REPLY.MSG'"}};
  // Values that are empty or only blanks count as unset: a setting of two blanks, an empty VISUAL
  // and a blank EDITOR all fall through to ORVE, while a set EDITOR setting wins over both
  // variables.
  for (const Case& c : cases) {
    ui::TheSettings.EDITOR = c.setting;
    visual.Set(c.visual);
    editor.Set(c.editor);
    commands.clear();
    editorWrites = {"text\r\n"};
    ASSERT_TRUE(RunEditor(false));
    EXPECT_EQ(commands, Lines{c.command}) << c.setting << "|" << (c.visual ? c.visual : "-");
  }

  // The editor of the environment is another editor: it gets the quote in UTF-8.
  testing_support::Utf8Locale utf8;
  visual.Set("vi");
  ui::TheSettings.EDITOR.clear();
  OldReplyFile("caf\x82\r\n");
  std::string editorSaw;
  TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
    exitCode = 0;
    editorSaw = dir.Read("REPLY.MSG");
    dir.Write("REPLY.MSG", "caf\xC3\xA9 ok\r\n");
    return 0;
  };
  ASSERT_TRUE(RunEditor(true));
  EXPECT_EQ(editorSaw, "caf\xC3\xA9\r\n");
  // The UTF-8 text that vi saves comes back in CP437.
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"caf\x82 ok"});
}

// An editor stopped by a signal leaves REPLY.MSG.SAVE in the work directory, which the
// next open empties: the text goes beside the reply packet, and the user learns where,
// then and at every open until it is gone.
TEST_F(RunEditorTest, TextAStoppedEditorKeptGoesBesideTheReplyPacket) {
  // MYBBS.SAVE already exists, so the new text takes the next name, MYBBS.SAVE2, and the older
  // file is left untouched.
  dir.Write("REP/MYBBS.SAVE", "older\r\n");
  OldReplyFile("JD>quote\r\n");
  TheReplyServices.Execute = [&](const std::string&, bool, int& exitCode) {
    // 128 + 15 is the shell's exit status for a process ended by signal 15.
    exitCode = 128 + 15;
    dir.Write("REPLY.MSG.SAVE", "typed so far\r\n");
    return 0;
  };
  std::string shown;
  // Two Enters and then A answer the prompts that follow; with A the run ends without a reply.
  keys.Then([&] { shown = screen.Dump(); }).Keys({kEnter, kEnter}).Type("A");
  EXPECT_FALSE(RunEditor(true));
  EXPECT_NE(shown.find("The text of a reply whose editor was stopped is kept in"), std::string::npos) << shown;
  EXPECT_NE(shown.find("REP/MYBBS.SAVE2"), std::string::npos) << shown;
  EXPECT_EQ(dir.Read("REP/MYBBS.SAVE2"), "typed so far\r\n");
  EXPECT_EQ(dir.Read("REP/MYBBS.SAVE"), "older\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "REPLY.MSG.SAVE"));

  keys.Then([&] { shown = screen.Dump(); }).Keys({kEnter});
  // With two kept files the notice uses the plural wording and names the new one.
  TellKeptRecoveries();
  EXPECT_NE(shown.find("The texts of replies whose editor was stopped are kept in"), std::string::npos) << shown;
  EXPECT_NE(shown.find("REP/MYBBS.SAVE2"), std::string::npos) << shown;
}

}  // namespace
}  // namespace replies
