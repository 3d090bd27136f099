#include "flow/packet_commands.h"

#include "flow/packet_dialogs.h"
#include "flow/packet_path.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/choice_menu.h"
#include "ui/entry_field.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace flow {
namespace {

// The field shows 13 columns; a longer name scrolls, so it is never cut.
constexpr int kRenameFieldWidth = 13;
constexpr int kRenameNameMax = 255;
constexpr const char* kDefaultExtension = ".QWK";

// Removes a file whose absence is fine (a packet read for the first time has no
// bookmarks).
void RemoveIfPresent(const std::string& path) {
  platform::RemoveFile(path);
  ui::ClearIoErrors();
}

// "OTHER" and "OTHER." become "OTHER.QWK"; a name with an extension stays as typed.
std::string WithPacketExtension(const std::string& name) {
  PacketPath parts = SplitPacketPath(name);
  if (parts.extension.size() <= 1) parts.extension = kDefaultExtension;
  return parts.Full();
}

// A new name stays in the listed directory and in sight: no directory part, not hidden.
bool IsAcceptableNewName(const std::string& name) { return name.find('/') == std::string::npos && name[0] != '.'; }

// A name the packet list will not show is renamed only when the user wants it so.
bool ConfirmUnlistedName(const ListedDirectory& listing, const std::string& name) {
  return IsListedPacketName(listing, name) ||
         ui::AskYesNo(platform::ShownFileName(name) + " will not be shown in the packet list.~Rename it anyway?", ui::kWarningTitle);
}

}  // namespace

bool DeletePacket(const ListedDirectory& listing, const PacketListRow& row) {
  if (!ui::AskYesNo("Do you want to delete this packet?", "")) return false;
  const int code = platform::RemoveFile(listing.directory + row.name);
  ui::ClearIoErrors();
  if (code != 0) {
    // The row stays: the packet is still there.
    ui::ShowMessage(ui::IoErrorText(code) + "~Could not delete~" + platform::ShownFileName(row.name), ui::kErrorTitle);
    return false;
  }
  RemoveIfPresent(BookmarkPath(listing.directory, row.name));
  return true;
}

bool MarkPacketUnread(const ListedDirectory& listing, const PacketListRow& row) {
  if (!ui::AskYesNo("Do you want to mark this packet as unread?", "")) return false;
  RemoveIfPresent(BookmarkPath(listing.directory, row.name));
  return true;
}

bool RenamePacket(const ListedDirectory& listing, const PacketListRow& row, std::string& newName) {
  ui::PanelWindow window;
  if (!OpenDialogWindow(window, 8, 27, 3, 25, " Rename Packet ")) return false;
  // The old name is offered; the first typed character replaces it.
  std::string shown = platform::ShownFileName(row.name);
  const bool entered =
      AskForText(window, 1, "New name:", 11, kRenameNameMax, ui::kReplace, kHelpRename, shown,
                 [](const std::string& text) { return !text.empty(); }, kRenameFieldWidth);
  window.Close();
  if (!entered) return false;
  const std::string typed = platform::TypedFileName(shown, row.name);
  if (!IsAcceptableNewName(typed)) {
    ui::ShowMessage(kBadPacketName, ui::kErrorTitle);
    return false;
  }
  newName = WithPacketExtension(typed);
  if (newName == row.name || !ConfirmUnlistedName(listing, newName)) return false;
  const int code = platform::RenameFile(listing.directory + row.name, listing.directory + newName);
  ui::ClearIoErrors();
  if (code != 0) {
    ui::ShowMessage(ui::IoErrorText(code) + "~error renaming file~~Possibly duplicate file name",
                    ui::kErrorTitle);
    return false;
  }
  if (BaseName(newName) != BaseName(row.name)) {
    platform::RenameFile(BookmarkPath(listing.directory, row.name),
                         BookmarkPath(listing.directory, newName));
    ui::ClearIoErrors();
  }
  return true;
}

bool PacketSortMenu(int& order) {
  int index = order == kSortByDate ? 1 : 0;
  if (!ui::ChoiceMenu(15, 30, " Packet sort ", "Name~Date", kHelpPacketSort, index)) return false;
  order = index == 1 ? kSortByDate : kSortByName;
  return true;
}

}  // namespace flow
