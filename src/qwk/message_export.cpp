/*
 * Writes messages as plain text to a file or printer that is opened for appending. OpenOutput
 * cleans the name, records whether the locale is UTF-8 and, for a printer, writes PREPRINT.
 * WriteMessageToOutput loads each message and writes its ruled header and lines. CloseOutput
 * writes POSTPRINT and closes. All three share the one file-scope output, so they run in that
 * order, and ExportMessage does it once; each failure is shown in an " Error " box.
 */
#include "qwk/message_export.h"

#include <algorithm>

#include "platform/char_width.h"
#include "platform/cp437.h"
#include "platform/dates.h"
#include "platform/file_handle.h"
#include "platform/io_errors.h"
#include "platform/terminal_session.h"
#include "qwk/code_pages.h"
#include "qwk/conference_table.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/utilities.h"

namespace qwk {
namespace {

const char kCrLf[] = "\r\n";
constexpr size_t kLeftColumn = 35;
constexpr size_t kRuleWidth = 75;
constexpr char kEscape = 27;

struct Output {
  platform::File file;
  std::string name;
  bool printer = false;
  bool utf8 = false;  // the locale's charset is UTF-8: so is the text written
};
Output output;

void ReportFileError(int code, const std::string& what) {
  ui::ClearIoErrors();
  ReportMessage(ui::IoErrorText(code) + what + ui::BoxFileName(output.name), " Error ");
}

std::string ConferenceNameOf(int number) {
  int index = ConferenceIndex(number);
  if (index >= 0) return ConferenceTable[index]->Name;
  return "Personal";
}

// Any status outside its set is private and any inside the received set is received, so '*' reads
// as private and not received, while '-' reads as received and not private.
bool Received(char status) { return std::string_view("$+-^`").find(status) != std::string_view::npos; }
bool Private(char status) { return std::string_view(" %-^").find(status) == std::string_view::npos; }

// A long left part is kept whole and pushes the right one on. UTF-8 text is measured in
// the columns it takes, so the right parts line up under each other.
std::string HeaderLine(const std::string& left, const std::string& right, bool utf8) {
  const size_t columns = platform::TextColumns(left, utf8);
  // Left parts under 35 columns are padded so the right part starts at column 35: a 20-column left
  // gets 15 spaces. A 40-column left gets one space.
  return left + std::string(columns < kLeftColumn ? kLeftColumn - columns : 1, ' ') + right + kCrLf;
}

// A line of the loaded message in the output's charset: UTF-8, or CP437 with '?' for
// what it lacks.
std::string OutputLine(const std::string& line) {
  // Four cases: when the output and line charsets match, the line passes unchanged; otherwise it
  // is converted one way or the other.
  if (output.utf8) return MessageLinesUtf8 ? line : platform::Cp437TextToUtf8(line);
  return MessageLinesUtf8 ? Utf8ToCp437(line) : line;
}

// The loaded message's own lines as written: whole, escape stand-ins made real.
std::string ExportText() {
  const char escape = DetectEscapeCharacter();
  std::string text;
  for (int i = 0; i < LineCount; ++i) {
    // Trailing blanks are trimmed after conversion, so any blanks the conversion produces are
    // removed too.
    std::string line = ui::TrimRight(OutputLine(MessageLines[static_cast<size_t>(i)]));
    if (escape != 0) std::replace(line.begin(), line.end(), escape, kEscape);
    text += line + kCrLf;
  }
  return text;
}

// An empty string writes nothing and counts as success, so an empty PREPRINT or POSTPRINT never
// fails.
int WriteToOutput(const std::string& bytes) { return bytes.empty() ? 0 : output.file.Write(bytes); }

}  // namespace

std::string CleanOutputName(const std::string& name) {
  size_t nameStart = name.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t extensionStart = name.rfind('.');
  // A dot that belongs to the directory, as in "a.b/x y", lies before nameStart, so the whole "x
  // y" is the name part.
  if (extensionStart == std::string::npos || extensionStart < nameStart) extensionStart = name.size();
  return name.substr(0, nameStart) + ui::StripFileNameChars(name.substr(nameStart, extensionStart - nameStart)) +
         name.substr(extensionStart);
}

std::string ExportHeader(const MessageEntry& entry, bool utf8) {
  // The packet's own texts are CP437; the entry's fields are UTF-8 when its flag says so.
  const auto text = [utf8](const std::string& cp437) { return utf8 ? platform::Cp437TextToUtf8(cp437) : cp437; };
  const bool fieldsUtf8 = (entry.Flags & kFlagUtf8) != 0;
  const auto field = [&](const std::string& value) {
    // A UTF-8 field goes to CP437 output through Utf8ToCp437, and a CP437 field goes to UTF-8
    // output through text.
    return fieldsUtf8 == utf8 ? value : fieldsUtf8 ? Utf8ToCp437(value) : text(value);
  };
  std::string date = platform::FormatDate(entry.Date, platform::DateOrderMask(platform::DateOrder()));
  // Only a positive ReferTo is shown as a number; zero or less reads NONE.
  std::string referTo = entry.ReferTo > 0 ? std::to_string(entry.ReferTo) : "NONE";
  std::string header = std::string(kRuleWidth, '=') + kCrLf;
  header += " BBS: " + text(ThePacketInfo.BoardName) + kCrLf;
  header += HeaderLine("Date: " + date + " (" + platform::FormatTime(entry.Time, "hh:mm") + ")",
                       "Number: " + std::to_string(entry.MsgNumber), utf8);
  header += HeaderLine("From: " + field(entry.From), "Refer#: " + referTo, utf8);
  header += HeaderLine("  To: " + field(entry.To), std::string(Received(entry.Status) ? " Recvd: YES " : " Recvd: NO  ") +
                                                       (Private(entry.Status) ? "(PVT)" : ""),
                       utf8);
  header += HeaderLine("Subj: " + field(entry.Subject),
                       "  Conf: (" + std::to_string(entry.ConfNumber) + ") " + text(ConferenceNameOf(entry.ConfNumber)),
                       utf8);
  header += std::string(kRuleWidth, '-') + kCrLf;
  return header;
}

bool OpenOutput(const std::string& name, bool printer) {
  // A previous output is closed without POSTPRINT.
  if (output.file.IsOpen()) output.file.Close();
  output.name = CleanOutputName(name);
  output.printer = printer;
  output.utf8 = platform::LocaleIsUtf8();
  int code = output.file.OpenAppend(output.name);
  if (code != 0) {
    ui::ClearIoErrors();
    ReportMessage(ui::OpenErrorText(code, output.name), " Error ");
    return false;
  }
  // Without a printer, code stays 0 from the open and the next check passes.
  if (printer) code = WriteToOutput(ui::CaretToControl(ui::TheSettings.PREPRINT));
  if (code != 0) {
    ReportFileError(code, ": Could not write to~");
    output.file.Close();
    return false;
  }
  return true;
}

bool WriteMessageToOutput(const MessageEntry& entry, bool isReply) {
  // The message is loaded even when no output is open, because ExportHeader and ExportText read
  // the loaded text.
  LoadMessageText(entry, isReply);
  int code = output.file.IsOpen() ? WriteToOutput(ExportHeader(entry, output.utf8) + ExportText()) : platform::kIoInvalidHandle;
  if (code != 0) {
    ReportFileError(code, ": Could not write to~");
    return false;
  }
  return true;
}

void CloseOutput() {
  int code = 0;
  if (output.printer && output.file.IsOpen()) code = WriteToOutput(ui::CaretToControl(ui::TheSettings.POSTPRINT));
  // The close is always attempted, and a POSTPRINT write error is reported in preference to a
  // close error.
  int closeCode = output.file.Close();
  if (code == 0) code = closeCode;
  if (code != 0) ReportFileError(code, ": Could not close~");
}

bool ExportMessage(const MessageEntry& entry, bool isReply, const std::string& name, bool printer) {
  if (!OpenOutput(name, printer)) return false;
  bool written = WriteMessageToOutput(entry, isReply);
  CloseOutput();
  // A failed close is reported but does not change the result.
  return written;
}

}  // namespace qwk
