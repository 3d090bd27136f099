/*
 * Turns the user's path settings into usable paths, a leading ~ expanded to the home directory,
 * and holds the work directory path that LiesInWorkDirectory tests other paths against.
 */
#include "ui/user_paths.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace ui {
namespace {

std::string workDirectoryPath;

}  // namespace

std::string ExpandHome(const std::string& path) {
  if (path == "~") return platform::HomeDirectory();
  // substr(1) keeps the slash: "~/mail" becomes the home directory followed by "/mail".
  if (path.compare(0, 2, "~/") == 0) return platform::HomeDirectory() + path.substr(1);
  return path;
}

const std::string& WorkDirectoryPath() { return workDirectoryPath; }

void SetWorkDirectoryPath(const std::string& absolutePath) { workDirectoryPath = absolutePath; }

bool LiesInWorkDirectory(const std::string& path) {
  if (workDirectoryPath.empty()) return false;
  const std::string& work = workDirectoryPath;  // a real path, links resolved
  const std::string full = platform::FullPath(ExpandHome(path), work);
  // The character after the prefix must be '/', so /tmp/w2 does not lie in /tmp/w; a work
  // directory of "/" already ends with the separator.
  return full == work || (full.size() > work.size() && full.compare(0, work.size(), work) == 0 &&
                          (work == "/" || full[work.size()] == '/'));
}

std::string QwkDirectory() { return AddBackslash(ExpandHome(TheSettings.QWK)); }

std::string RepSettingDirectory() {
  const std::string& rep = TheSettings.REP;
  return rep.empty() ? "" : AddBackslash(ExpandHome(rep));
}

std::string ReplyFilePath() { return ExpandHome(TheSettings.REPLYFILE); }

std::string QuotedFilePath() { return ExpandHome(TheSettings.QUOTEDFILE); }

}  // namespace ui
