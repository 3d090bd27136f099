#include "qwk/reply_long_fields.h"

#include <charconv>
#include <vector>

#include "qwk/header_block_writer.h"
#include "qwk/part_marker.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr char kLineEnd = static_cast<char>(0xE3);
constexpr std::string_view kSubjectLine = "Subject: ";
constexpr std::string_view kToLine = "To: ";

bool IsLong(std::string_view value) { return value.size() > static_cast<size_t>(kSubjectMax); }

std::string Hex(int32_t value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  return std::string(digits, end);
}

// The lines of text, each without its line end (LF, and a CR before it).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The header offset of a "[hex]" section line; false for any other line.
bool SectionOffset(std::string_view line, int32_t& offset) {
  line = ui::TrimmedView(line);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return false;
  const std::string_view digits = line.substr(1, line.size() - 2);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16);
  return error == std::errc() && end == digits.data() + digits.size();
}

// Keeps the value of a "Key: value" line in field when the key is name and field is empty.
void TakeValue(std::string_view line, const char* name, std::string& field) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || !field.empty()) return;
  if (ui::CompareText(ui::TrimmedView(line.substr(0, colon)), name) != 0) return;
  field = ui::TrimmedView(line.substr(colon + 1));
}

// The header field a long value was cut into, as sent.
std::string SentHeaderField(std::string_view value, bool subject) {
  return ui::Trim(SendableValue(subject ? HeaderSubject(value) : value.substr(0, kNameMax)));
}

}  // namespace

std::string SendableValue(std::string_view value) {
  std::string sendable(value);
  for (char& ch : sendable) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (byte == 0xFF || byte == 0xE3 || byte == '\r' || byte == '\n' || byte == 0) ch = ' ';
  }
  return sendable;
}

bool HasLongField(const ReplyEntry& entry) { return IsLong(entry.To) || IsLong(entry.Subject); }

std::string HeadersSection(int32_t headerOffset, const ReplyEntry& entry) {
  std::string section = "[" + Hex(headerOffset) + "]\r\n";
  auto line = [&section](const std::string& key, std::string_view value) {
    section += key + ": " + SendableValue(value) + "\r\n";
  };
  line("Utf8", "false");
  line("Conference", std::to_string(entry.ConfNumber));
  line("To", entry.To);
  line("Subject", entry.Subject);
  if (!entry.InReplyTo.empty()) line("In-Reply-To", entry.InReplyTo);
  return section + "\r\n";
}

std::string QwkeFieldLines(const ReplyEntry& entry) {
  std::string lines;
  if (IsLong(entry.Subject)) lines.append(kSubjectLine).append(SendableValue(entry.Subject)) += kLineEnd;
  if (IsLong(entry.To)) lines.append(kToLine).append(SendableValue(entry.To)) += kLineEnd;
  if (!lines.empty()) lines += kLineEnd;
  return lines;
}

std::map<int32_t, LongFields> ReadReplyHeadersFile(std::string_view bytes) {
  std::map<int32_t, LongFields> sections;
  LongFields* section = nullptr;
  for (std::string_view line : SplitLines(bytes)) {
    int32_t offset = 0;
    if (SectionOffset(line, offset)) {
      section = &sections[offset];
    } else if (section) {
      TakeValue(line, "To", section->To);
      TakeValue(line, "Subject", section->Subject);
      TakeValue(line, "In-Reply-To", section->InReplyTo);
    }
  }
  return sections;
}

bool TakeQwkeFieldLines(std::string& text, const ReplyEntry& entry, LongFields& fields) {
  LongFields found;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) return false;
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.empty()) break;
    const bool subject = line.starts_with(kSubjectLine);
    if (!subject && !line.starts_with(kToLine)) return false;
    const std::string_view value = line.substr((subject ? kSubjectLine : kToLine).size());
    std::string& field = subject ? found.Subject : found.To;
    const std::string header = ui::Trim(SendableValue(subject ? entry.Subject : entry.To));
    if (!field.empty() || !IsLong(value) || SentHeaderField(value, subject) != header) return false;
    field = value;
  }
  if (found.To.empty() && found.Subject.empty()) return false;
  fields = found;
  text = PaddedToBlocks(QwkTextContent(text).substr(start));
  return true;
}

}  // namespace qwk
