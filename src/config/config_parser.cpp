#include "config/config_parser.h"

#include "config/config_keywords.h"
#include "ui/text_lines.h"
#include "ui/text_utilities.h"

namespace config {

namespace {

constexpr uint8_t kInvalidHexValue = 7;

// Exactly two hexadecimal digits, or -1.
int ParseHexByte(std::string_view value) {
  if (value.size() != 2) return -1;
  const int high = ui::HexDigitValue(value[0]);
  const int low = ui::HexDigitValue(value[1]);
  if (high < 0 || low < 0) return -1;
  return high * 16 + low;
}

// Sets a byte field from two hex digits; an invalid value sets 7. False when invalid.
bool SetHexByte(uint8_t& field, std::string_view value) {
  const int parsed = ParseHexByte(value);
  field = parsed < 0 ? kInvalidHexValue : static_cast<uint8_t>(parsed);
  return parsed >= 0;
}

// Sets the field of one keyword; returns the problem text, empty when none.
std::string ApplyValue(const Keyword& keyword, std::string_view value, ui::Settings& settings) {
  // A cut path would name another directory, which would then be created.
  if (keyword.maxLength == kLongestPath && value.size() > kLongestPath) return "Path too long";
  switch (keyword.kind) {
    case ValueKind::Flag:
      settings.*keyword.flag = !value.empty() && (value[0] == 'Y' || value[0] == 'y');
      return {};
    case ValueKind::EnableTags:
      if (!value.empty() && value[0] == 'Y') {
        settings.ENABLETAGS = 2;
        return {};
      }
      [[fallthrough]];
    case ValueKind::Choice:
    case ValueKind::Colour:
      return SetHexByte(ByteOf(settings, keyword), value) ? "" : "Invalid hex number";
    case ValueKind::SwapDrive:
      // There are no drive letters on this platform: only "none" is valid.
      if (value.empty()) {
        settings.SWAPDRIVE = ' ';
        return {};
      }
      return "Invalid swap drive";
    case ValueKind::Directory:
      TextOf(settings, keyword) = ui::AddBackslash(value.substr(0, keyword.maxLength));
      return {};
    case ValueKind::ZipUnpacker:
      if (value.empty()) {
        TextOf(settings, keyword).clear();
        return {};
      }
      [[fallthrough]];
    case ValueKind::Packer:
      // What is kept must hold the mark, not only what was written.
      TextOf(settings, keyword) = value.substr(0, keyword.maxLength);
      return TextOf(settings, keyword).find('!') == std::string::npos ? "An ! is required" : "";
    case ValueKind::Text:
    case ValueKind::FunctionKey:
      TextOf(settings, keyword) = value.substr(0, keyword.maxLength);
      return {};
    case ValueKind::Ignored:
      return {};
  }
  return {};
}

// Handles one line; returns the problem text, empty when none.
std::string ApplyLine(std::string_view line, ui::Settings& settings) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "Missing \"=\"";
  const std::string name = ui::UpperCase(ui::Trim(line.substr(0, equals)));
  std::string_view value = line.substr(equals + 1);
  while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') {
    value.remove_prefix(1);
  }
  const Keyword* keyword = FindKeyword(name);
  if (keyword == nullptr) return "Unknown configuration option \"" + name + "\"";
  return ApplyValue(*keyword, UnquotedValue(value), settings);
}

}  // namespace

void ParseConfiguration(std::string_view fileText, ui::Settings& settings,
                        std::vector<ConfigProblem>& problems) {
  ui::TextLines lines(fileText);
  std::string_view line;
  int lineNumber = 0;
  while (lines.Next(line)) {
    ++lineNumber;
    const std::string trimmed = ui::Trim(line);
    if (IsCommentLine(trimmed)) continue;
    std::string problem = ApplyLine(trimmed, settings);
    if (!problem.empty()) problems.push_back({lineNumber, std::move(problem)});
  }
}

std::string ValueProblem(const std::string& keyword, std::string_view value) {
  const Keyword* known = FindKeyword(keyword);
  if (known == nullptr) return {};
  ui::Settings scratch;
  return ApplyValue(*known, ui::Trim(value), scratch);  // as a line of the file is trimmed
}

std::string ProblemMessage(const ConfigProblem& problem, const std::string& fileName) {
  if (problem.line == 0) return problem.text;
  return problem.text + " on line " + std::to_string(problem.line) + " in " + fileName;
}

}  // namespace config
