/*
 * Produces the text of the configuration file from the settings and rewrites the file on disk.
 * MergeConfiguration walks the old text line by line and replaces each known keyword's first line
 * with a freshly formatted one, keeping every other line where it is. It then appends the keywords
 * not yet seen, in Keywords() order; FormatConfiguration is the same merge with no old text.
 * Colours still equal to a monochrome fill are written as their colour-screen values, through the
 * MonochromeFilledColours that LoadConfiguration sets.
 */
#include "config/config_writer.h"

#include "config/config_keywords.h"
#include "config/config_location.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_lines.h"
#include "ui/text_utilities.h"

namespace config {

MonochromeFill MonochromeFilledColours;

namespace {

constexpr size_t kKeywordWidth = 13;

uint8_t StoredColour(const ui::Settings& settings, const Keyword& keyword) {
  const uint8_t value = ByteOf(settings, keyword);
  const uint8_t shown = MonochromeFilledColours.shown.At(keyword.index);
  // 0xFF in shown marks a colour that was not filled. With shown 0x07 and stored 0x1F, a value
  // still at 0x07 is written as 0x1F, while a changed value such as 0x70 is written as it is.
  return shown == 0xFF || value != shown ? value : MonochromeFilledColours.stored.At(keyword.index);
}

std::string ValueText(const ui::Settings& settings, const Keyword& keyword) {
  switch (keyword.kind) {
    case ValueKind::Flag:
      // Written as Y or N, which the parser reads back, since it takes a leading Y or y as true.
      return settings.*keyword.flag ? "Y" : "N";
    case ValueKind::Colour:
      return ui::HexStr(StoredColour(settings, keyword), 2);
    case ValueKind::Choice:
    case ValueKind::EnableTags:
      // EnableTags is written as two hex digits; the parser reads that back as hex, and takes a
      // leading Y as 2.
      return ui::HexStr(ByteOf(settings, keyword), 2);
    case ValueKind::SwapDrive:
      return std::string(1, settings.SWAPDRIVE);
    case ValueKind::Text:
    case ValueKind::Directory:
    case ValueKind::Packer:
    case ValueKind::ZipUnpacker:
    case ValueKind::FunctionKey:
      return QuotedValue(TextOf(settings, keyword));
    case ValueKind::Ignored:
      break;
  }
  return {};
}

bool IsWritten(const ui::Settings& settings, const Keyword& keyword) {
  if (keyword.kind == ValueKind::Ignored) return false;
  // Only function keys with empty text are left out; every other kind except Ignored is always
  // written.
  return keyword.kind != ValueKind::FunctionKey || !TextOf(settings, keyword).empty();
}

std::string KeywordLine(const ui::Settings& settings, const Keyword& keyword) {
  std::string line = keyword.name;
  // Pads the name to 13 columns, so a 4-letter keyword gets 9 spaces before "= ".
  line.append(kKeywordWidth - keyword.name.size(), ' ');
  return line + "= " + ValueText(settings, keyword) + "\r\n";
}

// The keyword a line of the file sets, or nullptr for a comment, blank or unknown line.
const Keyword* KeywordOfLine(std::string_view line) {
  const std::string trimmed = ui::Trim(line);
  if (IsCommentLine(trimmed)) return nullptr;
  // A keyword without its "=" is that keyword's line too, so it is mended, not kept.
  const size_t equals = trimmed.find('=');
  // With no "=", substr(0, npos) takes the whole line, so a bare keyword is still recognised as
  // that keyword's line.
  return FindKeyword(ui::UpperCase(ui::Trim(std::string_view(trimmed).substr(0, equals))));
}

}  // namespace

std::string FormatConfiguration(const ui::Settings& settings) { return MergeConfiguration("", settings); }

std::string MergeConfiguration(std::string_view oldText, const ui::Settings& settings) {
  std::vector<bool> written(Keywords().size(), false);
  std::string text;
  ui::TextLines lines(oldText);
  std::string_view line;
  while (lines.Next(line)) {
    const Keyword* keyword = KeywordOfLine(line);
    // Lines of Ignored keywords are also copied as they stand.
    if (keyword == nullptr || keyword->kind == ValueKind::Ignored) {
      text += std::string(line) + "\r\n";  // a comment, blank or unknown line stays where it is
      continue;
    }
    // The index comes from pointer arithmetic, so FindKeyword must return a pointer into the
    // Keywords() array.
    const size_t index = static_cast<size_t>(keyword - Keywords().data());
    if (!written[index] && IsWritten(settings, *keyword)) text += KeywordLine(settings, *keyword);
    // This is set even when IsWritten is false, so an empty function key's old line is dropped and
    // is not appended again below.
    written[index] = true;  // a repeated keyword is written once
  }
  // Keywords the old text never mentioned are appended in table order.
  for (size_t i = 0; i < Keywords().size(); ++i) {
    if (!written[i] && IsWritten(settings, Keywords()[i])) text += KeywordLine(settings, Keywords()[i]);
  }
  return text;
}

bool WriteConfiguration() {
  const std::string path = ConfigDirectory + ConfigFileName;
  // Comments and lines this version does not know are kept; a file that cannot be read
  // gives none.
  std::string oldText;
  // An unreadable file is treated like an empty one, so the result is the plain formatted text.
  if (platform::ReadWholeFile(path, oldText) != 0) oldText.clear();
  const bool written = platform::SafeRewrite(path, MergeConfiguration(oldText, ui::TheSettings)) == 0;
  // Clears whatever I/O error state the read and the rewrite left behind.
  ui::ClearIoErrors();
  if (!written) ui::ShowMessage("Could not create " + platform::ShownFileName(path), ui::kErrorTitle);
  return written;
}

}  // namespace config
