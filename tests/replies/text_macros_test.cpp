/*
 * Tests how reply text expands @NAME@ macros and how function-key commands use them. The MacroTest
 * fixture adds one message and marks its text loaded, so every expansion is traced from that
 * message. Cases cover which names expand, the date and time formats, the length cut and shell
 * quoting. The function-key tests replace TheReplyServices.Execute and the message export hook, so
 * they can record or really run what a key would do.
 */
#include "replies/text_macros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/process.h"

#include "config/config_location.h"
#include "platform/dates.h"
#include "replies/function_keys.h"
#include "replies_test_support.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

using platform::key::F;

class MacroTest : public testing::ReplyTest {
 protected:
  void SetUp() override {
    ReplyTest::SetUp();
    // The expected values come from this message: FROMLAST is the sender's last word, TO is ALL,
    // and conference 1 expands as General (1).
    AddMessage(1, 17, "JOHN Q PUBLIC", "ALL", "Meeting at noon", {"Hello"});
    // While this flag is false, message macros give UNKNOWN, as
    // MessageMacrosAreUnknownUntilAMessageWasLoaded shows.
    qwk::MessageTextLoaded = true;
  }
};

TEST_F(MacroTest, ExpandsNamesOfTheTableAndLeavesEverythingElse) {
  // Lower-case and unknown names, a lone @ and an @ with no closing name stay as written. A
  // doubled @ keeps one literal @ before the expansion, and an empty value such as REPDIR leaves
  // nothing.
  struct Case {
    const char* text;
    std::string expected;
  } cases[] = {
      {"@FROMLAST@", "PUBLIC"},
      {"@FROMFIRST@/@TOFIRST@/@TOLAST@", "JOHN/ALL/ALL"},
      {"@SUBJECT@ in @CONFNAME@ (@CONFNUM@) of @BBSID@", "Meeting at noon in General (1) of MYBBS"},
      {"@date@ @FOO@ ann@example.com", "@date@ @FOO@ ann@example.com"},
      {"@@FROM@", "@JOHN Q PUBLIC"},
      {"@", "@"},
      {"50% @ home@", "50% @ home@"},
      {"@QWKDIR@NOTES.TXT", "../NOTES.TXT"},
      {"[@REPDIR@]", "[]"},
  };
  // Streaming c.text names the input of a failing case.
  for (const Case& c : cases) EXPECT_EQ(ExpandMacros(c.text), c.expected) << c.text;
}

TEST_F(MacroTest, TimeAndDateMacrosUseTheirMasks) {
  std::string tagline = ExpandMacros("Sent @DAY@ @TIME@ from @BBSID@");
  // DAY gives a weekday abbreviation and TIME a 12-hour clock with am or pm, while TIME24 below
  // always has two hour digits.
  EXPECT_THAT(tagline, ::testing::MatchesRegex("Sent (Sun|Mon|Tue|Wed|Thu|Fri|Sat) [0-9]?[0-9]:[0-9][0-9] (am|pm) from MYBBS"));
  EXPECT_THAT(ExpandMacros("@TIME24@"), ::testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
  EXPECT_EQ(ExpandMacros("@YYMMDD@"), platform::FormatDate(platform::Today(), "yymmdd"));
}

TEST_F(MacroTest, MessageMacrosAreUnknownUntilAMessageWasLoaded) {
  qwk::MessageTextLoaded = false;
  // BBSID is also UNKNOWN before a message is loaded.
  EXPECT_EQ(ExpandMacros("@FROM@ @BBSID@"), "UNKNOWN UNKNOWN");
  ASSERT_TRUE(qwk::LoadMessageText(*qwk::CurrentMessageEntry(), false));
  EXPECT_EQ(ExpandMacros("@FROM@"), "JOHN Q PUBLIC");
}

TEST_F(MacroTest, ResultIsCutTo255Characters) {
  std::string text;
  // Twenty copies of the 15-character subject give 300 characters, which is more than
  // kMacroResultMax, so the cut shows.
  for (int i = 0; i < 20; ++i) text += "@SUBJECT@";
  EXPECT_EQ(ExpandMacros(text).size(), kMacroResultMax);
}

TEST_F(MacroTest, ShellQuotingKeepsAValueOneWord) {
  qwk::CurrentMessageEntry()->Subject = "it's; $(x)";
  // kShell puts the value in single quotes and writes its own quote as '\'' so that "it's; $(x)"
  // stays one inert word.
  EXPECT_EQ(ExpandMacros("echo @SUBJECT@", MacroQuoting::kShell), "echo 'it'\\''s; $(x)'");
}

// A function-key command runs through the shell with packet values that cannot become
// commands themselves.
TEST_F(MacroTest, FunctionKeyCommandRunsOnlyItsOwnCommand) {
  TheReplyServices.Execute = [](const std::string& line, bool, int& exitCode) {
    return platform::RunCommand(line, {}, exitCode);
  };
  // F(5) uses slot F[2], just as F(3) uses F[0] below. Each subject tries another way to break out
  // of the quoting.
  for (const char* subject : {"$(touch HACKED)", "`touch HACKED`", "a\"; touch HACKED; \"", "x'; touch HACKED; '"}) {
    qwk::CurrentMessageEntry()->Subject = subject;
    ui::TheSettings.F[2] = "echo @SUBJECT@ >OUT.TXT";
    EXPECT_TRUE(FunctionKeyCommand(F(5)));
    EXPECT_FALSE(std::filesystem::exists(dir / "HACKED")) << subject;
    // The echo output must be the subject unchanged plus a newline, and HACKED must not exist.
    EXPECT_EQ(dir.Read("OUT.TXT"), std::string(subject) + "\n");
  }
}

TEST_F(MacroTest, FunctionKeyWritesCurrentMessageBeforeItsCommand) {
  std::vector<std::string> ran;
  TheReplyServices.Execute = [&](const std::string& line, bool lookUp, int&) {
    ran.push_back(line + (lookUp ? " (looked up)" : ""));
    return 0;
  };
  std::vector<std::string> exported;
  ui::SetMessageExportHook([&](const std::string& name, bool markSaved) {
    exported.push_back(name + (markSaved ? " marked" : ""));
    return true;
  });
  ui::TheSettings.F[0] = "mycmd @FROMLAST@";
  ui::TheSettings.F[1] = "SAVE @BBSID@.txt";  // a bare name goes where the Save window puts it
  const std::string savedConfigDirectory = config::ConfigDirectory;
  config::ConfigDirectory = "/home/ann/.orvo/";
  // F(3) first exports the current message as CURRENT.MSG without marking it, then runs mycmd.
  // F(4) only saves into the configuration directory and marks the message saved.
  EXPECT_TRUE(FunctionKeyCommand(F(3)));
  EXPECT_TRUE(FunctionKeyCommand(F(4)));
  config::ConfigDirectory = savedConfigDirectory;
  EXPECT_FALSE(FunctionKeyCommand(F(6))) << "a key without a command goes to the window";
  EXPECT_EQ(ran, std::vector<std::string>{"mycmd 'PUBLIC'"});
  EXPECT_EQ(exported, (std::vector<std::string>{"CURRENT.MSG", "/home/ann/.orvo/MYBBS.txt marked"}));

  ui::SetMessageExportHook(nullptr);
  // With no hook, the SAVE key still counts as handled but exports nothing, so the count stays 2.
  EXPECT_TRUE(FunctionKeyCommand(F(4))) << "SAVE without a message window does nothing";
  EXPECT_EQ(exported.size(), 2u);
}

TEST_F(MacroTest, ViewOfAMissingFileSaysSo) {
  ui::TheSettings.F[2] = "VIEW @QWKDIR@NOTES.TXT";
  bool shown = false;
  // The check runs while the notice is on screen, and then Enter closes it.
  keys.Then([&] { shown = screen.Find("../NOTES.TXT").first >= 0 && screen.Find("file not found").first >= 0; })
      .Keys({platform::key::kEnter});
  EXPECT_TRUE(FunctionKeyCommand(F(5)));
  EXPECT_TRUE(shown) << screen.Dump();
}

}  // namespace
}  // namespace replies
