/*
 * Lets the user enter messages for a board without reading a packet: it lists the board profiles
 * (*.CNF) in the QWK directory plus a "<new rep>" row, and opens the chosen profile through
 * OpenPacket with ZIP as the packer. For "<new rep>", an ID that already has a profile opens that
 * profile. Otherwise the user's name and a packer are asked, WriteNewBoardProfile writes a
 * temporary profile, OpenPacket opens it, and the profile is deleted afterwards.
 * WriteNewBoardProfile builds the profile in the shared globals ThePacketInfo and the conference
 * table, and resets both after encoding, whether or not the write succeeded.
 */
#include "flow/new_reply_packet.h"

#include <algorithm>
#include <vector>

#include "flow/packet_dialogs.h"
#include "flow/packet_rows.h"
#include "flow/packet_window.h"
#include "flow/read_packet.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "qwk/board_profile.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/packet_info.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "ui/choice_menu.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"

namespace flow {
namespace {

namespace key = platform::key;

constexpr const char* kNewBoardRow = "<new rep>";
constexpr const char* kDefaultPacker = "ZIP";
constexpr const char* kPackers = "ZIP~ARC~LZH~ARJ";

// The ID is appended directly to QwkDirectory's result, so a board "ABC" gives that directory
// followed by "ABC.CNF".
std::string ProfilePath(const std::string& boardId) { return ui::QwkDirectory() + boardId + ".CNF"; }

// Base names of the board profiles in the QWK directory, in ascending order.
std::vector<std::string> ProfileNames() {
  // The listing's I/O errors are cleared, so a failed listing only yields fewer names, possibly
  // none, which NewReplyPacket then reports as no profiles.
  std::vector<platform::DirEntry> entries;
  platform::ListDirectory(ui::QwkDirectory() + "*.CNF", platform::kListFiles, entries);
  ui::ClearIoErrors();
  std::vector<std::string> names;
  for (const platform::DirEntry& entry : entries) names.push_back(BaseName(entry.name));
  // NewReplyPacket's row indexes follow this order, so the sort must stay the same as the order in
  // which the rows are added.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return ui::CompareText(a, b) < 0; });
  return names;
}

// The ID, then (for a board without a profile) the user's name and the packer.
void EnterForNewBoard() {
  ui::PanelWindow window;
  // When the window cannot open, OpenDialogWindow has already raised the fatal error, so this only
  // leaves.
  if (!OpenDialogWindow(window, 11, 10, 3, 60, " Packet ID ")) return;
  std::string boardId;
  // The check rejects text with no usable ID, so Enter keeps the user in the field until
  // SafeBoardId gives a non-empty ID or Esc is pressed.
  if (!AskForText(window, 1, "Enter new replies for which BBS?", 34, qwk::kBoardIdMax, ui::kUpperCase,
                  kHelpBoardId, boardId,
                  [](const std::string& text) { return !qwk::SafeBoardId(text).empty(); })) {
    return;
  }
  // The file name is built from the sanitized ID rather than the typed text, so it matches the
  // base names that ProfileNames lists.
  boardId = qwk::SafeBoardId(boardId);
  const std::string profile = ProfilePath(boardId);
  // An existing profile is opened as it is, with ZIP, and is kept, unlike the temporary one
  // written below.
  if (platform::PathExists(profile)) {
    window.Close();
    OpenPacket(profile, kDefaultPacker);
    return;
  }
  const ui::ColourSet& colours = ui::TheSettings.colours;
  // The same window is reused for the second question: it gets a new title and is cleared of the
  // first prompt.
  window.SetFrame(ui::kSingleFrame, colours.BORDER, " Your name ", colours.HEADER);
  window.Clear(' ', colours.WINDOW);
  std::string userName;
  if (!AskForText(window, 1, "Enter your first and last name: ", 33, qwk::kUserNameMax, ui::kUpperCase,
                  kHelpUserName, userName, [](const std::string& text) { return !text.empty(); })) {
    return;
  }
  int packer = 0;
  // Index 0 ("ZIP") is preselected. Esc leaves before anything is written.
  if (!ui::ChoiceMenu(16, 35, " Packer ", kPackers, kHelpPacker, packer)) return;
  window.Close();
  if (!WriteNewBoardProfile(profile, boardId, userName)) return;
  // The index picks a name from the tilde list: for example, choice 2 gives "LZH".
  OpenPacket(profile, ui::SplitTilde(kPackers)[static_cast<size_t>(packer)]);
  // The profile exists only for this one OpenPacket run. A failed removal is not reported, because
  // its error is cleared.
  platform::RemoveFile(profile);
  ui::ClearIoErrors();
}

}  // namespace

bool WriteNewBoardProfile(const std::string& path, const std::string& boardId,
                          const std::string& userName) {
  // Starts from a default PacketInfo, so nothing from a packet read earlier ends up in the
  // profile.
  qwk::ThePacketInfo = qwk::PacketInfo();
  qwk::ThePacketInfo.BoardId = boardId;
  qwk::ThePacketInfo.UserName = ui::UpperCase(userName);
  qwk::ThePacketInfo.PacketDate = 0;
  qwk::ThePacketInfo.PacketTime = 0;
  // The table has to be started before the AddConference calls and released only after
  // EncodeBoardProfile has read it.
  qwk::StartConferenceTable(1);
  qwk::AddConference(0, "Main Board");
  qwk::AddConference(static_cast<int16_t>(kNewBoardConference), "");
  // SafeRewrite returns 0 on success; any other code is turned into a message below.
  const int code = platform::SafeRewrite(path, qwk::EncodeBoardProfile());
  ui::ClearIoErrors();
  // The conference table and ThePacketInfo are both reset before the result is checked, so a
  // failed write leaves the same clean state as a successful one.
  qwk::ReleaseConferenceTable();
  qwk::ThePacketInfo = qwk::PacketInfo();
  if (code == 0) return true;
  ui::ShowMessage(ui::IoErrorText(code) + "~Could not create~" + boardId, "");
  return false;
}

void NewReplyPacket() {
  const std::vector<std::string> names = ProfileNames();
  if (names.empty()) {
    ui::ShowMessage("Sorry, no *.CNF files are available,~so you can't enter a message without a packet.",
                    "");
    return;
  }
  // The capacity is one more than the number of profiles, for the "<new rep>" row.
  reading::ItemList items(static_cast<int>(names.size()) + 1);
  for (const std::string& name : names) {
    const std::string shown = platform::ShownFileName(name);
    // The hot key of each profile row is the first character of its shown name. The "<new rep>"
    // row gets 0, so it has no hot key.
    items.Add(true, false, shown[0], shown);
  }
  items.Add(true, false, 0, kNewBoardRow);
  reading::ListWindow list(items);
  // The list's height follows the screen's height (ScreenRows() - 12). If the list cannot open,
  // the program ends through FatalError.
  if (!list.Open(9, 35, ui::ScreenRows() - 12, 11, reading::SettingsListColours(), ui::kSingleFrame,
                 " Enter Msg ")) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  for (;;) {
    platform::KeyCode code = ui::WaitKey(&list.Panel(), ui::kShowMouse, kHelpChooseBoard);
    // F10 chooses, just like Enter. Esc is the only key that leaves the loop.
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) break;
    // A key that neither chooses a row nor makes HandleKey report kChosen (moving, for example)
    // just waits for the next key.
    if (!reading::IsChooseKey(code) && list.HandleKey(code, true) != reading::ListAction::kChosen) {
      continue;
    }
    const int chosen = list.Highlighted();
    // Rows 0 to n-1 are the profiles in names order, and row n is "<new rep>". With names {"A",
    // "B"}, highlighted row 2 starts a new board.
    if (chosen < static_cast<int>(names.size())) {
      OpenPacket(ProfilePath(names[static_cast<size_t>(chosen)]), kDefaultPacker);
    } else {
      EnterForNewBoard();
    }
    // The list is redrawn after each choice, because the packet cycle or the dialogs drew over it.
    list.Draw();
  }
  list.Close();
}

}  // namespace flow
