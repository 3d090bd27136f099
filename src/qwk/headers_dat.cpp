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
  size_t nextGuess = 0;                // the section after the one found last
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

// The offset a section name gives, -1 when it is no hexadecimal number that fits.
int64_t SectionOffset(std::string_view name) {
  name = ui::TrimmedView(name);
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) name.remove_prefix(2);
  if (name.empty()) return -1;
  int64_t value = 0;
  for (char ch : name) {
    const int digit = ui::HexDigitValue(ch);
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

// The text up to a line "!eof", which ends the file.
std::string_view BeforeEndMark(std::string_view text) {
  constexpr std::string_view kEndMark = "!eof";
  for (size_t at = text.find(kEndMark); at != std::string_view::npos; at = text.find(kEndMark, at + 1)) {
    const size_t after = at + kEndMark.size();
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    const bool lineEnd = after == text.size() || text[after] == '\n' || text[after] == '\r';
    if (lineStart && lineEnd) return text.substr(0, at);
  }
  return text;
}

// Where the line holding position starts.
size_t LineStart(std::string_view text, size_t position) {
  while (position > 0 && text[position - 1] != '\n') --position;
  return position;
}

// Sections start at lines whose trimmed form is "[...]": the file is searched for "["
// alone, which a long file holds about once a section.
void IndexSections() {
  const std::string_view text = BeforeEndMark(headers.bytes);
  headers.sections.clear();
  int64_t offset = -1;  // of the section being read; -1 while none (or one without an offset)
  size_t start = 0;
  const auto close = [&](size_t end) {
    if (offset >= 0) {
      headers.sections.push_back(
          {static_cast<int32_t>(offset), static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
    }
  };
  for (size_t bracket = text.find('['); bracket != std::string_view::npos; bracket = text.find('[', bracket + 1)) {
    const size_t lineStart = LineStart(text, bracket);
    size_t next = 0;
    const std::string_view line = LineAt(text, lineStart, next);
    std::string_view name;
    if (!IsSectionLine(line, name)) continue;
    close(lineStart);
    offset = SectionOffset(name);
    start = next;
    bracket = next - 1;
  }
  close(text.size());
  // Boards write the sections in file order: the sort is then a single pass.
  const auto byOffset = [](const SectionPlace& a, const SectionPlace& b) { return a.offset < b.offset; };
  if (!std::is_sorted(headers.sections.begin(), headers.sections.end(), byOffset)) {
    std::stable_sort(headers.sections.begin(), headers.sections.end(), byOffset);
  }
}

std::string_view TrimmedBlanks(const char* first, const char* last) {
  while (first < last && IsBlank(*first)) ++first;
  while (last > first && (IsBlank(last[-1]) || last[-1] == '\r')) --last;
  return std::string_view(first, static_cast<size_t>(last - first));
}

// Visits the section's lines that hold a key and a value (the value not yet cut at a
// 0xFF byte: CutValue does that for the values used); stops when visit returns true.
template <typename Visit>
void ForEachKeyLine(std::string_view text, Visit visit) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const char* const lineStart = at;
    // One pass to the separator or the line's end: keys are short, values may be long.
    const char* separator = lineStart;
    while (separator < end && *separator != ':' && *separator != '=' && *separator != '\n') ++separator;
    const char* const valueStart = separator < end && *separator != '\n' ? separator + 1 : separator;
    const void* found = std::memchr(valueStart, '\n', static_cast<size_t>(end - valueStart));
    const char* const lineEnd = found ? static_cast<const char*>(found) : end;
    at = found ? lineEnd + 1 : end;
    if (*lineStart == ';' || IsBlank(*lineStart) || valueStart == separator) continue;
    if (visit(TrimmedBlanks(lineStart, separator), std::string_view(valueStart, static_cast<size_t>(lineEnd - valueStart)))) return;
  }
}

// A value ends at a 0xFF byte for the boards; blanks around it are not part of it.
std::string_view CutValue(std::string_view value) {
  const size_t end = value.find('\xFF');
  const char* first = value.data();
  return TrimmedBlanks(first, first + (end == std::string_view::npos ? value.size() : end));
}

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ui::UpperChar(a[i]) != ui::UpperChar(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> HeaderSection::Value(std::string_view key) const {
  std::optional<std::string_view> found;
  ForEachKeyLine(text_, [&](std::string_view lineKey, std::string_view value) {
    if (!SameKey(lineKey, key)) return false;
    found = CutValue(value);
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
      values[i] = CutValue(value);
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
  const std::vector<SectionPlace>& sections = headers.sections;
  // The scan asks in file order: the section after the last one found is tried first.
  size_t index = headers.nextGuess;
  if (index >= sections.size() || sections[index].offset != headerOffset) {
    const auto found = std::lower_bound(sections.begin(), sections.end(), headerOffset,
                                        [](const SectionPlace& place, int32_t offset) { return place.offset < offset; });
    index = static_cast<size_t>(found - sections.begin());
  }
  if (index >= sections.size() || sections[index].offset != headerOffset) return std::nullopt;
  headers.nextGuess = index + 1;
  return HeaderSection(std::string_view(headers.bytes).substr(sections[index].start, sections[index].length));
}

}  // namespace qwk
