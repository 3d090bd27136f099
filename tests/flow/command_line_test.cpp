// The reader's command line: options, the packet argument and where the packet is looked for.
#include <gtest/gtest.h>

#include "flow/command_line.h"
#include "flow/packet_path.h"

namespace flow {
namespace {

using Args = std::vector<std::string>;

// "/C:" carries its value after the colon, while "-c" and "--config" take the next argument. A
// path that starts with "/" is still a packet name. When every argument is an option or its value,
// the packet is "".
TEST(CommandLineTest, PacketIsTheFirstArgumentThatIsNoOption) {
  struct Case {
    Args args;
    std::string packet;
  };
  const Case cases[] = {
      {{"/C:D:/CFG/", "MYBBS"}, "MYBBS"},
      {{"/c:cfg.qx", "-c", "OTHER.QX", "mybbs.qwk"}, "mybbs.qwk"},
      {{"--config", "X.QX"}, ""},
      {{"/home/me/MYBBS.QWK"}, "/home/me/MYBBS.QWK"},
      {{"-h"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PacketArgument(c.args), c.packet) << ::testing::PrintToString(c.args);
}

// The slash form accepts lowercase. A trailing "-c" with no name gives "". After "--", every
// argument is a packet name, even "-c".
TEST(CommandLineTest, TheFirstConfigurationOptionNamesTheFile) {
  struct Case {
    Args args;
    std::string file;
  };
  const Case cases[] = {
      {{"MYBBS", "/c:other.qx"}, "other.qx"},
      {{"/C:/etc/orvo.qx", "/C:second"}, "/etc/orvo.qx"},
      {{"-c", "a.qx"}, "a.qx"},
      {{"--config", "b.qx", "MYBBS", "-c", "later.qx"}, "b.qx"},
      {{"/X:foo", "MYBBS", "-c"}, ""},
      {{"--", "-c", "x.qx"}, ""},  // after "--" they are packet names
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigFileArgument(c.args), c.file) << ::testing::PrintToString(c.args);
  }
}

// In "-c --help", the "--help" is taken as the configuration file name, so no help is asked for.
TEST(CommandLineTest, HelpAndVersionAreRecognisedButNotAsTheConfigurationFile) {
  EXPECT_EQ(RequestedAction({"--version"}), CommandLineAction::kVersion);
  EXPECT_EQ(RequestedAction({"MYBBS", "-h"}), CommandLineAction::kHelp);
  EXPECT_EQ(RequestedAction({"--help"}), CommandLineAction::kHelp);
  EXPECT_EQ(RequestedAction({"-c", "--help"}), CommandLineAction::kRun);
  EXPECT_EQ(RequestedAction({"MYBBS"}), CommandLineAction::kRun);
}

// Only the first unknown option is named. "--help" wins over an earlier unknown option and clears
// the problem. A lone "-" and a bare "/X" cause no usage error.
TEST(CommandLineTest, UnknownOptionsAndAMissingConfigurationNameAreUsageErrors) {
  struct Case {
    Args args;
    CommandLineAction action;
    std::string problem;
  };
  const Case cases[] = {
      {{"--bogus"}, CommandLineAction::kBadUsage, "unknown option --bogus"},
      {{"MYBBS", "-x", "-y"}, CommandLineAction::kBadUsage, "unknown option -x"},
      {{"-c"}, CommandLineAction::kBadUsage, "option -c needs a file name"},
      {{"--bogus", "--help"}, CommandLineAction::kHelp, ""},
      {{"--", "-odd-name.qwk"}, CommandLineAction::kRun, ""},
      {{"-", "/C:x.qx", "/X"}, CommandLineAction::kRun, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.problem, c.problem) << ::testing::PrintToString(c.args);
  }
  EXPECT_EQ(PacketArgument({"--", "-odd-name.qwk"}), "-odd-name.qwk");
}

// The usage text must mention the option forms, the help and version options, and every place the
// configuration or packets are looked for.
TEST(CommandLineTest, UsageTellsWherePacketsAndTheConfigurationAreFound) {
  const std::string usage = UsageText();
  for (const char* text : {"--config FILE", "--help", "--version", "QWK directory", "CONFIG.QX", "$ORVO",
                           "~/.config/orvo"}) {
    EXPECT_NE(usage.find(text), std::string::npos) << text;
  }
  // With the problem line above it, it fits an 80x25 terminal without wrapping.
  size_t lines = 0;
  // Each line must be shorter than 80 characters, so an 80-column terminal shows it without
  // wrapping.
  for (size_t start = 0; start < usage.size(); start = usage.find('\n', start) + 1, ++lines) {
    EXPECT_LT(usage.find('\n', start) - start, 80u) << usage.substr(start, usage.find('\n', start) - start);
  }
  // 23 lines, plus the problem line above them and the shell prompt after them, fill a 25-row
  // screen.
  EXPECT_LE(lines, 23u);
}

// A name without an extension gets ".QWK". The QWK directory is put in front only when the name
// has no directory part of its own. A dot inside a directory part is not an extension.
TEST(CommandLineTest, BareNamesAreLookedForInTheQwkDirectoryWithTheDefaultExtension) {
  EXPECT_EQ(PacketPathFromArgument("MYBBS", "../"), "../MYBBS.QWK");
  EXPECT_EQ(PacketPathFromArgument("mybbs.q01", "/mail"), "/mail/mybbs.q01");
  EXPECT_EQ(PacketPathFromArgument("in/MYBBS", "/mail/"), "in/MYBBS.QWK");
  EXPECT_EQ(PacketPathFromArgument("/x.y/MYBBS", "/mail/"), "/x.y/MYBBS.QWK");
}

// The directory keeps its trailing slash and the extension keeps its dot. A name with neither
// leaves both empty.
TEST(PacketPathTest, SplitsDirectoryNameAndExtension) {
  PacketPath path = SplitPacketPath("/mail/MYBBS.QWK");
  EXPECT_EQ(path.directory, "/mail/");
  EXPECT_EQ(path.name, "MYBBS");
  EXPECT_EQ(path.extension, ".QWK");
  PacketPath bare = SplitPacketPath("PROFILE");
  EXPECT_EQ(bare.directory, "");
  EXPECT_EQ(bare.name, "PROFILE");
  EXPECT_EQ(bare.extension, "");
  EXPECT_EQ(SplitPacketPath("a.b/NAME").extension, "");
}

}  // namespace
}  // namespace flow
