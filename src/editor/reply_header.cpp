/*
 * Reads HEADER.DAT into ReplyHeader and EditorColours, one field per line: a fixed first line, six
 * header fields, the Private flag, nine colour numbers and an optional UTF-8 mark.
 */
#include "editor/reply_header.h"

#include <vector>

#include "editor/text_file.h"
#include "platform/char_width.h"
#include "platform/files.h"
#include "ui/text_utilities.h"

namespace editor {

namespace {

constexpr int kHeaderLines = 18;
constexpr size_t kNameLength = 25;
// A board that reads long values gets a longer addressee and subject.
constexpr size_t kToLength = 70;
constexpr size_t kSubjectLength = 127;
constexpr size_t kConferenceNameLength = 20;
// Lines are cut field by field below, never wrapped onto the next field's line.
constexpr int kLongestLine = 1 << 30;

// The cut is by bytes; for example, a 30-byte From keeps its first 25 bytes.
std::string Cut(const std::string& text, size_t length) { return text.substr(0, length); }

void ReadColour(const std::string& line, uint8_t& colour) {
  int32_t value = 0;
  if (ui::StrToLong(line, value) && value >= 0 && value <= 255) colour = static_cast<uint8_t>(value);
}

}  // namespace

bool ParseReplyHeader(const std::string& bytes, ReplyHeader& header, EditorColours& colours) {
  // At most 18 lines are taken, none wrapped, so each field stays on its own line.
  std::vector<std::string> lines = SplitTextLines(bytes, kLongestLine, kHeaderLines).lines;
  if (lines.empty() || lines[0] != kHeaderFirstLine) return false;
  // Padding to 18 lines lets a short file read its missing fields as empty lines.
  lines.resize(kHeaderLines);
  header.From = Cut(lines[1], kNameLength);
  header.To = Cut(lines[2], kToLength);
  header.Subject = Cut(lines[3], kSubjectLength);
  header.Conference = static_cast<int16_t>(ui::StrToInt(lines[4]));
  header.ConferenceName = Cut(lines[5], kConferenceNameLength);
  header.ReferTo = ui::StrToInt(lines[6]);
  header.Private = lines[7] == "TRUE";
  uint8_t* const order[] = {&colours.Text,   &colours.Quote,  &colours.Highlight,
                            &colours.Border, &colours.MHeader, &colours.HFrom,
                            &colours.Message, &colours.Help,  &colours.Status};
  for (int i = 0; i < 9; ++i) ReadColour(lines[8 + i], *order[i]);
  header.Utf8 = lines[17] == kUtf8ReplyMark;
  if (header.Utf8) {
    // Cut by characters, not bytes.
    header.To = lines[2].substr(0, platform::Utf8BytesInColumns(lines[2], kToLength));
    header.Subject = lines[3].substr(0, platform::Utf8BytesInColumns(lines[3], kSubjectLength));
  }
  return true;
}

bool ReadReplyHeader(const std::string& path, ReplyHeader& header, EditorColours& colours) {
  std::string bytes;
  const int result = platform::ReadWholeFile(path, bytes);
  platform::TakeIoResult();  // no header file simply means no header
  // When the read fails, parsing is skipped and header and colours stay as they were.
  return result == 0 && ParseReplyHeader(bytes, header, colours);
}

}  // namespace editor
