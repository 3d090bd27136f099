#include "qwk/headers_dat.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "ui/io_errors.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

// Where a section's lines lie in the kept bytes.
struct SectionPlace {
  int32_t offset;
  uint32_t start;
  uint32_t length;
};

struct HeadersFile {
  std::string bytes;
  std::vector<SectionPlace> sections;  // by offset; of equal offsets the first in the file first
  bool loaded = false;
};

HeadersFile headers;

// The file is read up to this size: far more than the sections of any packet's messages.
constexpr size_t kHeadersFileMax = size_t{1} << 30;

// The line at position without its LF and CR; next is where the following line starts.
std::string_view LineAt(std::string_view text, size_t position, size_t& next) {
  const void* found = std::memchr(text.data() + position, '\n', text.size() - position);
  const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
  next = found ? end + 1 : end;
  std::string_view line = text.substr(position, end - position);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// The offset a section name gives, -1 when it is no hexadecimal number that fits.
int64_t SectionOffset(std::string_view name) {
  name = ui::TrimmedView(name);
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) name.remove_prefix(2);
  if (name.empty()) return -1;
  int64_t value = 0;
  for (char ch : name) {
    const int digit = HexDigit(ch);
    if (digit < 0) return -1;
    value = value * 16 + digit;
    if (value > INT32_MAX) return -1;
  }
  return value;
}

// True when the trimmed line is "[...]"; name is what stands between the brackets.
bool IsSectionLine(std::string_view line, std::string_view& name) {
  line = ui::TrimmedView(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = line.substr(1, line.size() - 2);
  return true;
}

void IndexSections() {
  const std::string_view text = headers.bytes;
  headers.sections.clear();
  int64_t offset = -1;  // of the section being read; -1 while none (or one without an offset)
  size_t start = 0;
  const auto close = [&](size_t end) {
    if (offset >= 0) {
      headers.sections.push_back(
          {static_cast<int32_t>(offset), static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
    }
  };
  size_t position = 0;
  while (position < text.size()) {
    size_t next = 0;
    const std::string_view line = LineAt(text, position, next);
    std::string_view name;
    if (line == "!eof") {
      close(position);
      offset = -1;
      break;
    }
    if (!line.empty() && (line[0] == '[' || IsBlank(line[0])) && IsSectionLine(line, name)) {
      close(position);
      offset = SectionOffset(name);
      start = next;
    }
    position = next;
  }
  close(text.size());
  std::stable_sort(headers.sections.begin(), headers.sections.end(),
                   [](const SectionPlace& a, const SectionPlace& b) { return a.offset < b.offset; });
}

bool SameKey(std::string_view a, std::string_view b) { return a.size() == b.size() && ui::CompareText(a, b) == 0; }

// Visits the section's lines that hold a key and a value; stops when visit returns true.
template <typename Visit>
void ForEachKeyLine(std::string_view text, Visit visit) {
  size_t position = 0;
  while (position < text.size()) {
    size_t next = 0;
    const std::string_view line = LineAt(text, position, next);
    position = next;
    if (line.empty() || line[0] == ';' || IsBlank(line[0])) continue;
    const size_t separator = line.find_first_of(":=");
    if (separator == std::string_view::npos) continue;
    std::string_view value = line.substr(separator + 1);
    value = value.substr(0, value.find('\xFF'));  // boards end a value there
    if (visit(ui::TrimmedView(line.substr(0, separator)), ui::TrimmedView(value))) return;
  }
}

}  // namespace

std::optional<std::string_view> HeaderSection::Value(std::string_view key) const {
  std::optional<std::string_view> found;
  ForEachKeyLine(text_, [&](std::string_view lineKey, std::string_view value) {
    if (!SameKey(lineKey, key)) return false;
    found = value;
    return true;
  });
  return found;
}

void HeaderSection::Values(const std::string_view* keys, size_t count,
                           std::optional<std::string_view>* values) const {
  size_t missing = count;
  ForEachKeyLine(text_, [&](std::string_view lineKey, std::string_view value) {
    for (size_t i = 0; i < count; ++i) {
      if (values[i] || !SameKey(lineKey, keys[i])) continue;
      values[i] = value;
      --missing;
    }
    return missing == 0;
  });
}

bool HeaderSection::IsUtf8() const {
  const std::optional<std::string_view> value = Value("Utf8");
  return value && SameKey(*value, "true");
}

std::vector<std::string_view> HeaderSection::Lines() const {
  std::vector<std::string_view> lines;
  size_t position = 0;
  while (position < text_.size()) {
    size_t next = 0;
    const std::string_view line = LineAt(text_, position, next);
    position = next;
    if (!ui::TrimmedView(line).empty()) lines.push_back(line);
  }
  return lines;
}

void SetHeadersFile(std::string bytes) {
  headers.bytes = std::move(bytes);
  headers.loaded = true;
  IndexSections();
}

bool LoadHeadersFile() {
  ReleaseHeadersFile();
  if (!platform::PathExists("HEADERS.DAT")) return false;
  std::string bytes;
  const int code = platform::ReadWholeFile("HEADERS.DAT", bytes, true, kHeadersFileMax);
  ui::ClearIoErrors();
  if (code != 0) return false;
  SetHeadersFile(std::move(bytes));
  return true;
}

void ReleaseHeadersFile() {
  headers = HeadersFile{};
}

bool HeadersFileLoaded() { return headers.loaded; }

std::optional<HeaderSection> FindHeaderSection(int32_t headerOffset) {
  const auto found = std::lower_bound(headers.sections.begin(), headers.sections.end(), headerOffset,
                                      [](const SectionPlace& place, int32_t offset) { return place.offset < offset; });
  if (found == headers.sections.end() || found->offset != headerOffset) return std::nullopt;
  return HeaderSection(std::string_view(headers.bytes).substr(found->start, found->length));
}

}  // namespace qwk
