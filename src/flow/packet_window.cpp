#include "flow/packet_window.h"

#include <algorithm>
#include <vector>

#include "config/configuration_window.h"
#include "flow/new_reply_packet.h"
#include "flow/opening_screen.h"
#include "flow/packet_commands.h"
#include "flow/packet_dialogs.h"
#include "flow/packet_listing.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "ui/fatal_error.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace flow {
namespace {

namespace key = platform::key;
using platform::KeyCode;

constexpr const char* kReadingNotice = "Please wait, reading files...";
// Below the rows of a directory without packets; the frame names the directory.
constexpr const char* kNoPacketsHint = "No packets here (Alt-C, Directories: QWK)";
constexpr const char* kNoDirectoryHint = "No such directory (Alt-C, Directories: QWK)";
constexpr int kListRow = 12;
constexpr int kListCol = 17;
constexpr int kListWidth = static_cast<int>(kPacketNameColumns + kPacketDetailColumns);
constexpr int kRowsBelowAndAbove = 14;
// The frame's two columns and a column beside it on each side.
constexpr int kScreenMargin = 4;

PacketOpener& InstalledOpener() {
  static PacketOpener opener;
  return opener;
}

bool IsPacketRow(const PacketListRow& row) { return row.kind == PacketRowKind::kPacket; }

// The listed directory as the frame of a list listWidth wide shows it, a long path
// shortened in its middle.
std::string DirectoryLabel(const std::string& directory, int listWidth) {
  return " " + ui::ShortenMiddle(platform::ShownFileName(directory), static_cast<size_t>(listWidth) - 4) + " ";
}

// The widest name column the screen leaves room for.
size_t NameColumnsMax() {
  return static_cast<size_t>(ui::ScreenColumns() - kScreenMargin) - kPacketDetailColumns;
}

// The list's left column: today's for today's width, a wider list spreading to both sides.
int ListColumn(int listWidth) { return std::max(kScreenMargin / 2, kListCol - (listWidth - kListWidth) / 2); }

class PacketWindowLoop {
 public:
  PacketWindowLoop() : listing_(QwkListing()) {}

  void Run() {
    // Settings saved while a packet is open are taken when the packet window is back.
    config::SetSettingsSavedHandler([this] {
      newSettings_ = true;
      if (waiting_) TakeNewSettings();
    });
    RefreshQwkDirectory();
    for (;;) {
      waiting_ = true;
      KeyCode code = ui::WaitKey(&list_.Panel(), ui::kShowMouse, kHelpPacketWindow);
      waiting_ = false;
      if (code == key::kF10) code = key::kEnter;
      if (code == key::kEsc) break;
      HandleKey(code);
      if (newSettings_) TakeNewSettings();
    }
    config::SetSettingsSavedHandler(nullptr);
    list_.Close();
  }

 private:
  void HandleKey(KeyCode code) {
    if (reading::IsChooseKey(code)) {
      Choose();
    } else if (code == key::AltLetter('D')) {
      OnPacketRow([this](int index) {
        if (DeletePacket(listing_, rows_[Slot(index)])) RemoveRow(index);
      });
    } else if (code == key::AltLetter('U')) {
      OnPacketRow([this](int index) {
        if (MarkPacketUnread(listing_, rows_[Slot(index)])) RebuildRow(index);
      });
    } else if (code == key::AltLetter('R')) {
      OnPacketRow([this](int index) { Rename(index); });
    } else if (code == key::AltLetter('O')) {
      int order = SettingSortOrder(ui::TheSettings.PACKETSORT);
      if (PacketSortMenu(order)) Resort(order);
    } else if (code == key::AltLetter('E')) {
      NewReplyPacket();
      Refresh(list_.Highlighted());
    } else if (code == key::AltLetter('N')) {
      Refresh(list_.Highlighted());
    } else if (list_.HandleKey(code, true) == reading::ListAction::kChosen) {
      Choose();
    }
  }

  static size_t Slot(int index) { return static_cast<size_t>(index); }

  // Runs action on the highlighted row when it is a packet row.
  template <typename Action>
  void OnPacketRow(Action action) {
    const int index = list_.Highlighted();
    if (index < static_cast<int>(rows_.size()) && IsPacketRow(rows_[Slot(index)])) action(index);
  }

  void Choose() {
    const int index = list_.Highlighted();
    if (index >= static_cast<int>(rows_.size())) return;
    if (IsPacketRow(rows_[Slot(index)])) {
      OpenHighlightedPacket(index);
    } else {
      EnterDirectory(index);
    }
  }

  // A directory that cannot be read would leave an empty list with no way back: the
  // error is shown and the old directory listed again.
  void EnterDirectory(int index) {
    const std::string previous = listing_.directory;
    listing_.directory = ExpandPath(previous + rows_[Slot(index)].name + "/");
    const int code = Refresh(0);
    if (code == 0) return;
    ui::ShowMessage(ui::IoErrorText(code) + "~Could not read~" + platform::ShownFileName(listing_.directory), ui::kErrorTitle);
    listing_.directory = previous;
    Refresh(index);
  }

  void OpenHighlightedPacket(int index) {
    const std::string name = rows_[Slot(index)].name;
    OpenPacket(listing_.directory + name, "");
    if (!RebuildRow(index)) return;
    if (ui::TheSettings.RENAME && !ui::QuickExitRequested) Rename(index);
    list_.HandleKey(key::kDown, true);
  }

  void Rename(int index) {
    std::string newName;
    if (!RenamePacket(listing_, rows_[Slot(index)], newName)) return;
    Refresh(index);
    HighlightName(newName);
  }

  // Builds the row again from the file as it is now; removes it when the file is gone.
  bool RebuildRow(int index) {
    PacketListRow& row = rows_[Slot(index)];
    platform::FileInfo info;
    if (platform::StatPath(listing_.directory + row.name, info) != 0 || !info.isRegular) {
      ui::ClearIoErrors();
      RemoveRow(index);
      return false;
    }
    row = PacketRow(listing_.directory, {row.name, info.size, info.stamp, false});
    items_.Replace(index, true, row.isNew, row.name[0], PacketRowText(row, nameColumns_));
    Redraw(index);
    return true;
  }

  void RemoveRow(int index) {
    rows_.erase(rows_.begin() + index);
    items_.Delete(index);
    Redraw(std::min(index, std::max(0, static_cast<int>(rows_.size()) - 1)));
  }

  void Resort(int order) {
    const int index = list_.Highlighted();
    const std::string name = index < static_cast<int>(rows_.size()) ? rows_[Slot(index)].name : "";
    SortPacketRows(rows_, order);
    FillItems();
    Redraw(0);
    HighlightName(name);
  }

  // The configuration window put new settings in force: the screen takes the new colours,
  // the list the new sort order, or the new QWK directory when that changed.
  void TakeNewSettings() {
    newSettings_ = false;
    OpeningScreenDrawn = false;
    DrawOpeningScreen();
    list_.SetColours(reading::SettingsListColours());
    if (ui::TheSettings.QWK != qwkSetting_) {
      qwkSetting_ = ui::TheSettings.QWK;
      listing_ = QwkListing();
      RefreshQwkDirectory();
    } else {
      Resort(SettingSortOrder(ui::TheSettings.PACKETSORT));
    }
  }

  void HighlightName(const std::string& name) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].name == name) {
        list_.SetHighlighted(static_cast<int>(i));
        list_.Draw();
        return;
      }
    }
  }

  // A QWK directory that is not there is told, not listed as one without packets.
  void RefreshQwkDirectory() {
    Refresh(0);
    if (!missing_) return;
    ui::ShowMessage("The QWK directory~" + ui::BoxFileName(listing_.directory) +
                        "~does not exist.~~Choose another with Alt-C, Directories: QWK.",
                    ui::kWarningTitle);
  }

  // Reads the listed directory again behind a notice window, then redraws.
  // Returns the DOS error of the directory search, 0 when it was read.
  int Refresh(int highlighted) {
    int code = 0;
    ui::PanelWindow notice;
    if (OpenDialogWindow(notice, 15, 24, 3, 31, "")) {
      notice.WriteText(1, 1, kReadingNotice, ui::TheSettings.colours.WINDOW);
      code = ReadDirectory(listing_, rows_);
      missing_ = code != 0 && !ui::IsDirectory(listing_.directory);
      notice.Close();
    }
    FillItems();
    Redraw(highlighted);
    return code;
  }

  void FillItems() {
    items_.Clear();
    nameColumns_ = PacketNameColumns(rows_, NameColumnsMax());
    for (const PacketListRow& row : rows_) {
      const bool packet = IsPacketRow(row);
      items_.Add(true, packet && row.isNew, packet ? row.name[0] : 0, PacketRowText(row, nameColumns_));
    }
    if (std::none_of(rows_.begin(), rows_.end(), IsPacketRow)) {
      items_.Add(false, false, 0, missing_ ? kNoDirectoryHint : kNoPacketsHint);
    }
  }

  // Opens the list the first time; afterwards re-fits its height to the rows and its width
  // to the names, and shows the listed directory in the frame.
  void Redraw(int highlighted) {
    // An opened packet leaves its own texts on the status line.
    ui::ShowStatusText(0, kVersionStatus);
    const ui::Placement at = ListPlace(nameColumns_);
    const int wanted = std::max(1, std::min(at.height, items_.Count()));
    if (list_.Panel().IsOpen() && (list_.Height() != wanted || list_.Panel().Width() != at.width)) list_.Close();
    if (!list_.Panel().IsOpen()) {
      if (!list_.Open(at.row, at.col, at.height, at.width, reading::SettingsListColours(), ui::kSingleFrame,
                      " Packets ", highlighted)) {
        ui::FatalError(ui::kNoWindowMemory);
        return;
      }
      // Wider or narrower, the names are measured again for the room there is.
      list_.FollowScreenSize([this] { return ListPlace(PacketNameColumns(rows_, NameColumnsMax())); },
                             [this] {
                               FillItems();
                               list_.Panel().SetFrameLabelText(0, DirectoryLabel(listing_.directory, list_.Panel().Width()),
                                                               ui::TheSettings.colours.HEADER);
                             });
    } else {
      list_.SetHighlighted(highlighted);
    }
    list_.Panel().RemoveFrameLabels();
    list_.Panel().AddFrameLabel(DirectoryLabel(listing_.directory, at.width), ui::TheSettings.colours.HEADER,
                                ui::FrameLabel::kBottomCentre);
    list_.Draw();
  }

  // The list's place for a name column that wide on the screen in use (its height the
  // most rows).
  static ui::Placement ListPlace(size_t nameColumns) {
    const int width = static_cast<int>(nameColumns + kPacketDetailColumns);
    return {kListRow, ListColumn(width), ui::ScreenRows() - kRowsBelowAndAbove, width};
  }

  ListedDirectory listing_;
  std::string qwkSetting_ = ui::TheSettings.QWK;
  bool waiting_ = false;      // inside the window's own key wait
  bool newSettings_ = false;  // saved settings not yet taken
  bool missing_ = false;      // the listed directory does not exist
  std::vector<PacketListRow> rows_;
  size_t nameColumns_ = kPacketNameColumns;
  reading::ItemList items_{kMaxPacketRows};
  reading::ListWindow list_{items_};
};

}  // namespace

void SetPacketOpener(PacketOpener opener) { InstalledOpener() = std::move(opener); }

void OpenPacket(const std::string& packetPath, const std::string& packerType) {
  if (InstalledOpener()) InstalledOpener()(packetPath, packerType);
}

void PacketWindow() {
  PacketWindowLoop loop;
  loop.Run();
}

}  // namespace flow
