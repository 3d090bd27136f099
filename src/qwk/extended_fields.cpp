#include "qwk/extended_fields.h"

#include <algorithm>

#include "platform/utf8.h"
#include "qwk/message_file.h"
#include "qwk/packet_extensions.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr size_t kFieldWidth = 25;
// The text read for header lines: boards write values of up to 511 bytes.
constexpr int kKludgeBlocks = 12;

enum FieldIndex { kTo, kFrom, kSubject, kFieldCount };

struct HeaderFields {
  std::string_view text[kFieldCount];  // trimmed
};

HeaderFields SplitHeaderFields(std::string_view fields) {
  HeaderFields header;
  for (int i = 0; i < kFieldCount; ++i) {
    header.text[i] = HeaderFieldText(fields.substr(static_cast<size_t>(i) * kFieldWidth, kFieldWidth));
  }
  return header;
}

// A field written to its last byte may have been cut.
bool FieldFull(std::string_view raw) { return raw.back() != ' ' && raw.back() != '\0'; }

bool AnyFieldFull(std::string_view fields) {
  for (size_t end = kFieldWidth; end <= fields.size(); end += kFieldWidth) {
    if (FieldFull(fields.substr(end - kFieldWidth, kFieldWidth))) return true;
  }
  return false;
}

struct SectionFields {
  std::string_view value[kFieldCount];
  bool utf8 = false;
  bool notUtf8 = false;  // the section says Utf8 = false
};

SectionFields FieldsOfSection(const HeaderSection& section, std::string_view headerFrom) {
  // One pass that stops once these are found; "From" (a board's own key) only when there
  // is no "Sender".
  static constexpr std::string_view kKeys[] = {"To", "Sender", "Subject", "Utf8"};
  std::optional<std::string_view> values[std::size(kKeys)];
  section.Values(kKeys, std::size(kKeys), values);
  SectionFields fields;
  fields.value[kTo] = values[0].value_or("");
  fields.value[kFrom] = values[1] && !values[1]->empty() ? *values[1] : section.Value("From").value_or("");
  fields.value[kSubject] = values[2].value_or("");
  fields.utf8 = values[3] && ui::CompareText(*values[3], "true") == 0;
  fields.notUtf8 = values[3] && ui::CompareText(*values[3], "false") == 0;
  // An anonymous post names its real author in the section only: the header's name stands.
  if (!headerFrom.empty() && !ui::StartsWithText(fields.value[kFrom], headerFrom)) fields.value[kFrom] = "";
  return fields;
}

KludgeContext ContextOf(const SectionFields& section, const std::string_view (&header)[kFieldCount]) {
  KludgeContext context;
  context.qwke = ThePacketExtensions.IsQwke;
  context.colourCodes = ThePacketExtensions.FromSynchronet;
  context.sectionTo = section.value[kTo];
  context.sectionFrom = section.value[kFrom];
  context.sectionSubject = section.value[kSubject];
  context.headerTo = header[kTo];
  context.headerFrom = header[kFrom];
  context.headerSubject = header[kSubject];
  return context;
}

SectionFields SectionFieldsOf(const MessageEntry& entry, std::string_view headerFrom) {
  if (!ThePacketExtensions.HasHeadersFile) return {};
  const std::optional<HeaderSection> section = FindHeaderSection(entry.TextOffset - kBlockSize);
  return section ? FieldsOfSection(*section, headerFrom) : SectionFields{};
}

// Header lines start with a letter of To, From or Subject, "@" or 0x01, after empty lines.
bool MayStartWithHeaderLines(std::string_view text) {
  const size_t first = text.find_first_not_of(std::string_view(" \t\r\n\xE3", 5));
  if (first == std::string_view::npos) return false;
  const char ch = ui::UpperChar(text[first]);
  return ch == 'T' || ch == 'F' || ch == 'S' || ch == '@' || ch == '\x01';
}

// Upper-cased names go through a buffer on the stack: the scan makes one per message.
PooledText<kLongFieldMax> Pooled(std::string_view text, bool upperCase) {
  PooledText<kLongFieldMax> pooled;
  text = text.substr(0, kLongFieldMax);
  if (!upperCase) {
    pooled = text;
    return pooled;
  }
  char upper[kLongFieldMax];
  std::transform(text.begin(), text.end(), upper, ui::UpperChar);
  pooled = std::string_view(upper, text.size());
  return pooled;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<uint8_t>(ch) < 0x80; });
}

}  // namespace

// Padding is mostly blanks, which TrimmedView passes eight at a time; NUL bytes are rare.
std::string_view HeaderFieldText(std::string_view field) {
  std::string_view text = ui::TrimmedView(field);
  while (!text.empty() && text.back() == '\0') {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    text = ui::TrimmedView(text);
  }
  return text;
}

std::string_view DisplayFieldView(std::string_view value, bool utf8, std::string& scratch) {
  size_t end = 0;
  bool control = false;
  for (; end < value.size(); ++end) {
    const auto byte = static_cast<uint8_t>(value[end]);
    if (byte == '\r' || byte == '\n' || (byte == 0xE3 && !utf8)) break;
    control = control || byte < ' ' || byte == 0x7F;
  }
  std::string_view shown = value.substr(0, end);
  if (control) {
    scratch.assign(shown);
    for (char& ch : scratch) {
      if (static_cast<uint8_t>(ch) < ' ' || ch == '\x7F') ch = ' ';
    }
    shown = scratch;
  }
  shown = ui::TrimmedView(shown).substr(0, kLongFieldMax);
  return utf8 ? platform::WithoutCutUtf8(shown) : shown;
}

std::string DisplayFieldText(std::string_view value, bool utf8) {
  std::string scratch;
  return std::string(DisplayFieldView(value, utf8, scratch));
}

void CompleteEntryFields(std::string_view headerFields, MessageEntry& entry) {
  const PacketExtensions& packet = ThePacketExtensions;
  const bool mayBeCut = AnyFieldFull(headerFields);
  if (!packet.HasHeadersFile && !packet.IsQwke && !mayBeCut) return;
  // A copy: reading the text may move the file window the header was read into.
  char copy[kHeaderFieldsLength] = {};
  headerFields.copy(copy, sizeof copy);
  const HeaderFields header = SplitHeaderFields(std::string_view(copy, sizeof copy));
  const SectionFields section = SectionFieldsOf(entry, header.text[kFrom]);
  std::string_view whole[kFieldCount] = {section.value[kTo], section.value[kFrom], section.value[kSubject]};
  const bool allFound = std::none_of(std::begin(whole), std::end(whole), [](std::string_view v) { return v.empty(); });
  bool utf8 = section.utf8;
  if ((packet.IsQwke || mayBeCut) && !allFound && entry.Blocks > 1) {
    const size_t length = static_cast<size_t>(std::min(entry.Blocks - 1, kKludgeBlocks)) * kBlockSize;
    const std::string_view start = ViewMessageBytes(entry.TextOffset, length);
    BodyHints hints;
    if (section.utf8 || section.notUtf8) hints.utf8 = section.utf8;
    const BodyKludges kludges = FindBodyKludges(start, hints, ContextOf(section, header.text));
    const std::string_view found[kFieldCount] = {kludges.To, kludges.From, kludges.Subject};
    bool tookOther = false;  // a value that is not ASCII
    for (int i = 0; i < kFieldCount; ++i) {
      if (!whole[i].empty() || found[i].empty()) continue;
      whole[i] = found[i];
      tookOther = tookOther || !IsAscii(found[i]);
    }
    // Text found to be UTF-8 has UTF-8 header lines: the message's fields are UTF-8.
    if (tookOther && !utf8) utf8 = BodyCharset(platform::WithoutCutUtf8(start), hints) == Charset::kUtf8;
  }
  PooledText<kLongFieldMax>* const fields[kFieldCount] = {&entry.To, &entry.From, &entry.Subject};
  for (int i = 0; i < kFieldCount; ++i) {
    const bool upperCase = i != kSubject;
    if (whole[i] == header.text[i] && !utf8) continue;  // the entry has it already
    if (!whole[i].empty()) {
      std::string scratch;
      *fields[i] = Pooled(DisplayFieldView(whole[i], utf8, scratch), upperCase);
    } else if (utf8 && platform::WithoutCutUtf8(header.text[i]).size() != header.text[i].size()) {
      *fields[i] = Pooled(platform::WithoutCutUtf8(header.text[i]), upperCase);
    }
  }
  if (utf8) entry.Flags |= kFlagUtf8;
  if (section.utf8) ThePacketExtensions.SendsUtf8 = true;
}

BodyKludges MessageKludges(const MessageEntry& entry, std::string_view text, const BodyHints& hints) {
  if (!MayStartWithHeaderLines(text)) return {};
  // As much as the scan looks at, so both cut the same lines.
  text = text.substr(0, static_cast<size_t>(kKludgeBlocks) * kBlockSize);
  // The entry's fields stand for the header's: a header line the scan took holds the value
  // the entry shows.
  const PooledText<kLongFieldMax>* const fields[kFieldCount] = {&entry.To, &entry.From, &entry.Subject};
  std::string_view header[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) header[i] = ui::TrimmedRightView(fields[i]->View().substr(0, kFieldWidth));
  const SectionFields section = SectionFieldsOf(entry, header[kFrom]);
  return FindBodyKludges(text, hints, ContextOf(section, header));
}

}  // namespace qwk
