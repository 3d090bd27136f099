#include "qwk/message_charset.h"

#include <cstdint>

#include "platform/utf8.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr char kControlByte = '\x01';
constexpr char kQwkLineEnd = '\xE3';
constexpr char32_t kNoCharacter = 0xFFFD;

bool IsContinuation(char ch) { return (static_cast<uint8_t>(ch) & 0xC0) == 0x80; }

// Whether the 0xE3 at `at` starts a three-byte character rather than ending a line.
bool StartsCharacter(std::string_view text, size_t at) {
  return at + 2 < text.size() && IsContinuation(text[at + 1]) && IsContinuation(text[at + 2]);
}

bool IsLineStart(std::string_view text, size_t at) {
  if (at == 0) return true;
  const char before = text[at - 1];
  return before == kQwkLineEnd || before == '\n' || before == '\r';
}

// The value of "TAG:" at the start of a control line's text, when the tag is one of the
// charset tags.
std::optional<std::string_view> CharsetTagValue(std::string_view line) {
  for (std::string_view tag : {"CHRS:", "CHARSET:", "CODEPAGE:"}) {
    if (line.size() >= tag.size() && ui::UpperCase(line.substr(0, tag.size())) == tag) {
      return line.substr(tag.size());
    }
  }
  return std::nullopt;
}

// Valid UTF-8 (lines ending as a body found to be UTF-8 ends them) with at least one
// character of more than one byte.
bool LooksUtf8(std::string_view body) {
  bool multiByte = false;
  for (size_t at = 0; at < body.size();) {
    if (body[at] == kQwkLineEnd && !StartsCharacter(body, at)) {
      ++at;
      continue;
    }
    const platform::Utf8Step step = platform::DecodeUtf8(body.substr(at));
    if (step.kind != platform::Utf8Step::Kind::kCharacter) return false;
    multiByte = multiByte || step.length > 1;
    at += step.length;
  }
  return multiByte;
}

// The first usable charset hint: a control line's, then X-FTN-CHRS's.
std::optional<Charset> HintedCharset(std::string_view body, const BodyHints& hints) {
  if (!hints.synchronet) {
    if (const std::optional<Charset> named = ControlLineCharset(body)) return named;
  }
  const std::optional<Charset> stored = CharsetNamed(hints.ftnCharset);
  // The board converted UTF-8 text to CP437 and kept the stored charset's name.
  if (stored == Charset::kUtf8 && hints.utf8 == false) return std::nullopt;
  return stored;
}

}  // namespace

std::string_view WithoutPadding(std::string_view body) {
  const size_t last = body.find_last_not_of(std::string_view(" \0", 2));
  return last == std::string_view::npos ? std::string_view() : body.substr(0, last + 1);
}

std::optional<Charset> ControlLineCharset(std::string_view body) {
  for (size_t at = body.find(kControlByte); at != std::string_view::npos; at = body.find(kControlByte, at + 1)) {
    if (!IsLineStart(body, at)) continue;
    std::string_view line = body.substr(at + 1);
    line = line.substr(0, line.find_first_of("\xE3\r\n"));
    if (const std::optional<std::string_view> value = CharsetTagValue(line)) {
      if (const std::optional<Charset> named = CharsetNamed(*value)) return named;
    }
  }
  return std::nullopt;
}

Charset BodyCharset(std::string_view body, const BodyHints& hints) {
  if (hints.utf8 == true) return Charset::kUtf8;
  if (const std::optional<Charset> hinted = HintedCharset(body, hints)) return *hinted;
  if (hints.utf8 == false) return Charset::kCp437;
  return LooksUtf8(body) ? Charset::kUtf8 : Charset::kCp437;
}

LineBreaks BreaksFor(Charset charset, const BodyHints& hints) {
  if (charset != Charset::kUtf8) return LineBreaks::kSingleByte;
  return hints.utf8 == true ? LineBreaks::kLf : LineBreaks::kDetectedUtf8;
}

LineBreaks LeadingLineBreaks(std::string_view start, const BodyHints& hints) {
  return BreaksFor(BodyCharset(platform::WithoutCutUtf8(start), hints), hints);
}

bool EndsLineAt(std::string_view body, size_t at, LineBreaks breaks) {
  const char ch = body[at];
  if (ch == '\n') return true;
  if (ch != kQwkLineEnd || breaks == LineBreaks::kLf) return false;
  return breaks == LineBreaks::kSingleByte || !StartsCharacter(body, at);
}

std::vector<std::string> SplitBodyLines(std::string_view body, LineBreaks breaks) {
  std::vector<std::string> lines(1);
  for (size_t at = 0; at < body.size(); ++at) {
    const char ch = body[at];
    bool ends = ch == '\r' || EndsLineAt(body, at, breaks);
    // CR is dropped before LF, and in text said to be UTF-8; elsewhere a line end of its own.
    if (ch == '\r' && (breaks == LineBreaks::kLf || (at + 1 < body.size() && body[at + 1] == '\n'))) continue;
    if (ends) {
      lines.emplace_back();
    } else {
      lines.back().push_back(ch);
    }
  }
  // Text that ends with a line end has no line after it.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  if (lines.size() == 1 && lines.back().empty()) lines.clear();
  return lines;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(text);
    if (step.kind == platform::Utf8Step::Kind::kCharacter) {
      valid.append(text.substr(0, step.length));
    } else {
      platform::AppendUtf8(valid, kNoCharacter);
    }
    text.remove_prefix(step.length);
  }
  return valid;
}

}  // namespace qwk
