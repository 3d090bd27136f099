#include "config/configuration.h"

#include "config/apply_settings.h"
#include "config/config_location.h"
#include "config/config_writer.h"
#include "platform/dates.h"
#include "platform/environment.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/window.h"

namespace config {

namespace {
// Below this much free memory the reader swaps itself out while children run.
constexpr long kSwapBelowKb = 200;
constexpr ui::Attr kProblemAttr = 0x70;

// A directory named as the file reads as "access denied"; say what it is.
std::string ReadFailureText(const std::string& path, int code) {
  platform::FileInfo info;
  if (platform::StatPath(path, info) == 0 && info.isDirectory) return "it is a directory";
  return ui::IoErrorText(code);
}

// Where a first start writes CONFIG.QX: the user's configuration directory, made when
// missing (a failure shows when the file is written), so that no start-up directory is
// left holding one. Only without a known home directory is it the start-up directory.
std::string NewConfigDirectory(const std::string& startupDirectory) {
  const std::string own = UserConfigDirectory();
  if (own.empty()) return ui::AddBackslash(startupDirectory);
  platform::MakeDirectories(own);
  ui::ClearIoErrors();
  return own;
}
}  // namespace

bool LoadConfiguration(const std::string& namedFile, const std::string& startupDirectory,
                       bool colourScreen, std::vector<ConfigProblem>& problems) {
  ui::Settings& settings = ui::TheSettings;
  DateOrder = platform::DateOrder();
  const ConfigLocation location = FindConfigFile(namedFile, startupDirectory);
  if (location.found) {
    ConfigDirectory = location.directory;
    ConfigFileName = location.fileName;
    std::string text;
    // A file that cannot be read gives no lines; the defaults still apply. A named file
    // that does not exist yet is no problem, anything else is told.
    const int code = platform::ReadWholeFile(ConfigDirectory + ConfigFileName, text);
    if (code == platform::kIoOk) {
      ParseConfiguration(text, settings, problems);
    } else if (code != platform::kIoFileNotFound) {
      const std::string path = ConfigDirectory + ConfigFileName;
      problems.push_back({0, "Could not read " + platform::ShownFileName(path) + ": " + ReadFailureText(path, code) +
                                 "~The defaults are used"});
    }
  } else {
    ConfigDirectory = NewConfigDirectory(startupDirectory);
    ConfigFileName = kDefaultConfigName;
    settings.SWAP = platform::FreeMemoryKb() < kSwapBelowKb;
  }
  ui::ClearIoErrors();
  // A new file gets the colour defaults whatever this terminal shows, so that a first
  // start without colours leaves no monochrome file behind for the colour sessions.
  MonochromeFilledColours = {ui::ColourSet(), settings.colours};
  ui::ApplyColourDefaults(MonochromeFilledColours.stored, true);
  ui::ApplyColourDefaults(settings.colours, colourScreen || !location.found);
  for (int i = 0; i < ui::ColourSet::kCount; ++i) {
    const uint8_t shown = settings.colours.At(i);
    if (shown != MonochromeFilledColours.stored.At(i)) MonochromeFilledColours.shown.At(i) = shown;
  }
  if (!location.found) WriteConfiguration();
  return location.found;
}

void ReadConfiguration(const std::string& namedFile) {
  std::vector<ConfigProblem> problems;
  LoadConfiguration(namedFile, ui::StartupDirectory(), ui::ManagedScreen().IsColour(), problems);
  for (const ConfigProblem& problem : problems) {
    ui::ShowMessage(ProblemMessage(problem, ConfigFileName), ui::kErrorTitle, kProblemAttr);
  }
  ApplySettings();
}

}  // namespace config
