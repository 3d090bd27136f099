/*
 * Converts between a name's bytes and the CP437 cells shown for it. ShownCharacters gives one cell
 * per character and keeps the bytes behind each cell. Showing a name keeps only the cells. Reading
 * typed text back reuses the original bytes for unchanged cells and spells the changed middle
 * afresh.
 */
#include "platform/file_name_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal_session.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// One shown character and the bytes of the name it stands for.
struct ShownCharacter {
  char cell;
  std::string_view bytes;
};

char CellOf(const Utf8Step& step) {
  if (step.kind != Utf8Step::Kind::kCharacter) return kUnshownCharacter;
  const int byte = UnicodeToCp437(step.ch);
  return byte >= 0 ? static_cast<char>(byte) : kUnshownCharacter;
}

std::vector<ShownCharacter> ShownCharacters(std::string_view name, bool utf8) {
  std::vector<ShownCharacter> shown;
  shown.reserve(name.size());
  for (size_t at = 0; at < name.size();) {
    if (!utf8) {
      shown.push_back({name[at], name.substr(at, 1)});
      ++at;
      continue;
    }
    const Utf8Step step = DecodeUtf8(name.substr(at));
    // Bytes that are not a character, or a character with no CP437 byte, show as kUnshownCharacter
    // but keep their own bytes.
    shown.push_back({CellOf(step), name.substr(at, step.length)});
    at += step.length;
  }
  return shown;
}

// A typed CP437 character as the system spells it.
void AppendTyped(std::string& out, char cell, bool utf8) {
  const auto byte = static_cast<uint8_t>(cell);
  // ASCII is spelled the same both ways; only high CP437 bytes need converting to UTF-8.
  if (!utf8 || byte < 0x80) {
    out += cell;
  } else {
    AppendUtf8(out, Cp437ToUnicode(byte));
  }
}

}  // namespace

std::string ShownFileName(std::string_view name, bool utf8) {
  if (!utf8) return std::string(name);
  std::string text;
  for (const ShownCharacter& c : ShownCharacters(name, utf8)) text += c.cell;
  return text;
}

std::string ShownFileName(std::string_view name) { return ShownFileName(name, LocaleIsUtf8()); }

std::string TypedFileName(std::string_view shown, std::string_view original, bool utf8) {
  const std::vector<ShownCharacter> before = ShownCharacters(original, utf8);
  const size_t limit = std::min(shown.size(), before.size());
  size_t head = 0;
  while (head < limit && shown[head] == before[head].cell) ++head;
  size_t tail = 0;
  while (head + tail < limit && shown[shown.size() - 1 - tail] == before[before.size() - 1 - tail].cell) {
    ++tail;
  }
  std::string path;
  for (size_t i = 0; i < head; ++i) path += before[i].bytes;
  for (size_t i = head; i < shown.size() - tail; ++i) AppendTyped(path, shown[i], utf8);
  for (size_t i = before.size() - tail; i < before.size(); ++i) path += before[i].bytes;
  return path;
}

std::string TypedFileName(std::string_view shown, std::string_view original) {
  return TypedFileName(shown, original, LocaleIsUtf8());
}

std::string TypedFileName(std::string_view shown) { return TypedFileName(shown, ""); }

}  // namespace platform
