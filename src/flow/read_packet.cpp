#include "flow/read_packet.h"

#include <ctime>

#include "flow/archive_type.h"
#include "flow/board_lock.h"
#include "flow/board_screen.h"
#include "flow/packers.h"
#include "flow/packet_path.h"
#include "flow/packet_position.h"
#include "flow/work_directory.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "qwk/board_profile.h"
#include "qwk/bookmarks.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/door_info.h"
#include "qwk/kept_copies.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/message_sort.h"
#include "qwk/packet_extensions.h"
#include "qwk/packet_info.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "qwk/reply_target.h"
#include "replies/editor_recovery.h"
#include "ui/ansi.h"
#include "ui/fatal_error.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"

namespace flow {

PacketRunners ThePacketRunners;

namespace {

constexpr ui::Attr kBoardAttr = 0x07;
constexpr int kSortByNumber = 1;
constexpr const char* kDefaultArchiveType = "ZIP";

// One packet between opening and closing.
struct OpenPacket {
  PacketPath path;
  bool resuming = false;
  bool profileMode = false;
  std::string archiveType;
  ui::AnsiScreenWindow board;  // the welcome and goodbye screens are shown in it
  platform::FileLock boardLock;  // held from before the old replies are read until the end

  std::string BoardFile(const char* extension) const { return path.directory + path.name + extension; }
};

bool IsProfile(const PacketPath& path) { return ui::UpperCase(path.extension) == ".CNF"; }

// The board window covers the screen above the status line, which stays in view for
// the prompts of the pager and the read menu.
bool OpenBoardWindow(ui::AnsiScreenWindow& board) {
  if (!board.Open(ui::ScreenRows() - 1, kBoardAttr)) {
    ui::FatalError(ui::kNoWindowMemory);
    return false;
  }
  board.Hide();
  return true;
}

void ReleasePacket() {
  qwk::ReleaseReplies();
  qwk::ReleaseConferenceTable();
  qwk::ClosePacketExtensions();
  qwk::PacketDirectory.clear();
  qwk::TheRememberedReplyTarget = {};
}

bool UnpackIntoWorkDirectory(OpenPacket& packet) {
  packet.archiveType = ArchiveType(packet.path.Full());
  if (!CleanWorkDirectory()) return false;
  return Unpack(packet.path.Full(), packet.archiveType);
}

bool ReadControl(const OpenPacket& packet) {
  std::string boardDirectory;
  if (packet.profileMode) {
    boardDirectory = packet.path.directory + packet.path.name;
  } else if (!packet.resuming) {
    boardDirectory = packet.path.directory;
  }
  if (qwk::ReadControlFile(packet.profileMode, true, boardDirectory)) return true;
  const std::string shown = platform::ShownFileName(packet.path.Full());
  if (packet.profileMode) {
    ui::ShowMessage(shown + "~does not exist! You cannot write~messages for " + platform::ShownFileName(packet.path.name) +
                        " without a QWK packet.",
                    ui::kErrorTitle);
  } else {
    ui::ShowMessage(shown + "~does not have a CONTROL.DAT file.~It is probably not a valid QWK file.",
                    ui::kErrorTitle);
  }
  return false;
}

// The archive type of a packet that was not unpacked now: the packet beside it when
// there is one.
void SettleArchiveType(OpenPacket& packet, const std::string& newPackerType) {
  if (packet.resuming) {
    packet.path.directory = ui::QwkDirectory();
    packet.path.name = qwk::BoardFileBase();
    packet.path.extension = ".QWK";
  }
  std::string packetFile = packet.path.directory + packet.path.name + ".QWK";
  if (ui::FileExists(packetFile)) {
    packet.archiveType = ArchiveType(packetFile);
  } else {
    packet.archiveType = packet.resuming ? kDefaultArchiveType : newPackerType;
  }
}

bool MakeDirectoryIfMissing(const std::string& directory) {
  if (ui::IsDirectory(directory)) return true;
  platform::MakeDirectory(directory);
  return !ui::CheckIo();
}

// RepDirectory from REP, or the packet's own directory (PacketDirectory); made when
// missing. A REP directory that cannot be made is reported and the replies go beside the
// packet this time; false when not even that directory is there.
bool PrepareRepDirectory() {
  RefuseRepInWorkDirectory();  // the setting may have changed since the start
  const std::string& beside = qwk::PacketDirectory;
  const std::string rep = ui::RepSettingDirectory();
  qwk::RepDirectory = rep.empty() ? beside : rep;
  if (MakeDirectoryIfMissing(qwk::RepDirectory)) return true;
  const std::string text =
      ui::LastIoErrorText() + ": Could not create~" + ui::BoxFileName(qwk::RepDirectory) + "~directory";
  if (!rep.empty() && MakeDirectoryIfMissing(beside)) {
    qwk::RepDirectory = beside;
    ui::ShowMessage(text + "~~The replies to this packet are written beside it.", ui::kWarningTitle);
    return true;
  }
  ui::ShowMessage(text, ui::kErrorTitle);
  return false;
}

void ShowBoardStatus() {
  const qwk::PacketInfo& info = qwk::ThePacketInfo;
  ui::ShowStatusText(0, " " + info.BoardId + " \xB3 " + info.BoardName);
}

void SortConferences(int order) {
  if (ThePacketRunners.SortConferences) ThePacketRunners.SortConferences(order);
}

void Run(const std::function<void()>& runner) {
  if (runner) runner();
}

void RunPacket(const OpenPacket& packet) {
  int last = qwk::LastConference;
  if (last >= 0 && qwk::ConferenceTable[last]->Number == kNewBoardConference) {
    while (ThePacketRunners.EnterNewMessage && !ui::QuickExitRequested &&
           ThePacketRunners.EnterNewMessage()) {
    }
  } else if (packet.profileMode) {
    Run(ThePacketRunners.MessageWindow);
  } else if (ThePacketRunners.ReadMenu) {
    ThePacketRunners.ReadMenu(packet.path.name + packet.path.extension);
  }
}

// The DOS stamp of the packet file, or of now when it is gone.
uint32_t PacketStamp(const OpenPacket& packet) {
  int64_t stamp = ui::FileTime(packet.path.Full());
  return stamp >= 0 ? static_cast<uint32_t>(stamp) : platform::ToDosStamp(std::time(nullptr));
}

void DiscardTypedAhead() {
  platform::Keyboard& keyboard = ui::TheKeyboard();
  while (keyboard.Pending()) keyboard.Read(0);
}

// The profile, written as CONTROL.DAT was read, also remembers what the board reads in
// replies beyond plain QWK, for writing to it without a packet.
void RememberReplyTarget(const OpenPacket& packet) {
  if (packet.resuming || packet.profileMode) return;
  if (qwk::ReplyTargetOf(qwk::ThePacketExtensions) == qwk::ReplyTarget{}) return;
  qwk::WriteBoardProfile(packet.path.directory + qwk::ThePacketInfo.BoardId + ".CNF");
}

// Opening steps up to the welcome screen; false when the packet is not opened (what
// went wrong has been shown).
bool OpenPacketFiles(OpenPacket& packet, const std::string& newPackerType) {
  if (!packet.resuming && !packet.profileMode && !UnpackIntoWorkDirectory(packet)) return false;
  if (packet.profileMode && !CleanWorkDirectory()) return false;
  if (!ReadControl(packet)) return false;
  if (packet.resuming || packet.profileMode) SettleArchiveType(packet, newPackerType);
  qwk::IdentifyDoor();
  qwk::OpenPacketExtensions();
  qwk::PacketDirectory = packet.path.directory.empty() ? ui::QwkDirectory() : packet.path.directory;
  if (!PrepareRepDirectory() || !LockBoardReplies(packet.boardLock)) return false;
  RememberReplyTarget(packet);
  return qwk::LoadOldReplies(packet.resuming ? "" : packet.path.Full());
}

void ClosePacket(OpenPacket& packet) {
  qwk::CloseMessageFile();
  ShowBoardScreen(packet.board.screen, qwk::ThePacketInfo.GoodbyeFile, true);
  qwk::FinishReplyPacket(packet.archiveType);
  SortConferences(kSortByNumber);
  if (!packet.profileMode && ui::TheSettings.BOOKMARKS) {
    qwk::SaveBookmarks(packet.BoardFile(".QXB"), PacketStamp(packet));
  }
  ReleasePacket();
  if (!ui::QuickExitRequested) DiscardTypedAhead();
}

}  // namespace

void ReadPacket(const std::string& packetPath, const std::string& newPackerType) {
  OpenPacket packet;
  if (!OpenBoardWindow(packet.board)) return;
  packet.path = SplitPacketPath(packetPath);
  packet.resuming = packetPath.empty();
  packet.profileMode = !packet.resuming && IsProfile(packet.path);
  if (!OpenPacketFiles(packet, newPackerType)) {
    ReleasePacket();
    return;
  }

  packet.board.Show();
  ShowBoardScreen(packet.board.screen, qwk::ThePacketInfo.WelcomeFile, false);
  replies::TellKeptRecoveries();
  if (qwk::OpenMessageFile("MESSAGES.DAT") != platform::kIoOk) {
    ui::ClearIoErrors();
    ui::ShowMessage("Packet does not have a MESSAGES.DAT file!", ui::kErrorTitle);
    ReleasePacket();
    return;
  }
  qwk::ScanMessages();
  qwk::LoadBookmarks(packet.BoardFile(".QXB"));
  SortConferences(ui::TheSettings.CONFWSORT);
  qwk::SortMessages();
  ShowBoardStatus();
  ChooseCurrentConference(qwk::TheBookmarkHeader.Conference, qwk::TheBookmarkHeader.Position);
  RunPacket(packet);
  ClosePacket(packet);
}

}  // namespace flow
