/*
 * Checks SaveDestination, which turns a typed save name into the path to write. Device names such
 * as PRN, lpt1: and nul stay as typed, and so do absolute paths. "~" and "~/..." go under HOME,
 * and names with a directory part go under the start-up directory. Bare names, "~a.txt" included,
 * go into the configuration directory, and an empty name stays empty.
 */
#include "reading/save_destination.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "config/config_location.h"
#include "platform/environment.h"
#include "platform/temp_directory.h"
#include "ui/file_utilities.h"

namespace reading {
namespace {

TEST(SaveDestinationTest, DevicesHomeStartUpOrConfigurationDirectory) {
  testing_support::TempDirectory start;
  const std::string savedHome = platform::GetEnvironment("HOME"), savedConfig = config::ConfigDirectory;
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(start.Path().c_str()), 0);
  ui::RememberStartupDirectory();
  setenv("HOME", "/home/ann", 1);
  config::ConfigDirectory = "/etc/orvo/";

  const std::pair<const char*, std::string> cases[] = {
      {"PRN", "PRN"},
      {"lpt1:", "lpt1:"},
      {"nul", "nul"},
      {"/tmp/a.txt", "/tmp/a.txt"},
      {"~", "/home/ann"},
      {"~/mail/a.txt", "/home/ann/mail/a.txt"},
      {"notes/a.txt", start / "notes/a.txt"},
      {"./a.txt", start / "./a.txt"},
      {"../a.txt", start / "../a.txt"},
      {"a.txt", "/etc/orvo/a.txt"},
      {"~a.txt", "/etc/orvo/~a.txt"},
      {"", ""},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(SaveDestination(typed), expected) << typed;

  // Restores what was changed above and remembers the start-up directory again from the old
  // working directory.
  config::ConfigDirectory = savedConfig;
  setenv("HOME", savedHome.c_str(), 1);
  ASSERT_EQ(chdir(previous), 0);
  ui::RememberStartupDirectory();
}

}  // namespace
}  // namespace reading
