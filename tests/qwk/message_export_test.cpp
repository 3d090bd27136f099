// Exporting messages as text: the seven header lines and text lines byte for byte, the
// received and private marks, printer strings, appending, name cleaning and escape
// stand-ins.
#include "qwk/message_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "reply_test_support.h"
#include "ui/settings.h"
#include "ui/utilities.h"

namespace qwk {
namespace {

using testing_support::Blank;

class MessageExportTest : public testing_support::ReplyPacketFixture {
 protected:
  // SetUp forces the C locale so dates print month-day-year, fixes the board name and sets the
  // printer strings. TearDown restores default settings so later tests see none of this.
  void SetUp() override {
    ReplyPacketFixture::SetUp();
    setenv("LC_ALL", "C", 1);  // month-day-year dates
    ThePacketInfo.BoardName = "Test Board";
    ui::TheSettings.PREPRINT = "";
    // Caret notation becomes a control byte, so printer output ends in a form feed, as the printer
    // test checks.
    ui::TheSettings.POSTPRINT = "^L";
  }
  void TearDown() override {
    ui::TheSettings = ui::Settings{};
    ReplyPacketFixture::TearDown();
  }

  // Lines of the exported file.
  std::vector<std::string> Lines(const std::string& name) {
    // Splits on CR LF only. A final CR LF adds no empty line, because start then equals the size
    // and the loop stops.
    std::vector<std::string> lines;
    std::string text = dir.Read(name);
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
};

TEST_F(MessageExportTest, ReplyIsWrittenAsHeaderAndTrimmedLines) {
  // The trailing blanks of "Thanks!   " must be cut, and the tab at column 0 must become eight
  // blanks.
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 0, {"Thanks!   ", "", "\tindented"});
  ASSERT_TRUE(ExportMessage(ReplyAt(0), true, dir / "OUT.TXT", false));
  EXPECT_EQ(dir.Read("OUT.TXT"),
            std::string(75, '=') + "\r\n" +
                " BBS: Test Board\r\n"
                "Date: 03-14-26 (14:05)             Number: 1\r\n"
                "From: JOHN DOE                     Refer#: NONE\r\n"
                "  To: SAM SYSOP                     Recvd: NO  (PVT)\r\n"
                "Subj: Re: Hello                      Conf: (1) General\r\n" +
                std::string(75, '-') + "\r\n" +
                "Thanks!\r\n"
                "\r\n" +
                Blank(8) + "indented\r\n");
}

TEST_F(MessageExportTest, StatusDecidesReceivedAndPrivateMarks) {
  struct Case {
    char status;
    const char* marks;
  };
  // Received and private are set apart by the status byte. "*" is unreceived and private, "-"
  // received and public, "+" and "`" received and private, " " and "%" unreceived and public.
  for (const Case& c : {Case{'*', " Recvd: NO  (PVT)"}, Case{'-', " Recvd: YES "}, Case{' ', " Recvd: NO  "},
                        Case{'+', " Recvd: YES (PVT)"}, Case{'%', " Recvd: NO  "}, Case{'`', " Recvd: YES (PVT)"}}) {
    MessageEntry entry;
    entry.Status = c.status;
    entry.To = "ALL";
    // "ALL" is padded with 26 blanks to the To field's width before the marks.
    EXPECT_EQ(ExportHeader(entry).find("  To: ALL" + Blank(26) + c.marks + "\r\n") != std::string::npos, true)
        << "status '" << c.status << "'";
  }
}

TEST_F(MessageExportTest, ReferenceAndUnknownConferenceInHeader) {
  // ReferTo replaces NONE, and conference 55, which the packet doesn't list, is named "Personal".
  MessageEntry entry;
  entry.ReferTo = 1234;
  entry.ConfNumber = 55;
  entry.MsgNumber = 77;
  std::string header = ExportHeader(entry);
  EXPECT_NE(header.find("Refer#: 1234\r\n"), std::string::npos);
  EXPECT_NE(header.find("  Conf: (55) Personal\r\n"), std::string::npos);
  EXPECT_NE(header.find("Number: 77\r\n"), std::string::npos);
}

// Whole fields of today's boards: a long one keeps the layout's second column after it.
TEST_F(MessageExportTest, LongFieldsAreWrittenWhole) {
  // A From value wider than its column is followed by a single blank before Refer#. The long
  // subject is followed by three blanks before Conf.
  MessageEntry entry;
  entry.From = "JOHANNA MARGARETHE VON DER GOLTZ";
  entry.Subject = "Re: What the mailing list said about offline readers in 2026";
  entry.ReferTo = 12;
  entry.ConfNumber = 55;
  const std::string header = ExportHeader(entry);
  EXPECT_NE(header.find("\r\nFrom: JOHANNA MARGARETHE VON DER GOLTZ Refer#: 12\r\n"), std::string::npos) << header;
  EXPECT_NE(header.find("\r\nSubj: Re: What the mailing list said about offline readers in 2026   Conf: (55)"),
            std::string::npos)
      << header;
}

// In a UTF-8 file the second column lines up on screen: "é" and "日本" are one and four
// columns, not two and six bytes.
TEST_F(MessageExportTest, Utf8FieldsArePaddedByTheColumnsTheyTake) {
  // Padding counts screen columns. "René" (5 bytes, 4 columns) and "日本" (6 bytes, 4 columns) each
  // get 25 blanks, as any 4-column name would.
  MessageEntry entry;
  entry.Flags = kFlagUtf8;
  entry.From = "Ren\xC3\xA9";
  entry.To = "\xE6\x97\xA5\xE6\x9C\xAC";
  const std::string header = ExportHeader(entry, true);
  EXPECT_NE(header.find("\r\nFrom: Ren\xC3\xA9" + std::string(25, ' ') + "Refer#: NONE\r\n"), std::string::npos)
      << header;
  EXPECT_NE(header.find("\r\n  To: \xE6\x97\xA5\xE6\x9C\xAC" + std::string(25, ' ') + " Recvd:"), std::string::npos)
      << header;
}

// Each export is 7 header lines plus its text. The second export appends, giving 16 lines: "one"
// at 7, the second header from 8, its Subj at 13 and "two" at 15.
TEST_F(MessageExportTest, SavingTwiceAppends) {
  AddReply(1, "ALL", "JOHN DOE", "First", 0, {"one"});
  AddReply(1, "ALL", "JOHN DOE", "Second", 0, {"two"});
  ASSERT_TRUE(ExportMessage(ReplyAt(0), true, dir / "SAVE.TXT", false));
  ASSERT_TRUE(ExportMessage(ReplyAt(1), true, dir / "SAVE.TXT", false));
  std::vector<std::string> lines = Lines("SAVE.TXT");
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[7], "one");
  EXPECT_EQ(lines[13].substr(0, 12), "Subj: Second");
  EXPECT_EQ(lines[15], "two");
}

// PREPRINT "^[E" becomes ESC E before the first header's "=". POSTPRINT is written once, at
// CloseOutput, so two messages still give a single form feed, at the very end.
TEST_F(MessageExportTest, PrinterOutputIsWrappedInPrinterStrings) {
  ui::TheSettings.PREPRINT = "^[E";
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"text"});
  ASSERT_TRUE(OpenOutput(dir / "PRN.TXT", true));
  ASSERT_TRUE(WriteMessageToOutput(ReplyAt(0), true));
  ASSERT_TRUE(WriteMessageToOutput(ReplyAt(0), true));
  CloseOutput();
  std::string printed = dir.Read("PRN.TXT");
  EXPECT_EQ(printed.substr(0, 3), "\x1B" "E=");
  EXPECT_EQ(printed.substr(printed.size() - 7), "text\r\n\f");
  EXPECT_EQ(printed.find('\f'), printed.size() - 1);  // one form feed, at the very end
}

TEST_F(MessageExportTest, NamePartLosesCharactersDosDoesNotAllow) {
  struct Case {
    const char* given;
    const char* cleaned;
  };
  // Characters DOS doesn't allow, and blanks, are taken out of the file name. The directory part
  // ("my dir", "dir.d") is left alone, and the cases keep the blank in the extension "t x".
  for (const Case& c : {Case{"MY MSGS.TXT", "MYMSGS.TXT"}, Case{"my dir/a+b;c.t x", "my dir/abc.t x"},
                        Case{"Q?*[x]", "Qx"}, Case{"dir.d/NAME", "dir.d/NAME"}}) {
    EXPECT_EQ(CleanOutputName(c.given), c.cleaned) << c.given;
  }
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"text"});
  // ExportMessage cleans the name the same way, so the file is written as MYMSGS.TXT.
  ASSERT_TRUE(ExportMessage(ReplyAt(0), true, dir / "MY MSGS.TXT", false));
  EXPECT_NE(dir.Read("MYMSGS.TXT"), "");
}

TEST_F(MessageExportTest, EscapeStandInsBecomeRealEscapes) {
  // Each 0x7F in the stored text is written as ESC (0x1B). Plain brackets and the rest of the line
  // are untouched.
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"\x7F[1;31mRed\x7F[0m and [brackets]", "\x7F[5mblink"});
  ASSERT_TRUE(ExportMessage(ReplyAt(0), true, dir / "ANSI.TXT", false));
  std::vector<std::string> lines = Lines("ANSI.TXT");
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "\x1B[1;31mRed\x1B[0m and [brackets]");
  EXPECT_EQ(lines[8], "\x1B[5mblink");
}

TEST_F(MessageExportTest, TheTextsOwnLinesAreWrittenWhole) {
  // Lines of any length are written unsplit. A line over 900 bytes, 200 short lines and a 300-byte
  // word give exactly 7 header lines plus 202 text lines.
  const std::string longLine = [] {
    std::string line;
    for (int i = 0; line.size() < 900; ++i) line += " word" + std::to_string(i);
    return line;
  }();
  std::vector<std::string> text{longLine};
  for (int i = 0; i < 200; ++i) text.push_back("line " + std::to_string(i));
  text.push_back(std::string(300, 'w'));
  AddReply(1, "ALL", "JOHN DOE", "Long", 0, text);
  ASSERT_TRUE(ExportMessage(ReplyAt(0), true, dir / "LONG.TXT", false));
  std::vector<std::string> lines = Lines("LONG.TXT");
  ASSERT_EQ(lines.size(), 7u + 202u);
  EXPECT_EQ(lines[7], longLine);
  EXPECT_EQ(lines[7 + 200], "line 199");
  EXPECT_EQ(lines.back(), std::string(300, 'w'));
}

TEST_F(MessageExportTest, OutputThatCannotBeOpenedWritesNothing) {
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"text"});
  // The error names the cleaned path, without the blank, and the missing directory is not created.
  EXPECT_FALSE(ExportMessage(ReplyAt(0), true, dir / "MISSING/MY OUT.TXT", false));
  EXPECT_EQ(messages, std::vector<std::string>{" Error |" + ui::IoErrorText(3) + ": Could not open~" +
                                               (dir / "MISSING/MYOUT.TXT")});
  EXPECT_FALSE(std::filesystem::exists(dir / "MISSING"));
}

TEST_F(MessageExportTest, PrintingWithoutThePrintCommandSaysSoAndNamesIt) {
  AddReply(1, "ALL", "JOHN DOE", "Hi", 0, {"text"});
  // The command is put back to lpr right after the call, before any check, so later tests print
  // with it again. The error names only the command's first word.
  platform::PrintCommand = "no-such-print-command -P office";
  const bool printed = ExportMessage(ReplyAt(0), true, "PRN", true);
  platform::PrintCommand = "lpr";
  EXPECT_FALSE(printed);
  EXPECT_EQ(messages, std::vector<std::string>{" Error |Printing needs a print command: no-such-print-command "
                                               "was not found~Install it, or name another as PRINTCOMMAND "
                                               "in CONFIG.QX"});
}

}  // namespace
}  // namespace qwk
