/*
 * Turns a typed save or print name into the path that gets written, and refuses paths inside the
 * work directory after telling the user why.
 */
#include "reading/save_destination.h"

#include "config/config_location.h"
#include "platform/files.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace reading {

std::string SaveDestination(const std::string& name) {
  // Empty names and device names come back unchanged.
  if (name.empty() || platform::IsDeviceName(name)) return name;
  const std::string path = ui::ExpandHome(name);
  if (path.front() == '/') return path;
  if (path.find('/') != std::string::npos) return ui::AddBackslash(ui::StartupDirectory()) + path;
  // A bare name such as "x.txt" becomes config::ConfigDirectory followed by "x.txt".
  return config::ConfigDirectory + path;
}

bool RefuseWorkDirectoryDestination(const std::string& destination) {
  // Device names are never refused.
  if (platform::IsDeviceName(destination) || !ui::LiesInWorkDirectory(destination)) return false;
  ui::ShowMessage(ui::BoxFileName(destination) +
                      "~lies in the work directory, which is emptied~whenever a packet is opened. "
                      "Nothing was written.",
                  ui::kErrorTitle);
  return true;
}

}  // namespace reading
