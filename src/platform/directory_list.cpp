// Directory searches with DOS wildcards.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_internals.h"
#include "platform/files.h"

namespace platform {
namespace {

// Only ASCII letters are folded, so matching ignores case only for them.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// '*' matches any run of characters, '?' one character or, as in DOS, the end of the
// text (so "????????" matches "ABC"). Iterative, so hostile patterns stay linear-ish.
bool MatchPart(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    // The last star is remembered along with where the text stood, so a mismatch can retry with
    // the star taking one more character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || UpperAscii(pattern[p]) == UpperAscii(text[t]))) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      // Example: "A*C" against "ABXC" first tries the star as empty, fails at 'B', and then
      // retries with the star covering "B" and then "BX" until 'C' matches.
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
  return p == pattern.size();
}

std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  // Splits at the last dot, so "a.tar.gz" has base "a.tar" and extension "gz". A name without a
  // dot has an empty extension, so "*.*" still matches "README".
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool Hidden(const std::string& name, unsigned kinds) {
  // "." always starts with a dot and is hidden; ".." is shown only when directories are asked for.
  if (name == "..") return (kinds & kListDirectories) == 0;
  return name.empty() || name[0] == '.';
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // A pattern without a dot is matched against the whole name, dots included.
  if (pattern.find('.') == std::string_view::npos) return MatchPart(pattern, name);
  auto [patternBase, patternExt] = SplitExtension(pattern);
  auto [nameBase, nameExt] = SplitExtension(name);
  return MatchPart(patternBase, nameBase) && MatchPart(patternExt, nameExt);
}

int ScanDirectory(const std::string& pattern, unsigned kinds, std::vector<DirEntry>& entries) {
  entries.clear();
  size_t slash = pattern.rfind('/');
  // The directory part keeps its trailing slash, and an empty name part means every name.
  std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
  std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  if (namePattern.empty()) namePattern = "*";
  directory = ResolvePath(directory);
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return errno == ENOENT ? kIoPathNotFound : ErrnoToIoError(errno, false);
  if (directory.back() != '/') directory += '/';
  while (dirent* found = readdir(dir)) {
    std::string name = found->d_name;
    if (Hidden(name, kinds) || !WildcardMatch(namePattern, name)) continue;
    struct stat st;
    // stat follows links, so a link is listed as its target and a broken link is skipped.
    if (stat((directory + name).c_str(), &st) != 0) continue;
    bool isDirectory = S_ISDIR(st.st_mode);
    // Entries that are neither directories nor regular files, such as devices, are never listed.
    bool wanted = isDirectory ? (kinds & kListDirectories) != 0
                              : S_ISREG(st.st_mode) && (kinds & kListFiles) != 0;
    if (!wanted) continue;
    entries.push_back({name, st.st_size, ToDosStamp(st.st_mtime), isDirectory});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return kIoOk;
}

int ListDirectory(const std::string& pattern, unsigned kinds, std::vector<DirEntry>& entries) {
  int code = ScanDirectory(pattern, kinds, entries);
  // Only this wrapper records the code as the pending DOS error; ScanDirectory leaves it unset.
  if (code != kIoOk) RecordDosError(code);
  return code;
}

}  // namespace platform
