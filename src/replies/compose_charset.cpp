/*
 * Decides whether a reply goes out in CP437 or UTF-8 and converts its header and text to match.
 * The form shows To and Subject in CP437 while ToUtf8 and SubjectUtf8 keep the UTF-8 values they
 * were made from. StoresAsUtf8 is the test, and SettleCharset then converts the text and the tail,
 * calling PutFieldsInUtf8 for the header before the kept UTF-8 values are cleared.
 */
#include "replies/compose_charset.h"

#include <algorithm>

#include "qwk/code_pages.h"
#include "qwk/reply_charset.h"
#include "qwk/reply_target.h"

namespace replies {
namespace {

// The UTF-8 form of a value the form edited in CP437: the value it was made from while
// it is unchanged, else the CP437 value in UTF-8.
std::string FieldInUtf8(const std::string& cp437, const std::string& madeFrom) {
  // The kept UTF-8 value is used only while converting it back still gives exactly the CP437 text;
  // once the user edits the field it no longer matches, and the edited CP437 text is converted
  // instead.
  if (!madeFrom.empty() && qwk::Utf8ToCp437(madeFrom) == cp437) return madeFrom;
  return qwk::TextInUtf8(cp437, false);
}

bool CannotSendAsCp437(const std::string& text, bool utf8) { return qwk::CharactersCp437CannotSend(text, utf8) > 0; }

void ConvertLines(std::vector<std::string>& lines, bool fromUtf8, bool toUtf8) {
  for (std::string& line : lines) {
    // fromUtf8 tells the converters which encoding the line is in now; in the CP437 direction,
    // characters CP437 cannot carry become "?".
    line = toUtf8 ? qwk::TextInUtf8(line, fromUtf8) : qwk::SendableCp437(line, fromUtf8);
  }
}

}  // namespace

void TakeUtf8Fields(ComposeBuffer& buffer, const std::string& to, const std::string& subject) {
  buffer.ToUtf8 = to;
  buffer.SubjectUtf8 = subject;
  // Each field is cut after conversion, so the board's limit counts CP437 characters rather than
  // UTF-8 bytes.
  buffer.To = qwk::Utf8ToCp437(to).substr(0, static_cast<size_t>(qwk::ReplyToMax()));
  buffer.Subject = qwk::Utf8ToCp437(subject).substr(0, static_cast<size_t>(qwk::ReplySubjectMax()));
}

bool StoresAsUtf8(const ComposeBuffer& buffer, const std::vector<std::string>& tail) {
  if (!qwk::CurrentReplyTarget().TakesUtf8()) return false;
  const auto lineCannot = [&buffer](const std::string& line) { return CannotSendAsCp437(line, buffer.Utf8); };
  const auto tailCannot = [](const std::string& line) { return CannotSendAsCp437(line, false); };
  // The header fields are checked in their UTF-8 form (true), the text in the encoding the buffer
  // says, and the tail lines as CP437 (false).
  return CannotSendAsCp437(FieldInUtf8(buffer.To, buffer.ToUtf8), true) ||
         CannotSendAsCp437(FieldInUtf8(buffer.Subject, buffer.SubjectUtf8), true) ||
         std::any_of(buffer.ComposeLines.begin(), buffer.ComposeLines.end(), lineCannot) ||
         std::any_of(tail.begin(), tail.end(), tailCannot);
}

void SettleCharset(ComposeBuffer& buffer, std::vector<std::string>& tail, bool utf8) {
  ConvertLines(buffer.ComposeLines, buffer.Utf8, utf8);
  ConvertLines(tail, false, utf8);
  buffer.Utf8 = utf8;
  // A CP437 header keeps its values: the header block carries pi, HEADERS.DAT a blank.
  if (utf8) PutFieldsInUtf8(buffer);
  // After settling, To and Subject are final in the chosen encoding, and the kept values would no
  // longer match them.
  buffer.ToUtf8.clear();
  buffer.SubjectUtf8.clear();
}

void PutFieldsInUtf8(ComposeBuffer& buffer) {
  buffer.From = qwk::TextInUtf8(buffer.From, false);
  buffer.To = FieldInUtf8(buffer.To, buffer.ToUtf8);
  buffer.Subject = FieldInUtf8(buffer.Subject, buffer.SubjectUtf8);
  for (SiliconCopy& copy : buffer.Copies) copy.Name = qwk::TextInUtf8(copy.Name, false);
}

}  // namespace replies
