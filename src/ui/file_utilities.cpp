/*
 * Answers file questions (exists, size, stamp, is a directory) through the platform's file calls,
 * running each query inside Quietly so that its own failures read only as "no" and do not disturb
 * the error state the caller's CheckIo reads later. Deletion works the other way: DeleteFile hands
 * its failure straight to CheckIo, while DeleteFiles lists a pattern and removes each match,
 * leaving any removal error pending. The start-up directory is read once into a file-level string,
 * and an exit action registered with the fatal-error module changes back to it when the program
 * ends.
 */
#include "ui/file_utilities.h"

#include <functional>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "ui/fatal_error.h"
#include "ui/io_errors.h"

namespace ui {

namespace {

// Filled by RememberStartupDirectory; it stays empty when the current directory could not be read,
// and the exit action then skips the change back.
std::string startupDirectory;

// Runs a query whose own failures mean only "no": errors it leaves are dropped, and
// whatever was pending before it stays pending for the caller's CheckIo.
template <typename Query>
auto Quietly(Query query) {
  // Taking both pending codes before the query clears them, so the codes the query leaves can be
  // thrown away afterwards without losing an error the caller had not yet checked.
  int ioBefore = platform::TakeIoResult();
  int dosBefore = platform::TakeDosError();
  auto result = query();
  platform::TakeIoResult();
  platform::TakeDosError();
  // Only a saved non-zero code is recorded again, so after a query that started with nothing
  // pending both codes end at zero.
  if (ioBefore != 0) platform::RecordIoResult(ioBefore);
  if (dosBefore != 0) platform::RecordDosError(dosBefore);
  return result;
}

// A '*' or '?' anywhere in the name, directory part included, sends FileExists down the
// directory-listing path instead of a stat.
bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Stat of an ordinary file; false when there is none.
bool RegularFileInfo(const std::string& name, platform::FileInfo& info) {
  // True only when the stat returns 0 and the entry is an ordinary file, so a directory or device
  // name gives false.
  return Quietly([&] { return platform::StatPath(name, info) == 0 && info.isRegular; });
}

std::string DirectoryPart(const std::string& pattern) {
  size_t slash = pattern.rfind('/');
  return slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
}

}  // namespace

// A wildcard name counts as present when the kListFiles listing succeeds with at least one entry;
// any other name must stat as an ordinary file, so an existing directory gives false.
bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  if (HasWildcards(name)) {
    return Quietly([&] {
      std::vector<platform::DirEntry> entries;
      return platform::ListDirectory(name, platform::kListFiles, entries) == 0 && !entries.empty();
    });
  }
  platform::FileInfo info;
  return RegularFileInfo(name, info);
}

// -1 stands for an absent or non-regular file, a value no real size can take.
int64_t FileSize(const std::string& name) {
  platform::FileInfo info;
  return RegularFileInfo(name, info) ? info.size : -1;
}

// The stamp is widened to int64_t so that -1 can mark absence beside any stamp value.
int64_t FileTime(const std::string& name) {
  platform::FileInfo info;
  return RegularFileInfo(name, info) ? static_cast<int64_t>(info.stamp) : -1;
}

// Tests by really changing into the path and back rather than by a stat. Trailing slashes are
// stripped first, but the size check keeps a lone "/", so "dir//" tests "dir" and "/" stays "/".
bool IsDirectory(const std::string& path) {
  if (path.empty()) return false;
  std::string target = path;
  while (target.size() > 1 && target.back() == '/') target.pop_back();
  return Quietly([&] {
    std::string saved;
    // Without the saved directory there would be no way back, so the test answers false before
    // trying any change.
    if (platform::GetCurrentDirectory(saved) != 0) return false;
    // The change back runs only after a successful change; its result is not checked, and Quietly
    // drops any error it leaves.
    bool changed = platform::ChangeDirectory(target) == 0;
    if (changed) platform::ChangeDirectory(saved);
    return changed;
  });
}

// Unlike the queries, the removal's error is not hidden: CheckIo takes it, so the caller gets true
// on failure.
bool DeleteFile(const std::string& name) {
  platform::RemoveFile(name);
  return CheckIo();
}

void DeleteFiles(const std::string& pattern) {
  std::vector<platform::DirEntry> entries;
  // A non-zero listing result removes nothing.
  if (platform::ListDirectory(pattern, platform::kListFiles, entries) != 0) return;
  std::string directory = DirectoryPart(pattern);
  // Each listed name is joined to the pattern's directory part; the result of each removal is not
  // checked here.
  for (const platform::DirEntry& entry : entries) platform::RemoveFile(directory + entry.name);
}

void GetDateTime(int32_t& dayNumber, int32_t& secondsOfDay) { platform::Now(dayNumber, secondsOfDay); }

const std::string& StartupDirectory() { return startupDirectory; }

// A failed read leaves the string empty, so the exit action will not change directory.
void RememberStartupDirectory() {
  if (platform::GetCurrentDirectory(startupDirectory) != 0) startupDirectory.clear();
  // SetExitAction keeps a single function, so this replaces any exit action installed earlier.
  SetExitAction([] {
    if (!startupDirectory.empty()) platform::ChangeDirectory(startupDirectory);
  });
}

}  // namespace ui
