/*
 * Builds, once, the table of CONFIG.QX keywords and gives access to the setting each keyword
 * names. A keyword holds a member pointer to a bool, byte or string, or an index for colours and
 * function keys, and ByteOf and TextOf choose the right one by kind. The file also holds rules
 * shared by reading and writing: which lines are comments, and quoting of values that begin or end
 * with a blank.
 */
#include "config/config_keywords.h"

namespace config {

namespace {

using S = ui::Settings;

Keyword FlagKey(const char* name, bool S::*field) {
  return {.name = name, .kind = ValueKind::Flag, .flag = field};
}
Keyword ChoiceKey(const char* name, uint8_t S::*field) {
  return {.name = name, .kind = ValueKind::Choice, .byte = field};
}
Keyword TextKey(const char* name, std::string S::*field, size_t maxLength,
                ValueKind kind = ValueKind::Text) {
  return {.name = name, .kind = kind, .text = field, .maxLength = maxLength};
}
Keyword PackerKey(const char* name, std::string S::*field) {
  return TextKey(name, field, 50, ValueKind::Packer);
}

std::vector<Keyword> BuildKeywords() {
  // The order here is the written order: these keywords, then the colours, then the tail list, the
  // function keys and PERSONAL.
  std::vector<Keyword> keys = {
      TextKey("EDITOR", &S::EDITOR, kLongestEditorCommand),
      TextKey("WORK", &S::WORK, kLongestPath),
      TextKey("QWK", &S::QWK, kLongestPath, ValueKind::Directory),
      TextKey("REP", &S::REP, kLongestPath, ValueKind::Directory),
      FlagKey("SWAP", &S::SWAP),
      FlagKey("SWAPXMSEMS", &S::SWAPXMSEMS),
      FlagKey("CLEARSHELL", &S::CLEARSHELL),
      FlagKey("RENAME", &S::RENAME),
      FlagKey("MOUSE", &S::MOUSE),
      FlagKey("LEFTYMOUSE", &S::LEFTYMOUSE),
      FlagKey("SCROLLBARS", &S::SCROLLBARS),
      FlagKey("STUPID", &S::STUPID),
      FlagKey("SNOW", &S::SNOW),
      {.name = "ENABLETAGS", .kind = ValueKind::EnableTags, .byte = &S::ENABLETAGS},
      FlagKey("FIDOTAGS", &S::FIDOTAGS),
      FlagKey("MESSAGEBOX", &S::MESSAGEBOX),
      FlagKey("PERSONALBEEP", &S::PERSONALBEEP),
      FlagKey("REPLYHEADER", &S::REPLYHEADER),
      FlagKey("HDRTOFROM", &S::HDRTOFROM),
      FlagKey("READAGAIN", &S::READAGAIN),
      FlagKey("BOOKMARKS", &S::BOOKMARKS),
      FlagKey("SHOWEMPTY", &S::SHOWEMPTY),
      ChoiceKey("REPEDIT", &S::REPEDIT),
      ChoiceKey("QSTYLE", &S::QSTYLE),
      ChoiceKey("PACKETSORT", &S::PACKETSORT),
      ChoiceKey("CONFWSORT", &S::CONFWSORT),
      ChoiceKey("CONFSORT", &S::CONFSORT),
  };
  for (int i = 0; i < ui::ColourSet::kCount; ++i) {
    // Colour keywords carry only an index into ColourSet and no member pointer, so ByteOf must
    // take its Colour branch for them.
    keys.push_back({.name = ui::kColourKeywords[i], .kind = ValueKind::Colour, .index = i});
  }
  const std::vector<Keyword> tail = {
      TextKey("QSTRING", &S::QSTRING, 3),
      TextKey("UNZIP", &S::UNZIP, 50, ValueKind::ZipUnpacker),
      PackerKey("ZIP", &S::ZIP),
      PackerKey("UNARC", &S::UNARC),
      PackerKey("ARC", &S::ARC),
      PackerKey("UNLZH", &S::UNLZH),
      PackerKey("LZH", &S::LZH),
      PackerKey("UNARJ", &S::UNARJ),
      PackerKey("ARJ", &S::ARJ),
      {.name = "SWAPDRIVE", .kind = ValueKind::SwapDrive},
      TextKey("QUOTEDFILE", &S::QUOTEDFILE, 40),
      TextKey("REPLYFILE", &S::REPLYFILE, 40),
      TextKey("PREPRINT", &S::PREPRINT, 40),
      TextKey("POSTPRINT", &S::POSTPRINT, 40),
      TextKey("PRINTCOMMAND", &S::PRINTCOMMAND, 60),
  };
  keys.insert(keys.end(), tail.begin(), tail.end());
  for (int n = 3; n <= 9; ++n) {
    // F3 to F9 keep index 3-9, which TextOf turns into slots 0-6 of settings.F.
    keys.push_back({.name = "F" + std::to_string(n), .kind = ValueKind::FunctionKey,
                    .maxLength = 60, .index = n});
  }
  keys.push_back({.name = "PERSONAL", .kind = ValueKind::Ignored});
  return keys;
}

}  // namespace

const std::vector<Keyword>& Keywords() {
  static const std::vector<Keyword> keywords = BuildKeywords();
  return keywords;
}

// A linear, case-sensitive search that returns the first match, so callers must pass the name in
// upper case.
const Keyword* FindKeyword(const std::string& upperName) {
  for (const Keyword& keyword : Keywords()) {
    if (keyword.name == upperName) return &keyword;
  }
  return nullptr;
}

uint8_t& ByteOf(ui::Settings& settings, const Keyword& keyword) {
  if (keyword.kind == ValueKind::Colour) return settings.colours.At(keyword.index);
  // Choice and EnableTags use the byte member pointer. Other kinds leave it null.
  return settings.*keyword.byte;
}

uint8_t ByteOf(const ui::Settings& settings, const Keyword& keyword) {
  // The const overload reuses the mutable one through const_cast and only reads the result.
  return ByteOf(const_cast<ui::Settings&>(settings), keyword);
}

std::string& TextOf(ui::Settings& settings, const Keyword& keyword) {
  // For example, F5 has index 5 and maps to settings.F[2].
  if (keyword.kind == ValueKind::FunctionKey) return settings.F[keyword.index - 3];
  return settings.*keyword.text;
}

const std::string& TextOf(const ui::Settings& settings, const Keyword& keyword) {
  return TextOf(const_cast<ui::Settings&>(settings), keyword);
}

namespace {
bool HasOuterBlank(std::string_view value) {
  // An empty value has no blank to protect, so it is never quoted.
  return !value.empty() && (value.front() == ' ' || value.back() == ' ');
}
}  // namespace

bool IsCommentLine(std::string_view trimmedLine) {
  return trimmedLine.empty() || trimmedLine.front() == ';' || trimmedLine.front() == '#';
}

std::string QuotedValue(const std::string& value) {
  // For example, a QSTRING of "> " is written inside double quotes, while ">" is written bare.
  return HasOuterBlank(value) ? '"' + value + '"' : value;
}

std::string_view UnquotedValue(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  const std::string_view inner = value.substr(1, value.size() - 2);
  // The quotes are removed only when the inner text has an outer blank. A quoted value without
  // one, or just two quote characters, is read as it stands, quotes included.
  return HasOuterBlank(inner) ? inner : value;
}

}  // namespace config
