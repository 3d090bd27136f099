// The keywords of CONFIG.QX: for each, the field of ui::Settings it fills and how its
// value is read and written. The table is in the order the file is written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings.h"

namespace config {

enum class ValueKind : uint8_t {
  Flag,         // Y or N
  Choice,       // two hexadecimal digits, 1-based choice number
  Colour,       // two hexadecimal digits, attribute byte of ColourSet
  Text,         // taken as typed, cut to the field length
  Directory,    // Text that always ends in "/" unless empty
  Packer,       // Text that must contain "!"
  ZipUnpacker,  // Packer that may be empty: the built-in unpacker
  EnableTags,   // "Y..." means 2, else two hexadecimal digits
  SwapDrive,    // one character, ' ' for none
  FunctionKey,  // Text of F3..F9, written only when not empty
  Ignored,      // accepted and ignored (PERSONAL)
};

// Path settings (WORK, QWK, REP) are kept whole, up to the longest path the system takes.
inline constexpr size_t kLongestPath = 4095;
// The editor's command line is a whole command with its options, not a program name.
inline constexpr size_t kLongestEditorCommand = 255;

struct Keyword {
  std::string name;
  ValueKind kind;
  bool ui::Settings::*flag = nullptr;
  uint8_t ui::Settings::*byte = nullptr;
  std::string ui::Settings::*text = nullptr;
  size_t maxLength = 0;
  int index = 0;  // colour position in ColourSet, or function key 3..9
};

// Every keyword the file may hold, in written order (PERSONAL last, never written).
const std::vector<Keyword>& Keywords();

// The keyword of that (upper-case) name, or nullptr.
const Keyword* FindKeyword(const std::string& upperName);

// The byte a Colour, Choice or EnableTags keyword stands for in the settings.
uint8_t& ByteOf(ui::Settings& settings, const Keyword& keyword);
uint8_t ByteOf(const ui::Settings& settings, const Keyword& keyword);
// The string a Text-like or FunctionKey keyword stands for in the settings.
std::string& TextOf(ui::Settings& settings, const Keyword& keyword);
const std::string& TextOf(const ui::Settings& settings, const Keyword& keyword);

// A trimmed line of the file that is a comment: it begins with ";" or "#", or is empty.
bool IsCommentLine(std::string_view trimmedLine);

// A text value with a blank at either end is written between double quotes, which the
// file would otherwise trim; a quoted value without such a blank is read as it stands.
std::string QuotedValue(const std::string& value);
std::string_view UnquotedValue(std::string_view value);

}  // namespace config
