/*
 * Shows the read menu of an open packet: a framed window with the packet's name, board, door,
 * user, date and time, and beside them a frameless list of five items. FillItems offers Bulletins,
 * News and Files only when their files exist, while Mail and Exit are always offered; unavailable
 * items appear in parentheses and without a hot key. RunReadMenu waits for keys until Esc or Exit.
 * It runs the highlighted item through CarryOut and then moves the highlight one row down. Mail
 * runs whatever SetMailRunner installed.
 */
#include "reading/read_menu.h"

#include <vector>

#include "platform/dates.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "qwk/door_info.h"
#include "qwk/packet_info.h"
#include "reading/bulletin_list.h"
#include "reading/file_viewer.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

// Help topics count up from this number by item index, so the help for Mail (index 2) is topic 14.
constexpr int kHelpFirstItem = 12;
inline constexpr const char* kNewFilesName = "NEWFILES.DAT";

enum MenuItem : int { kBulletins, kNews, kMail, kFiles, kExit };

struct MenuItemText {
  const char* available;
  const char* bracketed;
  char hotKey;
};

constexpr MenuItemText kItemTexts[] = {
    {"  Bulletins  ", " (Bulletins) ", 'B'},
    {"  News       ", " (News)      ", 'N'},
    {"  Mail       ", "  Mail       ", 'M'},
    {"  Files      ", " (Files)     ", 'F'},
    {"  Exit       ", "  Exit       ", 'E'},
};

// Empty until SetMailRunner is called; while it is empty, CarryOut does nothing for Mail.
std::function<void()> mailRunner;

bool HasBulletins() {
  std::vector<platform::DirEntry> files;
  // Bulletins is offered when at least one file matches kBulletinPattern.
  platform::ListDirectory(kBulletinPattern, platform::kListFiles, files);
  return !files.empty();
}

// A packet file of the work directory: a name from the packet that reaches elsewhere
// ("../x", "/etc/x") counts as missing.
bool IsPacketFile(const std::string& name) {
  platform::FileInfo info;
  // StatPath must succeed (return 0) and the entry must be a regular file, so a directory of that
  // name also counts as missing.
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
         platform::StatPath(name, info) == 0 && info.isRegular;
}

void FillItems(ItemList& items) {
  // The entries follow the MenuItem order, which indexes both this array and kItemTexts.
  const bool available[] = {HasBulletins(), IsPacketFile(qwk::ThePacketInfo.NewsFile), true,
                            IsPacketFile(kNewFilesName), true};
  for (int item = kBulletins; item <= kExit; ++item) {
    const MenuItemText& text = kItemTexts[item];
    if (available[item]) {
      items.Add(true, true, text.hotKey, text.available);
    } else {
      // Unavailable items get both flags false and no hot key.
      items.Add(false, false, 0, text.bracketed);
    }
  }
}

void WriteInformation(ui::Window& window, const std::string& packetFileName) {
  const ui::Attr attr = ui::TheSettings.colours.WINDOW;
  const qwk::PacketInfo& packet = qwk::ThePacketInfo;
  const qwk::DoorInfo& door = qwk::TheDoorInfo;
  window.WriteText(0, 6, "Packet: " + platform::ShownFileName(packetFileName), attr);
  window.WriteText(1, 4, "Board ID: " + packet.BoardId, attr);
  window.WriteText(2, 8, "Door: " + door.DoorName + " " + door.DoorVersion, attr);
  window.WriteText(3, 3, "Your Name: " + packet.UserName, attr);
  window.WriteText(4, 1, "Packet Date: " + ReadMenuDate(packet.PacketDate), attr);
  window.WriteText(5, 1, "Packet Time: " + ReadMenuTime(packet.PacketTime), attr);
}

// The menu list has no frame to carry a scroll bar, and its five items always fit.
bool OpenMenuList(ListWindow& list) {
  const ui::Attr bars = ui::ScrollBarAttr;
  // The global scroll bar colour is zeroed only for this Open and is restored at once, so later
  // lists keep their bars.
  ui::ScrollBarAttr = 0;
  const bool open = list.Open(12, 13, 5, 13, SettingsListColours(), ui::kNoFrame, "");
  ui::ScrollBarAttr = bars;
  return open;
}

// Moves the highlight for list keys; true when the key carries out the highlighted item.
bool ChoosesItem(ListWindow& list, platform::KeyCode code) {
  if (IsChooseKey(code)) return true;
  // Page keys are dropped here and never reach the list.
  if (code == key::kPgUp || code == key::kPgDn) return false;
  const ListAction action = list.HandleKey(code, false);
  return action == ListAction::kChosen || action == ListAction::kHotKey;
}

void CarryOut(int item) {
  switch (item) {
    case kBulletins: RunBulletinList(); break;
    case kNews: FileViewer(qwk::ThePacketInfo.NewsFile, true); break;
    case kMail:
      if (mailRunner) mailRunner();
      break;
    case kFiles: FileViewer(kNewFilesName, true); break;
    default: break;
  }
}

}  // namespace

void SetMailRunner(std::function<void()> runner) { mailRunner = std::move(runner); }

std::string ReadMenuDate(int32_t dayNumber) {
  return platform::FormatDate(dayNumber, "www nnn dd, yyyy");
}

std::string ReadMenuTime(int32_t seconds) { return platform::FormatTime(seconds, "HH:mm te"); }

void RunReadMenu(const std::string& packetFileName) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  ui::PanelWindow window;
  ItemList items(kExit + 1);
  FillItems(items);
  ListWindow list(items);
  if (!window.Open(5, 5, 13, 31, colours.WINDOW, ui::kDoubleFrame, colours.BORDER, " Read Menu ",
                   colours.HEADER, ui::ExplodeDelay, 0, 0) ||
      !OpenMenuList(list)) {
    // If either window fails to open, the menu ends through FatalError.
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  WriteInformation(window, packetFileName);
  for (;;) {
    platform::KeyCode code =
        ui::WaitKey(&list.Panel(), ui::kShowMouse, kHelpFirstItem + list.Highlighted());
    // F10 acts as Enter and carries out the highlighted item.
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) break;
    if (!ChoosesItem(list, code)) continue;
    const int item = list.Highlighted();
    // Exit ends the menu the same way as Esc, without calling CarryOut.
    if (item == kExit) break;
    CarryOut(item);
    // After an item runs, the highlight moves on as the Down key would move it, e.g. from
    // Bulletins to News.
    list.HandleKey(key::kDown, false);
  }
  list.Close();
  window.Close();
}

}  // namespace reading
