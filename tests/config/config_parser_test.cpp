/*
 * These tests cover ParseConfiguration, which reads configuration text line by line into a
 * ui::Settings. For each bad line it appends a ConfigProblem with the line number and carries on
 * reading. ProblemMessage turns a problem into the text shown to the user. Parse runs the parser
 * on default-constructed settings, and each test checks the resulting fields and the problem list.
 */
#include "config/config_parser.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/config_keywords.h"

namespace config {
namespace {

struct Parsed {
  ui::Settings settings;
  std::vector<ConfigProblem> problems;
};

Parsed Parse(const std::string& text) {
  Parsed parsed;
  ParseConfiguration(text, parsed.settings, parsed.problems);
  return parsed;
}

struct ValueCase {
  std::string line;
  std::function<bool(const ui::Settings&)> holds;
  std::string problem;  // empty: none expected
};

TEST(ConfigParser, ValueRules) {
  using S = const ui::Settings&;
  // Booleans turn on for yes, Y or y, while 1 or an empty value leaves them off. Hex fields take
  // one or two digits; a bad number leaves 7 and reports a problem. ENABLETAGS also takes Yes,
  // giving 2, but not yes. QWK and REP gain a trailing slash unless empty or already ending in
  // one, while WORK does not. QSTRING is cut to three characters.
  const ValueCase cases[] = {
      {"editor = ed.exe", [](S s) { return s.EDITOR == "ed.exe"; }, ""},
      {"SWAP=yes", [](S s) { return s.SWAP; }, ""},
      {"SWAP=Y", [](S s) { return s.SWAP; }, ""},
      {"SWAP=1", [](S s) { return !s.SWAP; }, ""},
      {"SWAP=", [](S s) { return !s.SWAP; }, ""},
      {"RENAME=y", [](S s) { return s.RENAME; }, ""},
      {"TEXT=1f", [](S s) { return s.colours.TEXT == 0x1F; }, ""},
      {"TEXT=1F0", [](S s) { return s.colours.TEXT == 7; }, "Invalid hex number"},
      {"TEXT=G1", [](S s) { return s.colours.TEXT == 7; }, "Invalid hex number"},
      {"HQXN=4e", [](S s) { return s.colours.HQXN == 0x4E; }, ""},
      {"CONFSORT=05", [](S s) { return s.CONFSORT == 5; }, ""},
      {"QSTYLE=x", [](S s) { return s.QSTYLE == 7; }, "Invalid hex number"},
      {"ENABLETAGS=Yes", [](S s) { return s.ENABLETAGS == 2; }, ""},
      {"ENABLETAGS=03", [](S s) { return s.ENABLETAGS == 3; }, ""},
      {"ENABLETAGS=yes", [](S s) { return s.ENABLETAGS == 7; }, "Invalid hex number"},
      {"QWK=c:", [](S s) { return s.QWK == "c:/"; }, ""},
      {"QWK=/home/me/packets", [](S s) { return s.QWK == "/home/me/packets/"; }, ""},
      {"QWK=packets/", [](S s) { return s.QWK == "packets/"; }, ""},
      {"QWK=", [](S s) { return s.QWK.empty(); }, ""},
      {"REP=Mail/Out", [](S s) { return s.REP == "Mail/Out/"; }, ""},
      {"WORK=My$Work", [](S s) { return s.WORK == "My$Work"; }, ""},
      {"QUOTEDFILE=quote.txt", [](S s) { return s.QUOTEDFILE == "quote.txt"; }, ""},
      {"QSTRING=>>>>>", [](S s) { return s.QSTRING == ">>>"; }, ""},
      {"ZIP=zip -j !", [](S s) { return s.ZIP == "zip -j !"; }, ""},
      {"UNARJ=arj e", [](S s) { return s.UNARJ == "arj e"; }, "An ! is required"},
      // An empty UNZIP is the built-in unpacker; a saved command, the old default too, stays.
      {"UNZIP=", [](S s) { return s.UNZIP.empty(); }, ""},
      {"UNZIP=unzip -o -j -qq -P \"\" !", [](S s) { return s.UNZIP == "unzip -o -j -qq -P \"\" !"; }, ""},
      {"UNZIP=unzip", [](S s) { return s.UNZIP == "unzip"; }, "An ! is required"},
      {"ZIP=", [](S s) { return s.ZIP.empty(); }, "An ! is required"},
      {"SWAPDRIVE=", [](S s) { return s.SWAPDRIVE == ' '; }, ""},
      {"SWAPDRIVE=D", [](S s) { return s.SWAPDRIVE == ' '; }, "Invalid swap drive"},
      {"F5=dir /w", [](S s) { return s.F[2] == "dir /w"; }, ""},
      {"F2=dir", [](S) { return true; }, "Unknown configuration option \"F2\""},
      {"f10=dir", [](S) { return true; }, "Unknown configuration option \"F10\""},
      {"PERSONAL=whatever", [](S) { return true; }, ""},
      {"REP", [](S s) { return s.REP.empty(); }, "Missing \"=\""},
      {"  \tPOSTPRINT =\t ^L^M  ", [](S s) { return s.POSTPRINT == "^L^M"; }, ""},
      // Comments of either kind, even ones that hold a keyword.
      {"# EDITOR=vi", [](S s) { return s.EDITOR == "ORVE"; }, ""},
      {"  ; EDITOR=vi", [](S s) { return s.EDITOR == "ORVE"; }, ""},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.line);
    const Parsed parsed = Parse(c.line + "\r\n");
    EXPECT_TRUE(c.holds(parsed.settings));
    if (c.problem.empty()) {
      EXPECT_TRUE(parsed.problems.empty());
    } else {
      ASSERT_EQ(parsed.problems.size(), 1u);
      EXPECT_EQ(parsed.problems[0].text, c.problem);
      EXPECT_EQ(parsed.problems[0].line, 1);
    }
  }
}

TEST(ConfigParser, StringsAreCutToTheirFieldLengthButPathsAreKeptWhole) {
  const std::string longPath = "/home/ann/" + std::string(300, 'q');
  const Parsed parsed = Parse("EDITOR=" + std::string(300, 'e') + "\r\nQWK=" + longPath + "\r\nWORK=" + longPath +
                              "\r\nF9=" + std::string(80, 'f'));
  EXPECT_TRUE(parsed.problems.empty());
  // EDITOR is cut to kLongestEditorCommand and F9 (index 6) to 60 characters. QWK and WORK keep
  // all 310 characters, and QWK gains its slash.
  EXPECT_EQ(parsed.settings.EDITOR, std::string(kLongestEditorCommand, 'e'));  // a whole command line
  EXPECT_EQ(parsed.settings.QWK, longPath + "/");
  EXPECT_EQ(parsed.settings.WORK, longPath);
  EXPECT_EQ(parsed.settings.F[6], std::string(60, 'f'));
}

TEST(ConfigParser, PathLongerThanTheSystemTakesIsRefusedNotCut) {
  // "/" plus kLongestPath characters is one longer than kLongestPath, so the path is refused and
  // REP stays empty rather than being cut.
  Parsed parsed = Parse("REP=/" + std::string(kLongestPath, 'r'));
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0].text, "Path too long");
  EXPECT_EQ(parsed.settings.REP, "");
}

TEST(ConfigParser, ProblemsCarryTheirLineNumbersAndReadingGoesOn) {
  const Parsed parsed = Parse(
      "; comment\r\n"
      "\r\n"
      "REP\r\n"
      "BOGUS=1\r\n"
      "TEXT=zz\r\n"
      "ARC=pack\r\n"
      "SWAPDRIVE=C\r\n"
      "QUOTE=1a\n"  // a bare LF ends a line too
      "QUOTE=2b\r\n"
      "\x1A"
      "TEXT=55\r\n");
  // Problems are numbered by their line, so the comment and the blank line count toward the
  // numbers without raising anything. The QUOTE lines on either side of the bare LF parse without
  // problems.
  ASSERT_EQ(parsed.problems.size(), 5u);
  const std::pair<int, const char*> expected[] = {
      {3, "Missing \"=\""},
      {4, "Unknown configuration option \"BOGUS\""},
      {5, "Invalid hex number"},
      {6, "An ! is required"},
      {7, "Invalid swap drive"},
  };
  for (size_t i = 0; i < parsed.problems.size(); ++i) {
    EXPECT_EQ(parsed.problems[i].line, expected[i].first);
    EXPECT_EQ(parsed.problems[i].text, expected[i].second);
  }
  EXPECT_EQ(parsed.settings.ARC, "pack");
  EXPECT_EQ(parsed.settings.colours.QUOTE, 0x2B);  // later lines override
  EXPECT_EQ(parsed.settings.colours.TEXT, 7);      // nothing after the end-of-file mark
  EXPECT_EQ(ProblemMessage(parsed.problems[1], "CONFIG.QX"),
            "Unknown configuration option \"BOGUS\" on line 4 in CONFIG.QX");
}

TEST(ConfigParser, PackerCommandIsCutBeforeTheMarkIsLookedFor) {
  // The value is cut to its field, so a "!" past it is lost.
  const std::string line = "ZIP=" + std::string(251, 'z') + "!";
  const Parsed parsed = Parse(line);
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_EQ(parsed.problems[0].text, "An ! is required");
}

TEST(ConfigParser, KeywordIsTrimmedAndValueLosesLeadingControlCharacters) {
  // The keyword loses its surrounding blank and tab and matches in any case. The value loses its
  // leading blank and the two control characters but keeps its inner blank.
  const Parsed parsed = Parse(" Editor\t= \x01\x02vi -n\r\n");
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(parsed.settings.EDITOR, "vi -n");
}

}  // namespace
}  // namespace config
