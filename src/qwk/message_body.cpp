/*
 * Turns a message body's bytes into display lines. Padding is stripped, the charset is chosen and
 * the lines are split. Control lines are moved to hidden, and each line is converted and has its
 * tabs expanded before flowed paragraphs are joined. HintsFromSection turns extended-header values
 * into the BodyHints that steer every one of these steps.
 */
#include "qwk/message_body.h"

#include "platform/char_width.h"
#include "qwk/control_lines.h"
#include "qwk/flowed_text.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr size_t kTabStop = 8;

std::string ExpandUtf8Tabs(std::string_view line) {
  std::string expanded;
  size_t columns = 0;
  // Columns are counted by display width, so wide characters push the tab stop. For example,
  // "ab\tc" has 2 columns before the tab, so the stop is (2/8+1)*8=8 and 6 blanks are added.
  for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
    expanded.append(line.substr(0, tab));
    columns += platform::Utf8Columns(line.substr(0, tab));
    const size_t stop = (columns / kTabStop + 1) * kTabStop;
    expanded.append(stop - columns, ' ');
    columns = stop;
    line.remove_prefix(tab + 1);
  }
  expanded.append(line);
  return expanded;
}

// The line in the lines' encoding, tabs expanded.
std::string ShownLine(std::string_view line, Charset charset) {
  std::string shown = charset == Charset::kUtf8         ? ValidUtf8(line)
                      : IsConvertedCodePage(charset) ? CodePageToUtf8(line, charset)
                                                     : std::string(line);
  if (shown.find('\t') == std::string::npos) return shown;
  // CP437 bytes take one column each. Converted code pages are UTF-8 by now, so they take the
  // width-aware expansion.
  return charset == Charset::kCp437 ? ui::ExpandAllTabs(shown) : ExpandUtf8Tabs(shown);
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return lower;
}

// Whether a Content-Type value has the parameter (given in lower case, blanks dropped).
bool HasParameter(std::string_view contentType, std::string_view parameter) {
  std::string compact;
  for (char ch : LowerCase(contentType)) {
    if (ch != ' ' && ch != '\t' && ch != '"') compact.push_back(ch);
  }
  // A match counts only as a whole parameter: ';' before it, and ';' or the end after it. For
  // example, "text/plain; format=flowed" compacts to "text/plain;format=flowed", where the match
  // at 11 follows ';'. Matches at 0 or inside "xformat=flowed" are rejected.
  for (size_t at = compact.find(parameter); at != std::string::npos; at = compact.find(parameter, at + 1)) {
    const size_t end = at + parameter.size();
    if (at > 0 && compact[at - 1] == ';' && (end == compact.size() || compact[end] == ';')) return true;
  }
  return false;
}

}  // namespace

DecodedBody DecodeMessageBody(std::string_view body, const BodyHints& hints) {
  body = WithoutPadding(body);
  const Charset charset = BodyCharset(body, hints);
  std::vector<std::string> raw = SplitBodyLines(body, BreaksFor(charset, hints));
  DecodedBody decoded;
  // Control lines are taken out before conversion, then converted alongside the rest so that both
  // stay in one encoding.
  TakeControlLines(raw, hints.synchronet, decoded.hidden);
  decoded.utf8 = charset != Charset::kCp437;
  decoded.lines.reserve(raw.size());
  for (const std::string& line : raw) decoded.lines.push_back(ShownLine(line, charset));
  for (std::string& line : decoded.hidden) line = ShownLine(line, charset);
  // Text with escape sequences is drawn for its columns: never re-wrapped.
  const bool mayFlow = hints.format != BodyHints::Format::kFixed && body.find("\x1B[") == std::string_view::npos;
  // A Content-Type saying format=flowed takes precedence over the Format key.
  if (mayFlow && hints.rfcFlowed) {
    decoded.lines = JoinRfcFlowedLines(decoded.lines, hints.rfcDelSp);
    decoded.flowed = true;
  } else if (mayFlow && hints.format == BodyHints::Format::kFlowed) {
    decoded.lines = JoinFlowedLines(decoded.lines, hints.columns, decoded.utf8);
    decoded.flowed = true;
  }
  while (!decoded.lines.empty() && IsBlankLine(decoded.lines.back())) decoded.lines.pop_back();
  return decoded;
}

BodyHints HintsFromSection(const SectionValue& value) {
  BodyHints hints;
  if (const std::optional<std::string> utf8 = value("Utf8")) {
    const std::string word = LowerCase(ui::Trim(*utf8));
    // Any other word leaves utf8 unset, so BodyCharset can still judge by the bytes.
    if (word == "true" || word == "false") hints.utf8 = word == "true";
  }
  hints.ftnCharset = value("X-FTN-CHRS").value_or("");
  const std::string format = LowerCase(ui::Trim(value("Format").value_or("")));
  hints.format = format == "flowed"  ? BodyHints::Format::kFlowed
                 : format == "fixed" ? BodyHints::Format::kFixed
                                     : BodyHints::Format::kUnknown;
  int32_t columns = 0;
  if (ui::StrToLong(ui::Trim(value("Columns").value_or("")), columns)) hints.columns = columns;
  const std::string contentType = value("Content-Type").value_or("");
  hints.rfcFlowed = HasParameter(contentType, "format=flowed");
  // delsp=yes is only honoured when format=flowed is also present.
  hints.rfcDelSp = hints.rfcFlowed && HasParameter(contentType, "delsp=yes");
  return hints;
}

}  // namespace qwk
