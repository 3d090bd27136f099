/*
 * Builds the list of directories where a kept copy can go, trying the reply directory, the
 * packet's directory, the start-up directory and the home directory in that order. Each non-empty
 * candidate is made absolute and checked before it is added.
 */
#include "qwk/kept_copies.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/files.h"
#include "qwk/reply_packet.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace qwk {

std::string PacketDirectory;

std::vector<std::string> KeptCopyDirectories() {
  const std::string candidates[] = {RepDirectory, PacketDirectory, ui::StartupDirectory(),
                                    platform::HomeDirectory()};
  std::string current;
  platform::GetCurrentDirectory(current);
  std::vector<std::string> places;
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) continue;
    // Relative candidates are resolved against the current directory. The trailing separator is
    // added before the duplicate check, so two spellings of one path compare equal.
    const std::string directory = ui::AddBackslash(platform::FullPath(candidate, current));
    platform::FileInfo info;
    const bool usable = platform::StatPath(directory, info) == 0 && info.isDirectory &&
                        platform::IsWritable(directory) && !ui::LiesInWorkDirectory(directory);
    if (usable && std::find(places.begin(), places.end(), directory) == places.end()) places.push_back(directory);
  }
  ui::ClearIoErrors();
  return places;
}

}  // namespace qwk
