/*
 * Gathers the lines a message keeps out of its shown text and shows them in a list window.
 * HiddenLineRows takes qwk::HiddenLines first, then, for a message but not a reply, its
 * HEADERS.DAT section under a title. Each line has its control bytes made visible and is wrapped
 * to the given width. ShowHiddenLines puts those rows in a list window and passes keys to it until
 * Esc, Enter or F10.
 */
#include "reading/hidden_lines.h"

#include <algorithm>

#include "qwk/headers_dat.h"
#include "qwk/message_text.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "ui/fatal_error.h"
#include "ui/long_lines.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/wait_key.h"

namespace reading {
namespace {

namespace key = platform::key;

constexpr int kHelpMessages = 21;

// Control bytes shown as a caret and their letter (0x01 as "^A").
std::string Shown(std::string_view line) {
  std::string shown;
  for (char ch : line) {
    if (static_cast<uint8_t>(ch) < ' ') {
      shown += '^';
      // Adding '@' maps 0x01 to 'A' and 0x09 to 'I', so a tab shows as "^I".
      shown += static_cast<char>(ch + '@');
    } else {
      shown += ch;
    }
  }
  return shown;
}

void AddWrapped(std::vector<std::string>& rows, std::string_view line, int width) {
  const std::vector<std::string> pieces = ui::WrapAtWords(Shown(line), static_cast<size_t>(width));
  // When wrapping gives no pieces, as it may for an empty line, a blank row keeps the line's
  // place.
  if (pieces.empty()) rows.emplace_back();
  rows.insert(rows.end(), pieces.begin(), pieces.end());
}

}  // namespace

std::vector<std::string> HiddenLineRows(const qwk::MessageEntry& message, bool isReply, int width) {
  std::vector<std::string> rows;
  for (const std::string& line : qwk::HiddenLines) AddWrapped(rows, line, width);
  if (isReply) return rows;
  // The section is looked up by the offset one block before the message's text.
  const std::optional<qwk::HeaderSection> section = qwk::FindHeaderSection(message.TextOffset - qwk::kBlockSize);
  if (!section) return rows;
  // A blank row separates the two parts only when text lines came first.
  if (!rows.empty()) rows.emplace_back();
  rows.emplace_back("HEADERS.DAT:");
  for (std::string_view line : section->Lines()) AddWrapped(rows, line, width);
  return rows;
}

void ShowHiddenLines(const qwk::MessageEntry& message, bool isReply) {
  // On an 80-column screen the rows are 76 wide; wider screens stop at 200.
  const int width = std::min(ui::ScreenColumns() - 4, 200);
  const std::vector<std::string> rows = HiddenLineRows(message, isReply, width);
  if (rows.empty()) {
    ui::ShowMessage("This message has no hidden lines.", "");
    return;
  }
  ItemList items(static_cast<int>(rows.size()));
  // Every row is selectable and has no hot key.
  for (const std::string& row : rows) items.Add(true, false, 0, row);
  ListWindow list(items);
  if (!list.Open(3, 1, ui::ScreenRows() - 6, width, SettingsListColours(), ui::kDoubleFrame, " Hidden lines ")) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  for (;;) {
    const platform::KeyCode code = ui::WaitKey(&list.Panel(), ui::kShowMouse, kHelpMessages);
    // Any other key moves through the list.
    if (code == key::kEsc || code == key::kEnter || code == key::kF10) break;
    list.HandleKey(code, true);
  }
  list.Close();
}

}  // namespace reading
