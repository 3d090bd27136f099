#include "qwk/control_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/board_profile.h"
#include "qwk/conference_table.h"
#include "qwk/packet_info.h"
#include "qwk/packet_report.h"
#include "qwk/reply_target.h"
#include "ui/io_errors.h"
#include "ui/text_lines.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

// 16,000 conferences take well under this; the rest of a huge file is never read.
constexpr size_t kControlFileMax = size_t{4} << 20;

// Words of a line: maximal runs of characters that are not separators.
std::vector<std::string_view> SplitWords(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> words;
  size_t position = 0;
  while ((position = line.find_first_not_of(separators, position)) != std::string_view::npos) {
    size_t end = std::min(line.find_first_of(separators, position), line.size());
    words.push_back(line.substr(position, end - position));
    position = end;
  }
  return words;
}

std::string_view WordOr(const std::vector<std::string_view>& words, size_t index) {
  return index < words.size() ? words[index] : std::string_view();
}

// Reads CONTROL.DAT line by line; every read that finds no line (or no number where a
// number belongs) marks the whole file as unreadable.
class ControlReader {
 public:
  explicit ControlReader(std::string_view text) : lines_(text) {}

  std::string_view Line() {
    std::string_view line;
    if (!lines_.Next(line)) ok_ = false;
    return line;
  }
  // Up to maxLength characters of the next line, blanks and tabs trimmed.
  std::string Text(size_t maxLength) { return ui::Trim(Line().substr(0, maxLength)); }
  // The whole number at the start of the next line; the rest of the line is skipped.
  int32_t Number() {
    int32_t value = 0;
    if (!ui::StrToLong(WordOr(SplitWords(Line(), " \t"), 0), value)) ok_ = false;
    return value;
  }
  // A line that may be missing at the end of the file.
  std::string OptionalText(size_t maxLength) {
    std::string_view line;
    return lines_.Next(line) ? ui::Trim(line.substr(0, maxLength)) : std::string();
  }
  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }

 private:
  ui::TextLines lines_;
  bool ok_ = true;
};

void ReadBoardIdentity(ControlReader& reader, PacketInfo& info) {
  info.BoardName = reader.Text(kBoardTextMax);
  info.BoardCity = reader.Text(kBoardTextMax);
  info.BoardPhone = reader.Text(kBoardTextMax);
  info.SysopName = reader.Text(kBoardTextMax);
  auto serialWords = SplitWords(reader.Line(), " ,");
  info.SerialNumber = ui::StrToInt(WordOr(serialWords, 0));
  info.BoardId = SafeBoardId(WordOr(serialWords, 1));
  if (info.BoardId.empty()) reader.Fail();
  auto stampWords = SplitWords(reader.Line(), ",");
  info.PacketDate = platform::ParseDate(WordOr(stampWords, 0), "mm-dd-yyyy");
  info.PacketTime = platform::ParseTime(WordOr(stampWords, 1), "hh:mm:ss");
  info.UserName = ui::UpperCase(reader.Text(kUserNameMax));
  info.MenuName = reader.Text(kScreenFileMax);
  reader.Line();
  reader.Line();
}

// Reads the conference pairs. A negative count cannot describe a packet and refuses it;
// pairs beyond the table's 16001 conferences are read but not stored.
void ReadConferences(ControlReader& reader, bool buildTable) {
  int32_t highestIndex = reader.Number();
  if (!reader.Ok() || highestIndex < 0) {
    reader.Fail();
    return;
  }
  int16_t last = static_cast<int16_t>(std::min<int32_t>(highestIndex, kMaxLastConference));
  if (buildTable) StartConferenceTable(last);
  for (int32_t pair = 0; pair <= highestIndex && reader.Ok(); ++pair) {
    int32_t number = reader.Number();
    std::string_view name = reader.Line();
    if (number < INT16_MIN || number > INT16_MAX) reader.Fail();
    if (buildTable && pair <= last) AddConference(static_cast<int16_t>(number), std::string(name));
  }
}

bool ParseControlFile(std::string_view text, bool buildTable) {
  ControlReader reader(text);
  PacketInfo info;
  ReadBoardIdentity(reader, info);
  if (reader.Ok()) ReadConferences(reader, buildTable);
  if (reader.Ok()) {
    info.WelcomeFile = reader.OptionalText(kScreenFileMax);
    info.NewsFile = reader.OptionalText(kScreenFileMax);
    info.GoodbyeFile = reader.OptionalText(kScreenFileMax);
  }
  if (!reader.Ok()) {
    if (buildTable) ReleaseConferenceTable();
    return false;
  }
  ThePacketInfo = info;
  return true;
}

bool ReadProfileInstead(const std::string& profileStem) {
  if (!ReadBoardProfile(profileStem + ".CNF")) return false;
  int code = platform::WriteWholeFile("MESSAGES.DAT", "");
  ui::ClearIoErrors();
  return code == 0;
}

}  // namespace

std::string SafeBoardId(std::string_view word) {
  std::string id;
  for (char ch : ui::StripFileNameChars(ui::UpperCase(word))) {
    if (static_cast<unsigned char>(ch) > ' ' && ch != '\x7F') id.push_back(ch);
  }
  return id.substr(0, kBoardIdMax);
}

bool ReadControlFile(bool profileMode, bool buildTable, const std::string& boardDirectory) {
  TheRememberedReplyTarget = {};
  std::string text;
  int code = platform::ReadWholeFile("CONTROL.DAT", text, true, kControlFileMax);
  ui::ClearIoErrors();
  if (code != 0) return profileMode && ReadProfileInstead(boardDirectory);
  if (!ParseControlFile(text, buildTable)) {
    ReportMessage("Error reading CONTROL.DAT file", "");
    return false;
  }
  if (buildTable && !boardDirectory.empty()) WriteBoardProfile(boardDirectory + ThePacketInfo.BoardId + ".CNF");
  return true;
}

}  // namespace qwk
