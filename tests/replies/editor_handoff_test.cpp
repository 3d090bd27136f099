#include "replies/editor_handoff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/reply_header.h"
#include "platform/files.h"
#include "replies/compose_buffer.h"
#include "replies/reply_text.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;
using platform::key::kEnter;

std::string Numbered(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

TEST(ReplyTextLines, CleansEveryLine) {
  EXPECT_EQ(ReplyTextLines("a\tb  \r\n.pg\n.Pg\r\n" + std::string(300, 'x') + "\r\n\x01\xFF\r\n\x1A"),
            (Lines{"a       b", ".PG", ".PG", std::string(80, 'x'), "\x01\xFF"}));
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

TEST(ReplyTextLines, StopsAt1000Lines) { EXPECT_EQ(ReplyTextLines(Numbered(1, 1500)).size(), 1000u); }

TEST(EditorCommand, PutsTheQuotedReplyFileAtEveryMark) {
  EXPECT_EQ(EditorTemplate("ORVE", "REPLY.MSG"), "ORVE !");
  EXPECT_EQ(EditorCommand("ORVE !", "REPLY.MSG"), "ORVE 'REPLY.MSG'");
  EXPECT_EQ(EditorTemplate("vi -n reply.msg", "REPLY.MSG"), "vi -n reply.msg");
  EXPECT_EQ(EditorCommand("vi -n reply.msg", "REPLY.MSG"), "vi -n reply.msg");
  EXPECT_EQ(EditorCommand("diff ! !", "REPLY.MSG"), "diff 'REPLY.MSG' 'REPLY.MSG'");
}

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
  ASSERT_TRUE(editor::ReadReplyHeader("HEADER.DAT", header, colours));
  EXPECT_EQ(header.From, "ANN USER");
  EXPECT_EQ(header.To, "JOHN DOE");
  EXPECT_EQ(header.Subject, "Hello");
  EXPECT_EQ(header.Conference, 5);
  EXPECT_EQ(header.ConferenceName, "Fives");
  EXPECT_EQ(header.ReferTo, 42);
  EXPECT_TRUE(header.Private);
  EXPECT_EQ(colours.Status, ui::TheSettings.colours.STATUS);
  EXPECT_EQ(commands, Lines{"ORVE 'REPLY.MSG'"});
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"Hi John"});
}

TEST_F(RunEditorTest, UnchangedFileIsQuestioned) {
  OldReplyFile("JD>quote\r\n");
  // Yes runs the editor again, which then writes the file.
  editorWrites = {};
  keys.Then([&] { editorWrites = {"answer\r\n"}; }).Type("Y");
  ASSERT_TRUE(RunEditor(true));
  EXPECT_EQ(commands.size(), 2u);
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"answer"});

  OldReplyFile("JD>quote\r\n");
  commands.clear();
  keys.Type("N");
  ASSERT_TRUE(RunEditor(true));
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"JD>quote"}) << "No takes the file as it is";

  keys.Type("A");
  EXPECT_FALSE(RunEditor(true));
  EXPECT_TRUE(TheComposeBuffer.ComposeLines.empty());

  EXPECT_TRUE(RunEditor(false)) << "an edit takes the unchanged text";
  EXPECT_EQ(TheComposeBuffer.ComposeLines, Lines{"JD>quote"});
}

TEST_F(RunEditorTest, AnEditWithinTheSameSecondCountsAsAChange) {
  OldReplyFile("JD>quote\r\n");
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
      {2, 0, true, false, "ORVO cannot execute your editor."},
      {0, 3, true, true, "has returned the errorlevel code 3."},
      {0, 0, false, false, "This is the file that should contain your reply text."},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "REPLY.MSG");
    editorResult = c.result;
    editorExitCode = c.exitCode;
    editorWrites = c.fileWritten ? Lines{"text\r\n"} : Lines{};
    bool shown = false;
    keys.Then([&] { shown = screen.Find(c.shown).first >= 0; }).Keys({kEnter});
    EXPECT_EQ(RunEditor(true), c.ok) << c.shown;
    EXPECT_TRUE(shown) << c.shown << "\n" << screen.Dump();
  }
}

}  // namespace
}  // namespace replies
