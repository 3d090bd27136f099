/*
 * Finds the run of header lines at the top of a message text. LineCutter cuts the lines one at a
 * time, TakeLine judges each one by IsControlLine and the kFieldLines table, and FindBodyKludges
 * keeps the taken lines and counts the bytes they cover. Every returned view points into the given
 * text, so that text must outlive the result.
 */
#include "qwk/body_kludges.h"

#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr size_t kHeaderFieldWidth = 25;

// Cuts lines off the front of a text by the message's line-end rule.
class LineCutter {
 public:
  LineCutter(std::string_view text, LineBreaks breaks) : text_(text), breaks_(breaks) {}
  bool AtEnd() const { return position_ >= text_.size(); }
  size_t Position() const { return position_; }
  // Returns the bytes up to the next line end and steps past that end. Unless the rule is kLf, a
  // CR directly followed by LF is stepped over as one end; under kLf a CR left at the line's end
  // is cut off instead. A text that ends in a line end gives no empty last line, because AtEnd is
  // then true.
  std::string_view Next() {
    const size_t start = position_;
    size_t end = start;
    while (end < text_.size() && !IsLineEnd(end)) ++end;
    std::string_view line = text_.substr(start, end - start);
    position_ = end;
    if (end < text_.size()) {
      ++position_;
      if (!LfOnly() && text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
    }
    if (LfOnly() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  bool LfOnly() const { return breaks_ == LineBreaks::kLf; }
  bool IsLineEnd(size_t at) const { return (text_[at] == '\r' && !LfOnly()) || EndsLineAt(text_, at, breaks_); }
  std::string_view text_;
  LineBreaks breaks_;
  size_t position_ = 0;
};

bool IsEmptyLine(std::string_view line) { return ui::TrimmedView(line).empty(); }

constexpr std::string_view kBoardLines[] = {"@VIA:", "@MSGID:", "@REPLY:", "@TZ:", "@REPLYTO:"};

// A line that opens with 0x01 decides here alone: it counts only when colourCodes is off, and the
// board prefixes are not tried for it.
bool IsControlLine(std::string_view line, const KludgeContext& context) {
  if (!line.empty() && line[0] == '\x01') return !context.colourCodes;
  for (std::string_view start : kBoardLines) {
    if (ui::StartsWithText(line, start)) return true;
  }
  return false;
}

struct FieldLine {
  std::string_view BodyKludges::*value;
  std::string_view name;
  std::string_view KludgeContext::*section;
  std::string_view KludgeContext::*header;
};

constexpr FieldLine kFieldLines[] = {
    {&BodyKludges::To, "To:", &KludgeContext::sectionTo, &KludgeContext::headerTo},
    {&BodyKludges::From, "From:", &KludgeContext::sectionFrom, &KludgeContext::headerFrom},
    {&BodyKludges::Subject, "Subject:", &KludgeContext::sectionSubject, &KludgeContext::headerSubject},
};

// Example for the last test: a 32-character value "A very long subject that goes on" is cut to 25
// and right-trimmed to "A very long subject that" (24 characters). It counts only when the header
// field is those same 24 characters as CompareText compares them.
bool FieldLineCounts(const FieldLine& field, std::string_view value, const KludgeContext& context) {
  if (context.qwke) return true;
  const std::string_view section = context.*field.section;
  if (!section.empty() && section.substr(0, value.size()) == value) return true;
  const std::string_view start = ui::TrimmedRightView(value.substr(0, kHeaderFieldWidth));
  return start.size() == (context.*field.header).size() && ui::CompareText(start, context.*field.header) == 0;
}

// Takes the line into the run when it belongs there; false when the run ends before it.
bool TakeLine(std::string_view line, const KludgeContext& context, BodyKludges& kludges) {
  if (IsControlLine(line, context)) return true;
  for (const FieldLine& field : kFieldLines) {
    if (!ui::StartsWithText(line, field.name)) continue;
    const std::string_view value = ui::TrimmedView(line.substr(field.name.size()));
    if (!FieldLineCounts(field, value, context)) return false;
    // Only the first line of each field gives its value; a later duplicate is still taken into the
    // run.
    std::string_view& kept = kludges.*field.value;
    if (kept.empty()) kept = value;
    return true;
  }
  return false;
}

}  // namespace

BodyKludges FindBodyKludges(std::string_view text, LineBreaks breaks, const KludgeContext& context) {
  BodyKludges kludges;
  LineCutter lines(text, breaks);
  size_t runEnd = 0;
  std::string_view line;
  bool pending = false;  // line is cut but not yet judged
  while (!lines.AtEnd()) {
    line = lines.Next();
    pending = true;
    // Empty lines before the first header line are skipped without being recorded. Length still
    // covers them, because runEnd is an offset into the whole text.
    if (kludges.Lines.empty() && IsEmptyLine(line)) continue;
    if (!TakeLine(line, context, kludges)) break;
    kludges.Lines.push_back(line);
    runEnd = lines.Position();
    pending = false;
  }
  if (kludges.Lines.empty()) return BodyKludges{};
  // Example, when the To: line counts and lines end in CR LF: "To: BOB\r\n\r\nHi" takes "To: BOB"
  // and sets runEnd to 9. The empty line is cut next and stops the run; because it is empty,
  // runEnd moves to 11, so Length is 11 and "Hi" is left.
  if (pending && runEnd < text.size()) {
    // The line after the run is cut already: one empty line goes with the run.
    if (IsEmptyLine(line)) runEnd = lines.Position();
  }
  kludges.Length = runEnd;
  return kludges;
}

}  // namespace qwk
