/*
 * Tests for finding, reading and first-start writing of the configuration file, run against a
 * private temporary tree. SetUp gives each test a fresh root with "start" and "env" directories,
 * clears ORVO, points HOME at a private "home" and resets the global ui::TheSettings, because each
 * test reads or changes that shared state. The search-order tests put files in those places and
 * compare the directory FindConfigFile picks. The loading tests check the return value of
 * LoadConfiguration, the problems it gathers, the settings it fills and what, if anything, it
 * writes to disk.
 */
#include "config/configuration.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config_location.h"
#include "config/config_writer.h"
#include "platform/environment.h"
#include "platform/scoped_variable.h"
#include "ui/settings.h"

namespace config {
namespace {

namespace fs = std::filesystem;

class ConfigurationFiles : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable char array rather
  // than a string literal, and each run gets its own directory.
  void SetUp() override {
    char pattern[] = "/tmp/orvo-config-XXXXXX";
    root_ = fs::path(mkdtemp(pattern));
    fs::create_directory(root_ / "start");
    fs::create_directory(root_ / "env");
    // A value of ORVO from the shell running the tests would otherwise take part in every search.
    unsetenv("ORVO");
    // A first start writes into the user's configuration directory: a private home here.
    home_.Set((root_ / "home").c_str());
    // TheSettings is global, so values loaded by an earlier test would leak into the next one.
    ui::TheSettings = ui::Settings();
  }
  void TearDown() override {
    // Some tests set ORVO with setenv, so it is cleared again before the tree it points into is
    // removed.
    unsetenv("ORVO");
    fs::remove_all(root_);
  }

  // The trailing "/" matches the form in which directories are compared and stored; for example,
  // Dir("start") gives root_/start/.
  std::string Dir(const char* name) const { return (root_ / name).string() + "/"; }
  // Binary mode writes the "\r\n" endings exactly as given.
  void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Reads the whole file through its stream buffer, so the comparisons see the exact bytes, CR
  // characters included.
  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path root_;

  // HOME and XDG_CONFIG_HOME start unset (nullptr) and are set per test through Set; with
  // XDG_CONFIG_HOME unset, the user directory falls back to HOME/.config.
  testing_support::ScopedVariable home_{"HOME", nullptr};
  testing_support::ScopedVariable configHome_{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(ConfigurationFiles, StartupDirectoryComesBeforeTheOrvoVariable) {
  WriteFile(root_ / "env" / "CONFIG.QX", "");
  setenv("ORVO", (root_ / "env").c_str(), 1);
  // Only the ORVO directory holds a file at this point, so the search goes past the empty start-up
  // directory.
  ConfigLocation location = FindConfigFile("", Dir("start"));
  EXPECT_TRUE(location.found);
  EXPECT_EQ(location.directory, fs::canonical(root_ / "env").string() + "/");
  EXPECT_EQ(location.fileName, "CONFIG.QX");

  // Once the start-up directory also holds a CONFIG.QX, it is chosen even though ORVO still points
  // at a directory with one.
  WriteFile(root_ / "start" / "CONFIG.QX", "");
  location = FindConfigFile("", Dir("start"));
  EXPECT_EQ(location.directory, fs::canonical(root_ / "start").string() + "/");
}

TEST_F(ConfigurationFiles, NamedFileIsUsedEvenWhenMissing) {
  // The ".." is resolved: the expected directory is the canonical env directory, and the file
  // counts as found although board.cfg does not exist.
  const std::string named = Dir("env") + "../env/board.cfg";
  const ConfigLocation location = FindConfigFile(named, Dir("start"));
  EXPECT_TRUE(location.found);
  EXPECT_EQ(location.directory, fs::canonical(root_ / "env").string() + "/");
  EXPECT_EQ(location.fileName, "board.cfg");

  // "/C:~/..." reaches the program without a shell to expand it.
  const std::string savedHome = platform::GetEnvironment("HOME");
  setenv("HOME", (root_ / "env").c_str(), 1);
  EXPECT_EQ(FindConfigFile("~/board.cfg", Dir("start")).directory, fs::canonical(root_ / "env").string() + "/");
  setenv("HOME", savedHome.c_str(), 1);
}

// A first start leaves the start-up directory alone: the file goes into the user's
// configuration directory, made with the directories above it.
TEST_F(ConfigurationFiles, NoFileAnywhereWritesAFullDefaultFileInTheUserConfigDirectory) {
  std::vector<ConfigProblem> problems;
  // LoadConfiguration returns false when no file was found anywhere, and the default file it
  // writes raises no problem.
  EXPECT_FALSE(LoadConfiguration("", Dir("start"), true, problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ConfigDirectory, Dir("home") + ".config/orvo/");
  EXPECT_EQ(ConfigFileName, "CONFIG.QX");
  EXPECT_FALSE(fs::exists(root_ / "start" / "CONFIG.QX"));
  const std::string written = ReadFile(root_ / "home" / ".config" / "orvo" / "CONFIG.QX");
  EXPECT_EQ(written.find("F3"), std::string::npos);
  // Each keyword is padded to 13 columns before "= ", and every line ends in CRLF; WINDOW is 1E
  // here because the colour flag is true.
  EXPECT_NE(written.find("EDITOR       = ORVE\r\n"), std::string::npos);
  EXPECT_NE(written.find("WINDOW       = 1E\r\n"), std::string::npos);
  EXPECT_NE(written.find("POSTPRINT    = ^L\r\n"), std::string::npos);

  // The next start finds it there, and reads it without writing it again.
  WriteFile(root_ / "home" / ".config" / "orvo" / "CONFIG.QX", "EDITOR=vi\r\n");
  EXPECT_TRUE(LoadConfiguration("", Dir("start"), true, problems));
  EXPECT_EQ(ui::TheSettings.EDITOR, "vi");
  EXPECT_EQ(ReadFile(root_ / "home" / ".config" / "orvo" / "CONFIG.QX"), "EDITOR=vi\r\n");
}

// The user's configuration directory is searched last: any of the older places wins.
TEST_F(ConfigurationFiles, UserConfigDirectoryComesAfterTheOtherPlaces) {
  fs::create_directories(root_ / "xdg" / "orvo");
  WriteFile(root_ / "xdg" / "orvo" / "CONFIG.QX", "");
  configHome_.Set((root_ / "xdg").c_str());
  // Only XDG_CONFIG_HOME/orvo holds a file, so it is found there; once ORVO's directory also holds
  // one, ORVO wins.
  EXPECT_EQ(FindConfigFile("", Dir("start")).directory, fs::canonical(root_ / "xdg" / "orvo").string() + "/");
  WriteFile(root_ / "env" / "CONFIG.QX", "");
  setenv("ORVO", (root_ / "env").c_str(), 1);
  EXPECT_EQ(FindConfigFile("", Dir("start")).directory, fs::canonical(root_ / "env").string() + "/");
}

TEST_F(ConfigurationFiles, UserConfigDirectoryFollowsXdgConfigHome) {
  struct Case {
    const char* configHome;  // nullptr: not set
    std::string directory;
  } cases[] = {{nullptr, Dir("home") + ".config/orvo/"},
               {"", Dir("home") + ".config/orvo/"},
               {"relative/dir", Dir("home") + ".config/orvo/"},  // only an absolute one counts
               {"/srv/conf/", "/srv/conf/orvo/"}};
  // For each case, an unset, empty or relative XDG_CONFIG_HOME falls back to HOME/.config/orvo/,
  // and an absolute one gets "orvo/" added without doubling the slash: "/srv/conf/" gives
  // "/srv/conf/orvo/".
  for (const Case& c : cases) {
    configHome_.Set(c.configHome);
    EXPECT_EQ(UserConfigDirectory(), c.directory) << (c.configHome ? c.configHome : "(unset)");
  }
}

TEST_F(ConfigurationFiles, FirstStartWithoutColoursStillWritesTheColourDefaults) {
  std::vector<ConfigProblem> problems;
  // The colour flag is false here, yet the default file holds colour values, and HIGHLIGHT in
  // TheSettings is 0x3E as well.
  EXPECT_FALSE(LoadConfiguration("", Dir("start"), false, problems));
  const std::string written = ReadFile(root_ / "home" / ".config" / "orvo" / "CONFIG.QX");
  EXPECT_NE(written.find("HIGHLIGHT    = 3E\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("WINDOW       = 1E\r\n"), std::string::npos) << written;
  EXPECT_EQ(ui::TheSettings.colours.HIGHLIGHT, 0x3E);
}

TEST_F(ConfigurationFiles, ReadsTheFileAndFillsColourDefaults) {
  WriteFile(root_ / "start" / "CONFIG.QX",
            "EDITOR=vi\r\nTEXT=2F\r\nBORDER=4x\r\nREP\r\n");
  std::vector<ConfigProblem> problems;
  EXPECT_TRUE(LoadConfiguration("", Dir("start"), false, problems));
  const ui::Settings& settings = ui::TheSettings;
  EXPECT_EQ(settings.EDITOR, "vi");
  EXPECT_EQ(settings.colours.TEXT, 0x2F);
  // TEXT is set and WINDOW is not, so WINDOW takes TEXT's 0x2F; BORDER and BUTTON fall back to
  // their monochrome defaults because the colour flag is false.
  EXPECT_EQ(settings.colours.WINDOW, 0x2F);  // follows TEXT
  EXPECT_EQ(settings.colours.BORDER, 0x07);  // the invalid value
  EXPECT_EQ(settings.colours.BUTTON, 0x70);  // monochrome default
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 3);
  EXPECT_EQ(problems[1].line, 4);
  // An existing file is never rewritten on reading.
  EXPECT_EQ(ReadFile(root_ / "start" / "CONFIG.QX"),
            "EDITOR=vi\r\nTEXT=2F\r\nBORDER=4x\r\nREP\r\n");
}

// A monochrome terminal shows the monochrome defaults for colours the file leaves out,
// but saving writes the colour values, and keeps the file's comments.
TEST_F(ConfigurationFiles, SavingOnAMonochromeScreenKeepsColourValuesAndComments) {
  WriteFile(root_ / "start" / "CONFIG.QX", "# mine\r\nTEXT=2F\r\n");
  std::vector<ConfigProblem> problems;
  ASSERT_TRUE(LoadConfiguration("", Dir("start"), false, problems));
  EXPECT_EQ(ui::TheSettings.colours.BUTTON, 0x70);  // shown in monochrome
  // WriteConfiguration writes back to the place the file was loaded from, here the start-up
  // directory.
  ASSERT_TRUE(WriteConfiguration());
  const std::string written = ReadFile(root_ / "start" / "CONFIG.QX");
  // An rfind at position 0 returning 0 means the file starts with this text, so the comment line
  // stays first and TEXT is rewritten in padded form just after it.
  EXPECT_EQ(written.rfind("# mine\r\nTEXT         = 2F\r\n", 0), 0u) << written;
  // BUTTON is written with its colour default 3E, not the monochrome 0x70 being shown.
  EXPECT_NE(written.find("BUTTON       = 3E\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("WINDOW       = 2F\r\n"), std::string::npos) << written;  // follows TEXT
}

// A named file that does not exist yet is a new one; one that cannot be read is told, not
// taken silently for an empty file.
TEST_F(ConfigurationFiles, NamedFileThatCannotBeReadIsTold) {
  struct Case {
    std::string named;
    bool told;
    std::string why;
  } cases[] = {{Dir("env") + "new.qx", false, ""},
               {Dir("env") + "missing/CONFIG.QX", true, ""},
               {Dir("env"), true, ": it is a directory~"}};
  for (const Case& c : cases) {
    std::vector<ConfigProblem> problems;
    // A named file gives true in every case here, even when it cannot be read; the difference
    // shows only in the problems.
    EXPECT_TRUE(LoadConfiguration(c.named, Dir("start"), true, problems));
    ASSERT_EQ(problems.size(), c.told ? 1u : 0u) << c.named;
    if (c.told) {
      EXPECT_EQ(problems[0].line, 0);
      const std::string message = ProblemMessage(problems[0], ConfigFileName);
      EXPECT_EQ(message.find("Could not read "), 0u) << message;
      EXPECT_NE(message.find("~The defaults are used"), std::string::npos) << message;
      // The first two cases have an empty why, which find matches at 0, so only the directory case
      // checks the reason text.
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
  }
}

TEST_F(ConfigurationFiles, ColourScreenDefaultsWhenTheFileSetsNoColour) {
  WriteFile(root_ / "start" / "CONFIG.QX", "MOUSE=N\r\n");
  std::vector<ConfigProblem> problems;
  // The file sets no colour, so with the colour flag true the colour defaults are used; the return
  // value is not checked here.
  LoadConfiguration("", Dir("start"), true, problems);
  EXPECT_EQ(ui::TheSettings.colours.WINDOW, 0x1E);
  EXPECT_EQ(ui::TheSettings.colours.HPVT, 0x4F);
  EXPECT_FALSE(ui::TheSettings.MOUSE);
}

}  // namespace
}  // namespace config
