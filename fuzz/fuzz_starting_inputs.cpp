// fuzz_starting_inputs DIRECTORY: writes the starting corpus of every fuzz target into
// DIRECTORY/<target>/, made from packets of the packet generator and small texts built
// here. A target without starting inputs starts from an empty corpus.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/test_zip.h"
#include "config/config_writer.h"
#include "fuzz_support.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "qwk/bookmarks.h"
#include "qwk/conference_table.h"
#include "qwk/header_block_writer.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "ui/settings.h"

namespace {

using Inputs = std::vector<std::string>;

// Small realistic packets of several shapes.
std::vector<qwkgen::BuiltPacket> Packets(bool indexFiles) {
  std::vector<qwkgen::BuiltPacket> packets;
  // Each pair is a message count then a conference count. The variant counts up from 1 so no two
  // shapes share it, which gives four realistic packets plus the one-message MYBBS board.
  const int shapes[][2] = {{1, 1}, {5, 2}, {12, 3}, {20, 6}};
  uint32_t variant = 1;
  for (const auto& [messages, conferences] : shapes) {
    qwkgen::RealisticOptions options;
    options.messages = messages;
    options.conferences = conferences;
    options.variant = variant++;
    options.indexFiles = indexFiles;
    packets.push_back(qwkgen::BuildPacket(qwkgen::RealisticPacket(options)));
  }
  packets.push_back(qwkgen::BuildPacket(qwkgen::OneMessageBoard("MYBBS")));
  return packets;
}

// A packet without the file yields an empty string, which DoorIds uses to skip that packet.
std::string FileOf(const qwkgen::BuiltPacket& packet, const std::string& name) {
  const qwkgen::GenFile* file = qwkgen::FindFile(packet, name);
  return file != nullptr ? file->bytes : "";
}

// The packet's members, those of the scan only or every one.
std::string PacketInput(const qwkgen::BuiltPacket& packet, bool everyMember) {
  std::vector<fuzz::Member> members;
  for (const qwkgen::GenFile& file : packet.files) {
    // A member counts as scanned only if it is CONTROL.DAT, MESSAGES.DAT or an .NDX file. The
    // other members go in only when everyMember is set.
    bool scanned = file.name == "CONTROL.DAT" || file.name == "MESSAGES.DAT" || file.name.ends_with(".NDX");
    if (everyMember || scanned) members.push_back({file.name, file.bytes});
  }
  return fuzz::JoinMembers(members);
}

Inputs ControlFiles() {
  Inputs inputs;
  // One CONTROL.DAT per built packet goes in, five inputs in all.
  for (const qwkgen::BuiltPacket& packet : Packets(true)) inputs.push_back(FileOf(packet, "CONTROL.DAT"));
  return inputs;
}

Inputs DoorIds() {
  // A hand-written DOOR.ID with three control types comes first, then each generated packet's own
  // DOOR.ID where it has one.
  Inputs inputs = {"DOOR = MYDOOR\r\nVERSION = 2.0\r\nSYSTEM = A Board 1.0\r\nCONTROLNAME = MYDOOR\r\n"
                 "CONTROLTYPE = ADD\r\nCONTROLTYPE = DROP\r\nCONTROLTYPE = REQUEST\r\nRECEIPT\r\nMIXEDCASE = YES\r\n"};
  for (const qwkgen::BuiltPacket& packet : Packets(true)) {
    if (std::string door = FileOf(packet, "DOOR.ID"); !door.empty()) inputs.push_back(door);
  }
  return inputs;
}

Inputs HeadersFiles() {
  // There are two hand-written texts, a section file with decimal and hex offsets, a comment and a
  // folded line, and a body with header lines at its top, then the HEADERS.DAT of a generated
  // board.
  Inputs inputs = {"[80]\r\nUtf8 = true\r\nSubject: A long subject\r\n; comment\r\nX: a\r\n\tfolded\r\n\r\n"
                   "[0x100]\nTo = Someone\n!eof\n",
                   "Subject: Whole\xE3To: Name\xE3\x01MSGID: 1\xE3@TZ: 1\xE3\xE3Text\xE3"};
  qwkgen::PacketDescription description = qwkgen::OneMessageBoard("FUZZ");
  // Setting headersFile makes the built packet carry HEADERS.DAT, which FileOf then picks out.
  description.headersFile = true;
  inputs.push_back(FileOf(qwkgen::BuildPacket(description), "HEADERS.DAT"));
  return inputs;
}

Inputs ScanInputs(bool indexFiles) {
  Inputs inputs;
  // The indexFiles flag also selects every member, so the indexed inputs carry whole packets. They
  // get one extra input, the first packet with an empty REBUILD.RD member added.
  for (const qwkgen::BuiltPacket& packet : Packets(indexFiles)) inputs.push_back(PacketInput(packet, indexFiles));
  if (indexFiles) {
    std::vector<fuzz::Member> rebuild = fuzz::SplitMembers(inputs.front());
    rebuild.push_back({"REBUILD.RD", ""});
    inputs.push_back(fuzz::JoinMembers(rebuild));
  }
  return inputs;
}

// Opens the sample packet in the scratch directory, lets change() alter it and returns
// the bytes of the file write() leaves behind.
std::string WithSamplePacket(const std::function<void()>& change, const std::function<std::string()>& write) {
  // Every call starts from an emptied scratch directory holding only a fresh sample packet, so no
  // earlier call's changes carry over. If the packet cannot be opened the result is empty and
  // neither change nor write runs.
  fuzz::EnterScratchDirectory();
  fuzz::ClearScratchDirectory();
  fuzz::WriteSamplePacket();
  if (!fuzz::OpenPacketHere()) return "";
  change();
  std::string bytes = write();
  fuzz::ClosePacket();
  return bytes;
}

// A failed read leaves the result empty.
std::string SavedBookmarks() {
  const std::string name = std::string(fuzz::kSampleBoardId) + ".QXB";
  std::string bytes;
  platform::ReadWholeFile(name, bytes);
  return bytes;
}

Inputs BookmarkFiles() {
  const std::string name = std::string(fuzz::kSampleBoardId) + ".QXB";
  // Saves with 0 and reads the file back, giving the bytes the bookmarks target writes and loads.
  auto save = [&] {
    qwk::SaveBookmarks(name, 0);
    return SavedBookmarks();
  };
  Inputs inputs;
  inputs.push_back(WithSamplePacket([] {}, save));
  // Every other message gets flags counting up from kFlagReadInConference, masked to the low five
  // bits, so marked messages carry differing combinations. Each list's position goes to its middle
  // (7 messages gives position 3), and the last conference is made current.
  inputs.push_back(WithSamplePacket(
      [] {
        uint16_t flags = qwk::kFlagReadInConference;
        for (int index = 0; index <= qwk::LastConference; ++index) {
          qwk::ConferenceEntry& list = *qwk::ConferenceTable[index];
          for (int i = 0; i < list.MessageCount; i += 2) list.Messages[i]->Flags = flags++ & 0x1F;
          qwk::CurrentPosition[index] = list.MessageCount / 2;
        }
        qwk::CurrentConference = qwk::LastConference;
      },
      save));
  return inputs;
}

void AddReply(int conference, const std::string& to, const std::string& subject, std::vector<std::string> lines) {
  auto entry = std::make_unique<qwk::ReplyEntry>();
  // Even conference numbers get status '*' and odd ones '+', so the inputs carry both.
  entry->Status = conference % 2 == 0 ? '*' : '+';
  entry->MsgNumber = conference;
  entry->ConfNumber = static_cast<uint16_t>(conference);
  entry->Date = platform::DayNumber(2026, 3, 14);
  entry->Time = platform::TimeOfDay(14, 5, 0);
  entry->To = to;
  entry->From = "JOHN DOE";
  entry->Subject = subject;
  entry->ReferTo = 42;
  entry->Text = qwk::QwkTextFromLines(lines.data(), lines.size());
  // Blocks is the text size divided by kBlockSize, plus one. A text exactly one block long gives
  // 2.
  entry->Blocks = static_cast<uint8_t>(entry->Text.size() / qwk::kBlockSize + 1);
  qwk::AppendReply(std::move(entry));
}

Inputs ReplyFiles() {
  // The reply bytes are taken while the packet is still open, before ClosePacket releases the
  // replies.
  auto write = [] { return qwk::ReplyFileBytes(); };
  Inputs inputs;
  inputs.push_back(WithSamplePacket([] { AddReply(1, "SAM SYSOP", "Re: Hello", {"Thanks!"}); }, write));
  inputs.push_back(WithSamplePacket(
      [] {
        // The second input holds a 130-character line, a tab-led line, an empty line and a "---"
        // line, then a reply of 40 equal lines.
        AddReply(2, "ALL", "New topic", {std::string(130, 'x'), "\tend", "", "--- ORVO"});
        AddReply(3, "JANE ROE", "Re: Long", std::vector<std::string>(40, "A quoted line of text"));
      },
      write));
  return inputs;
}

Inputs ConfigFiles() {
  ui::Settings settings;
  // The inputs are the default settings formatted, that same text cut to 200 bytes, and a
  // hand-written file ending in a 0x1A byte.
  std::string written = config::FormatConfiguration(settings);
  return {written, written.substr(0, 200),
          "EDITOR = vi !\r\nQWK = /tmp/\r\nCOLOR1 = 1F\r\nZIP = zip -j !\r\nF3 = Hello\r\n\x1a"};
}

Inputs PickLists() {
  // Each list starts with a different first byte, 0 to 3.
  return {std::string("\0", 1) + "3\r\nFirst\r\nSecond\r\nThird\r\n",
          "\x01" "bob smith\r\n\r\nalice\r\n",
          "\x02" "2\r\n" + std::string(300, 'T') + "\r\nA short tagline\r\n\x1a",
          "\x03" "S:free\r\nF:spammer\r\n"};
}

Inputs AnsiTexts() {
  // The ansi target uses bit 0 of the first byte to choose the small window. The 0x01 texts run
  // there and the leading 0 byte uses the whole screen. Generated files other than .DAT and .NDX
  // follow, each prefixed with 0x01.
  Inputs inputs = {"\x01\x1b[2J\x1b[1;33;44mHello\x1b[0m world\r\n\x1b[5;10Hthere\x1b[s\x1b[3A\x1b[u\x1b[K",
                 std::string("\0", 1) + "\x1b[10C\x1b[2B\x1b[7mx\x1b[m\x0c\x1b[=7h\x1b[?25l\x1b[6n"};
  for (const qwkgen::BuiltPacket& packet : Packets(true)) {
    for (const qwkgen::GenFile& file : packet.files) {
      if (!file.name.ends_with(".DAT") && !file.name.ends_with(".NDX")) inputs.push_back("\x01" + file.bytes);
    }
  }
  return inputs;
}

Inputs ViewerTexts() {
  // Two texts mix @-colour codes with ANSI colours, then every ansi input is added as well.
  Inputs inputs = {"\x07@X1FBlue@X07 plain @1F@white on blue\r\n\x1b[1;31mRed\x1b[0m\r\n\x1b[20Cfar\r\n",
                 "\x1f" + std::string(200, 'x') + "\x1b[32m\nnext\rline\x1a"};
  for (const std::string& ansi : AnsiTexts()) inputs.push_back(ansi);
  return inputs;
}

Inputs TerminalInput() {
  // In key_decoder, bit 0 of the first byte selects UTF-8 and bit 1 selects 0x08 as erase
  // character. So 0x01 is UTF-8 with 0x7F, 0x00 is ISO 8859-1 with 0x7F, and 0x03 is UTF-8 with
  // 0x08. The last text ends in a lone Esc, which the target decodes again as final.
  return {"\x01" "abc\x1b[A\x1b[B\x1bOP\x1b[15~\x1b[1;5C\x1bx\x7f\r\t",
          std::string("\0", 1) + "\xe4\xf6\x1b[M !!\x1b[<0;10;5M\x1b[<0;10;5m",
          "\x01\xc3\xa4\xe2\x94\x80\xf0\x9f\x98\x80\x1b\x1b[2~\x1b[200~paste\x1b[201~",
          "\x03\x08\x1b[Z\x1bOH\x1b[4~\x1b[6;3~\x1b"};
}

Inputs EditorFiles() {
  // The texts use CR LF, LF and CR line ends, include long runs, and place text after a 0x1A byte.
  return {"\x01Line one\r\nLine two\r\n\r\nLast\r\n",
          "\x02" + std::string(200, 'w') + "\nUnix\n" + std::string(100, ' ') + "end\rMac\r\x1a" "after",
          std::string("\0", 1) + "word " + std::string(500, 'a') + " tail\r\n"};
}

// Packet archives, stored and deflated, and one with a member that climbs out.
Inputs ZipArchives() {
  Inputs inputs;
  // Only packets[1], five messages in two conferences, goes in, once stored (zip method 0) and
  // once deflated (method 8).
  const std::vector<qwkgen::BuiltPacket> packets = Packets(false);
  for (uint16_t method : {0, 8}) {
    std::vector<testing_support::TestMember> members;
    for (const qwkgen::GenFile& file : packets[1].files) members.push_back({file.name, file.bytes, method});
    inputs.push_back(testing_support::BuildZip(members));
  }
  // Holds a member whose name starts with "../" and a directory entry.
  inputs.push_back(testing_support::BuildZip({{"../CONTROL.DAT", "A BOARD\r\n", 8}, {"DIR/", ""}}));
  return inputs;
}

// A hints byte and a body: UTF-8 with LF ends, CP866 with control lines and a SEEN-BY
// trailer, Synchronet colour codes, flowed quoted lines.
Inputs MessageBodies() {
  // The first bytes follow HintsOf in the message_body target: 0x01 sets utf8, 0x40 the CP866
  // charset, 0x04 synchronet, 0x08 flowed format, and 0x30 both RFC flowed flags. The wrap width
  // is 20 + byte % 120, so 0x40 gives 84.
  return {std::string("\x01") + "caf\xC3\xA9\n\xE3\x80\x82\xE3\x83\x86\nline\r\n",
          std::string("\x40") + "\x01" "CHRS: CP866 2\xE3\x8F\xE0\xA8\xA2\xA5\xE2\xE3 * Origin: x\xE3SEEN-BY: 1/2\xE3",
          std::string("\x04") + "\x01hHello\xE3\x01MSGID-like\xE3",
          std::string("\x08") + "AB> one two three four five six seven eight nine ten eleven twelve thirteen\xE3"
                                 "AB> fourteen\xE3---\xE3",
          std::string("\x30") + "soft \xE3> quoted \xE3> more\xE3-- \xE3sig\xE3"};
}

const std::map<std::string, std::function<Inputs()>>& InputMakers() {
  // The keys are the corpus directory names. std::map makes main write them in name order.
  static const std::map<std::string, std::function<Inputs()>> makers = {
      {"control_dat", ControlFiles},
      {"door_id", DoorIds},
      {"headers_dat", HeadersFiles},
      {"message_scan", [] { return ScanInputs(false); }},
      {"message_scan_indexed", [] { return ScanInputs(true); }},
      {"bookmarks", BookmarkFiles},
      {"old_replies", ReplyFiles},
      {"message_body", MessageBodies},
      {"config_file", ConfigFiles},
      {"pick_list", PickLists},
      {"ansi", AnsiTexts},
      {"viewer_colours", ViewerTexts},
      {"key_decoder", TerminalInput},
      {"orve_file", EditorFiles},
      {"zip_unpacker", ZipArchives},
  };
  return makers;
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument count other than one prints the usage and exits with 2.
  if (argc != 2) {
    std::fputs("usage: fuzz_starting_inputs DIRECTORY\n", stderr);
    return 2;
  }
  std::string startDirectory;
  platform::GetCurrentDirectory(startDirectory);
  // The root is made absolute first because WithSamplePacket changes into the scratch directory,
  // where a relative root would resolve.
  std::string root = platform::FullPath(argv[1], startDirectory);
  fuzz::QuietReports();
  platform::MakeDirectory(root);
  for (const auto& [target, make] : InputMakers()) {
    std::string directory = root + "/" + target;
    platform::MakeDirectory(directory);
    int number = 0;
    for (const std::string& input : make()) {
      // Files are numbered input-1, input-2 and so on within each target. The first failed write
      // ends the run with status 1 and leaves the files already written.
      std::string path = directory + "/input-" + std::to_string(++number);
      if (platform::WriteWholeFile(path, input) != 0) {
        std::fprintf(stderr, "fuzz_starting_inputs: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
