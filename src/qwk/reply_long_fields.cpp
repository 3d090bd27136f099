/*
 * Builds the whole To and Subject of replies in two forms, and reads them back from an old packet.
 * The two forms are HEADERS.DAT sections, named by the header offset in hexadecimal, and QWKE
 * lines placed before the text. HeadersSection and QwkeFieldLines write them, and SendableValue
 * blanks line-ending bytes in both. ReadReplyHeadersFile splits the file at "[hex]" lines and
 * parses each section with HeaderSection. TakeQwkeFieldLines accepts the lines only when cutting
 * each value down again reproduces the entry's header field.
 */
#include "qwk/reply_long_fields.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include "qwk/header_block_writer.h"
#include "qwk/headers_dat.h"
#include "qwk/part_marker.h"
#include "qwk/reply_charset.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr char kLineEnd = static_cast<char>(0xE3);
constexpr std::string_view kSubjectLine = "Subject: ";
constexpr std::string_view kToLine = "To: ";

// Counts bytes, not characters, so a UTF-8 value can be long with fewer characters than the limit;
// To uses the same limit as Subject.
bool IsLong(std::string_view value) { return value.size() > static_cast<size_t>(kSubjectMax); }

std::string Hex(int32_t value) {
  char digits[16];
  // Base 16 gives lower-case digits with no prefix: 128 becomes "80". Sixteen characters hold any
  // int32_t, sign included.
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  return std::string(digits, end);
}

// The header offset of a "[hex]" section line (its CR too ignored); false for any other
// line.
bool SectionOffset(std::string_view line, int32_t& offset) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  line = ui::TrimmedView(line);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return false;
  const std::string_view digits = line.substr(1, line.size() - 2);
  // Every digit must parse, so a bracketed text line such as "[8g]" is not taken for a section
  // name.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16);
  return error == std::errc() && end == digits.data() + digits.size();
}

// The values a reply needs back from its section.
LongFields FieldsOf(const HeaderSection& section) {
  constexpr std::string_view kKeys[] = {"To", "Subject", "In-Reply-To"};
  std::optional<std::string_view> values[std::size(kKeys)];
  // A key the section lacks comes back as an empty string.
  section.Values(kKeys, std::size(kKeys), values);
  return {std::string(values[0].value_or("")), std::string(values[1].value_or("")),
          std::string(values[2].value_or("")), section.IsUtf8()};
}

// The header field a long value was cut into, as sent.
std::string SentHeaderField(std::string_view value, bool subject, const ReplyEntry& entry) {
  const std::string field = ReplyHeaderField(value, entry);
  // Repeats how the header was written, so the result can be compared with the stored header
  // field. The value goes to CP437 for the header, is cut by HeaderSubject for a Subject or to
  // kNameMax bytes for a To, then blanked and trimmed.
  return ui::Trim(SendableValue(subject ? HeaderSubject(field) : field.substr(0, kNameMax)));
}

}  // namespace

std::string SendableValue(std::string_view value, bool utf8) {
  std::string sendable(value);
  for (char& ch : sendable) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (byte == 0xFF || (byte == 0xE3 && !utf8) || byte == '\r' || byte == '\n' || byte == 0) ch = ' ';
  }
  return sendable;
}

char ReplyLineEnd(const ReplyEntry& entry) { return IsUtf8Reply(entry) ? '\n' : kLineEnd; }

std::string ReplyHeaderField(std::string_view value, const ReplyEntry& entry) {
  return IsUtf8Reply(entry) ? SendableCp437(value, true) : std::string(value);
}

bool HasLongField(const ReplyEntry& entry) { return IsLong(entry.To) || IsLong(entry.Subject); }

bool NeedsHeadersSection(const ReplyEntry& entry) { return HasLongField(entry) || IsUtf8Reply(entry); }

std::string HeadersSection(int32_t headerOffset, const ReplyEntry& entry) {
  // For example, headerOffset 128 gives "[80]", which SectionOffset parses back to 128.
  std::string section = "[" + Hex(headerOffset) + "]\r\n";
  const bool utf8 = IsUtf8Reply(entry);
  auto line = [&section, utf8](const std::string& key, std::string_view value) {
    section += key + ": " + SendableValue(value, utf8) + "\r\n";
  };
  line("Utf8", utf8 ? "true" : "false");
  line("Conference", std::to_string(entry.ConfNumber));
  line("To", entry.To);
  line("Subject", entry.Subject);
  if (!entry.InReplyTo.empty()) line("In-Reply-To", entry.InReplyTo);
  return section + "\r\n";
}

std::string QwkeFieldLines(const ReplyEntry& entry) {
  const bool utf8 = IsUtf8Reply(entry);
  const char lineEnd = ReplyLineEnd(entry);
  std::string lines;
  // Subject goes before To. The extra lineEnd makes the empty line at which TakeQwkeFieldLines
  // stops.
  if (IsLong(entry.Subject)) lines.append(kSubjectLine).append(SendableValue(entry.Subject, utf8)) += lineEnd;
  if (IsLong(entry.To)) lines.append(kToLine).append(SendableValue(entry.To, utf8)) += lineEnd;
  if (!lines.empty()) lines += lineEnd;
  return lines;
}

std::map<int32_t, LongFields> ReadReplyHeadersFile(std::string_view bytes) {
  std::map<int32_t, LongFields> sections;
  // A section's text runs from the line after its name to the next section's name.
  int32_t offset = -1;
  size_t start = 0;
  const auto finish = [&](size_t end) {
    // emplace keeps the first section when an offset repeats.
    if (offset >= 0) sections.emplace(offset, FieldsOf(HeaderSection(bytes.substr(start, end - start))));
  };
  for (size_t position = 0; position < bytes.size();) {
    // A last line without LF runs to the end of bytes.
    const size_t lineEnd = std::min(bytes.find('\n', position), bytes.size());
    int32_t next = 0;
    if (SectionOffset(bytes.substr(position, lineEnd - position), next)) {
      finish(position);
      offset = next;
      // min keeps start inside bytes when a section name is the file's last line.
      start = std::min(lineEnd + 1, bytes.size());
    }
    position = lineEnd + 1;
  }
  finish(bytes.size());
  return sections;
}

std::string MessageIdOf(const MessageEntry& message) {
  // Looks up the section at one block before the message's TextOffset.
  const std::optional<HeaderSection> section = FindHeaderSection(message.TextOffset - kBlockSize);
  const std::optional<std::string_view> id = section ? section->Value("Message-ID") : std::nullopt;
  return id ? SendableValue(*id) : "";
}

bool TakeQwkeFieldLines(std::string& text, const ReplyEntry& entry, LongFields& fields) {
  LongFields found;
  const char lineEnd = ReplyLineEnd(entry);
  size_t start = 0;
  for (;;) {
    // With no line end at all, the text is left as it is and false is returned.
    const size_t end = text.find(lineEnd, start);
    if (end == std::string::npos) return false;
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.empty()) break;
    const bool subject = line.starts_with(kSubjectLine);
    if (!subject && !line.starts_with(kToLine)) return false;
    const std::string_view value = line.substr((subject ? kSubjectLine : kToLine).size());
    std::string& field = subject ? found.Subject : found.To;
    const std::string header = ui::Trim(SendableValue(subject ? entry.Subject : entry.To));
    // Rejects a second line for the same field and a value short enough to fit the header. It also
    // rejects a value whose cut differs from the entry's own To or Subject, so an ordinary text
    // line starting "Subject: " is not taken.
    if (!field.empty() || !IsLong(value) || SentHeaderField(value, subject, entry) != header) return false;
    field = value;
  }
  // An empty line alone is no QWKE block.
  if (found.To.empty() && found.Subject.empty()) return false;
  fields = found;
  // The text changes only here, after every check has passed. The lines taken are dropped and the
  // rest is padded to whole blocks again.
  text = PaddedToBlocks(QwkTextContent(text, lineEnd).substr(start));
  return true;
}

}  // namespace qwk
