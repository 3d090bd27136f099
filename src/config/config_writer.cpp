#include "config/config_writer.h"

#include "config/config_keywords.h"
#include "config/config_location.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace config {

namespace {

constexpr size_t kKeywordWidth = 13;

std::string ValueText(const ui::Settings& settings, const Keyword& keyword) {
  switch (keyword.kind) {
    case ValueKind::Flag:
      return settings.*keyword.flag ? "Y" : "N";
    case ValueKind::Choice:
    case ValueKind::Colour:
    case ValueKind::EnableTags:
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
  return keyword.kind != ValueKind::FunctionKey || !TextOf(settings, keyword).empty();
}

}  // namespace

std::string FormatConfiguration(const ui::Settings& settings) {
  std::string text;
  for (const Keyword& keyword : Keywords()) {
    if (!IsWritten(settings, keyword)) continue;
    text += keyword.name;
    text.append(kKeywordWidth - keyword.name.size(), ' ');
    text += "= ";
    text += ValueText(settings, keyword);
    text += "\r\n";
  }
  return text;
}

bool WriteConfiguration() {
  const std::string path = ConfigDirectory + ConfigFileName;
  const bool written = platform::SafeRewrite(path, FormatConfiguration(ui::TheSettings)) == 0;
  ui::ClearIoErrors();
  if (!written) ui::ShowMessage("Could not create " + platform::ShownFileName(path), ui::kErrorTitle);
  return written;
}

}  // namespace config
