/*
 * These tests cover FormatConfiguration, which writes every setting as a padded "KEYWORD = value"
 * line ending in CRLF, in a fixed order, with function keys last. They also cover
 * MergeConfiguration, which rewrites an existing text with those lines while keeping the user's
 * comments and unknown lines in place. ParseConfiguration reads the output back to show that the
 * round trip keeps the settings.
 */
#include "config/config_writer.h"

#include <gtest/gtest.h>

#include "config/config_parser.h"

namespace config {
namespace {

// The file written for the default settings of a colour screen, byte for byte.
const char kDefaultFile[] =
    "EDITOR       = ORVE\r\n"
    "WORK         = QX$WORK\r\n"
    "QWK          = ../\r\n"
    "REP          = \r\n"
    "SWAP         = Y\r\n"
    "SWAPXMSEMS   = Y\r\n"
    "CLEARSHELL   = Y\r\n"
    "RENAME       = N\r\n"
    "MOUSE        = Y\r\n"
    "LEFTYMOUSE   = N\r\n"
    "SCROLLBARS   = Y\r\n"
    "STUPID       = N\r\n"
    "SNOW         = N\r\n"
    "ENABLETAGS   = 02\r\n"
    "FIDOTAGS     = N\r\n"
    "MESSAGEBOX   = Y\r\n"
    "PERSONALBEEP = Y\r\n"
    "REPLYHEADER  = N\r\n"
    "HDRTOFROM    = N\r\n"
    "READAGAIN    = Y\r\n"
    "BOOKMARKS    = Y\r\n"
    "SHOWEMPTY    = N\r\n"
    "REPEDIT      = 03\r\n"
    "QSTYLE       = 03\r\n"
    "PACKETSORT   = 01\r\n"
    "CONFWSORT    = 01\r\n"
    "CONFSORT     = 01\r\n"
    "TEXT         = 1E\r\n"
    "QUOTE        = 17\r\n"
    "MHEADER      = 1E\r\n"
    "WINDOW       = 1E\r\n"
    "BORDER       = 1F\r\n"
    "HEADER       = 70\r\n"
    "SCROLL       = 17\r\n"
    "BUTTON       = 3E\r\n"
    "HIGHLIGHT    = 3E\r\n"
    "FIELD        = 3E\r\n"
    "EDIT         = 4F\r\n"
    "MESSAGE      = 4E\r\n"
    "HELP         = 70\r\n"
    "STATUS       = 70\r\n"
    "HDATE        = 1F\r\n"
    "HFROM        = 1B\r\n"
    "HTO          = 1A\r\n"
    "HSUBJ        = 1E\r\n"
    "HNUMBER      = 1F\r\n"
    "HREFER       = 1C\r\n"
    "HREAD        = 1B\r\n"
    "HPVT         = 4F\r\n"
    "HCONF        = 1F\r\n"
    "HFLAG        = 1F\r\n"
    "HQXN         = 1F\r\n"
    "QSTRING      = >\r\n"
    "UNZIP        = \r\n"
    "ZIP          = zip -j -q !\r\n"
    "UNARC        = arc xno !\r\n"
    "ARC          = arc anw !\r\n"
    "UNLZH        = lhasa xifq !\r\n"
    "LZH          = jlha a1q !\r\n"
    "UNARJ        = 7zz e -y -p -bso0 -bsp0 !\r\n"
    "ARJ          = arj a -e -y -i ! >/dev/null\r\n"
    "SWAPDRIVE    =  \r\n"
    "QUOTEDFILE   = REPLY.MSG\r\n"
    "REPLYFILE    = REPLY.MSG\r\n"
    "PREPRINT     = \r\n"
    "POSTPRINT    = ^L\r\n"
    "PRINTCOMMAND = lpr\r\n";

TEST(ConfigWriter, DefaultSettingsAreWrittenByteForByte) {
  ui::Settings settings;
  // ApplyColourDefaults with true gives the colour-screen defaults that kDefaultFile holds.
  ui::ApplyColourDefaults(settings.colours, true);
  EXPECT_EQ(FormatConfiguration(settings), kDefaultFile);
}

TEST(ConfigWriter, OnlyFunctionKeysWithACommandAreWritten) {
  ui::Settings settings;
  ui::ApplyColourDefaults(settings.colours, true);
  settings.F[0] = "ls -l";
  settings.F[6] = "top";
  // Function keys follow all other settings in key order, and only those with a command appear;
  // F[0] is F3 and F[6] is F9.
  EXPECT_EQ(FormatConfiguration(settings),
            std::string(kDefaultFile) + "F3           = ls -l\r\nF9           = top\r\n");
}

TEST(ConfigWriter, WrittenFileReadsBackToTheSameSettings) {
  ui::Settings changed;
  changed.EDITOR = "vim";
  changed.REP = "out/";
  changed.SWAP = false;
  changed.ENABLETAGS = 4;
  changed.CONFSORT = 5;
  changed.colours.HPVT = 0xCF;
  changed.F[3] = "mc";
  // The colour defaults are applied after HPVT is set, so the round trip checks whatever HPVT ends
  // up holding.
  ui::ApplyColourDefaults(changed.colours, false);
  const std::string written = FormatConfiguration(changed);

  ui::Settings reread;
  // reread starts with SWAP on, so the round trip passes only if the written SWAP = N turns it
  // off.
  reread.SWAP = true;
  std::vector<ConfigProblem> problems;
  ParseConfiguration(written, reread, problems);
  EXPECT_TRUE(problems.empty());
  // Comparing the rewritten text checks every setting at once rather than field by field.
  EXPECT_EQ(FormatConfiguration(reread), written);
  // SWAPDRIVE is written as one blank after "= ", and reading that back still gives ' '.
  EXPECT_EQ(reread.SWAPDRIVE, ' ');
}

// Rewriting keeps what the user wrote around the settings, in place.
TEST(ConfigWriter, CommentsAndUnknownLinesKeepTheirPlaces) {
  ui::Settings settings;
  ui::ApplyColourDefaults(settings.colours, true);
  settings.EDITOR = "vi";
  const std::string old =
      "# my settings\r\n"
      "EDITOR=joe\r\n"
      "\r\n"
      "; packers below\r\n"
      "NEWOPTION = 3\r\n"
      "PERSONAL=kept\n"
      "editor = again\r\n";
  const std::string merged = MergeConfiguration(old, settings);
  const std::string defaults = FormatConfiguration(settings);
  const std::string editorLine = "EDITOR       = vi\r\n";
  // The editor line comes first in the formatted text, so the rest of the defaults are what
  // follows it.
  ASSERT_EQ(defaults.rfind(editorLine, 0), 0u);
  // The old EDITOR line is replaced in place. The comments, the blank line, NEWOPTION and PERSONAL
  // stay as they were, with PERSONAL's bare LF becoming CRLF. The second editor line is dropped,
  // and the settings the old text lacked are appended in formatted order.
  EXPECT_EQ(merged, "# my settings\r\n" + editorLine + "\r\n; packers below\r\nNEWOPTION = 3\r\nPERSONAL=kept\r\n" +
                        defaults.substr(editorLine.size()));
  // Writing it again changes nothing.
  EXPECT_EQ(MergeConfiguration(merged, settings), merged);
}

// Blanks at either end of a text value survive the file; a quoted value that the program
// did not quote (an older file's) is read as it stands.
TEST(ConfigWriter, OuterBlanksOfATextValueAreKept) {
  struct Case {
    std::string value;
    std::string written;
  };
  // A value with a blank at either end is written in quotes, so the blank survives reading. A
  // value that already starts and ends with quotes is written unchanged and reads back with its
  // quotes.
  const Case cases[] = {{" > ", "\" > \""}, {"> ", "\"> \""}, {" >", "\" >\""}, {">", ">"}, {"\"x\"", "\"x\""}};
  for (const Case& c : cases) {
    ui::Settings settings;
    settings.QSTRING = c.value;
    const std::string written = FormatConfiguration(settings);
    // The keyword is padded to 13 columns, as in kDefaultFile.
    EXPECT_NE(written.find("QSTRING      = " + c.written + "\r\n"), std::string::npos) << c.value;
    ui::Settings reread;
    std::vector<ConfigProblem> problems;
    ParseConfiguration(written, reread, problems);
    EXPECT_EQ(reread.QSTRING, c.value);
  }
}

}  // namespace
}  // namespace config
