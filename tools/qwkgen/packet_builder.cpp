/*
 * Builds the files of a QWK offline-mail packet in memory from a PacketDescription. These are
 * CONTROL.DAT, MESSAGES.DAT as 128-byte blocks behind a title block, per-conference .NDX and
 * PERSONAL.NDX index records, and optionally HEADERS.DAT and TOREADER.EXT, followed by the
 * caller's extra files. BuildPacket is the only producer. FindFile looks a file up in its result,
 * and both writers rebuild the packet and then store it in a directory or in a stored ZIP. Block
 * numbers count from 1 and are shared by the message headers, the index records and the
 * HEADERS.DAT offsets.
 */
#include "qwkgen/packet_builder.h"

#include <cstdio>
#include <map>
#include <utility>

#include "platform/files.h"
#include "qwk/header_block_writer.h"
#include "qwk/zip_writer.h"
#include "ui/utilities.h"

namespace qwkgen {
namespace {

// CONTROL.DAT and TOREADER.EXT use CR LF line endings.
const char kCrLf[] = "\r\n";
// Members are stamped 01-15-2026 12:00, so an archive depends on its description only.
constexpr uint32_t kArchiveStamp = ((2026u - 1980u) << 25) | (1u << 21) | (15u << 16) | (12u << 11);

// Fields are written one per line in fixed order. The conference count is written minus one, so
// two conferences give "1" and none give "-1". Each number and name pair follows, then the three
// screen names, where an empty name gives an empty line.
std::string ControlFile(const PacketDescription& description) {
  std::string text;
  auto line = [&text](const std::string& value) { text += value + kCrLf; };
  line(description.boardName);
  line(description.city);
  line(description.phone);
  line(description.sysop + ", Sysop");
  line(description.serialNumber + "," + description.boardId);
  line(description.packetDate + "," + description.packetTime);
  line(description.userName);
  line(description.menuName);
  line("0");
  line(std::to_string(description.messages.size()));
  line(std::to_string(static_cast<int>(description.conferences.size()) - 1));
  for (const GenConference& conference : description.conferences) {
    line(std::to_string(conference.number));
    line(conference.name);
  }
  line(description.welcomeFile);
  line(description.newsFile);
  line(description.goodbyeFile);
  return text;
}

constexpr size_t kHeaderFieldWidth = 25;

// The lines a QWKE door puts before the text for fields the header cuts.
std::vector<std::string> QwkeLines(const GenMessage& message) {
  std::vector<std::string> lines;
  const std::pair<const char*, const std::string*> fields[] = {
      {"From: ", &message.from}, {"To: ", &message.to}, {"Subject: ", &message.subject}};
  for (const auto& [name, value] : fields) {
    // Only fields longer than the header width get a line. A 30-byte subject adds "Subject: ..."
    // while a 25-byte one adds nothing.
    if (value->size() > kHeaderFieldWidth) lines.push_back(name + *value);
  }
  return lines;
}

std::string MessageText(const GenMessage& message, bool qwkeLines) {
  std::vector<std::string> lines = qwkeLines ? QwkeLines(message) : std::vector<std::string>{};
  lines.insert(lines.end(), message.lines.begin(), message.lines.end());
  // A UTF-8 text is joined with LF instead and padded with spaces to BlocksFor(size) whole blocks.
  if (!message.utf8) return qwk::QwkTextFromLines(lines.data(), lines.size());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  text.resize(static_cast<size_t>(qwk::BlocksFor(text.size())) * qwk::kBlockSize, ' ');
  return text;
}

// The section of a message whose header is at that block, as a board on Linux writes it.
std::string HeadersSection(const GenMessage& message, int32_t headerBlock) {
  char name[16];
  // The section name is the header's byte offset in MESSAGES.DAT in hex. Header block 2 gives (2 -
  // 1) * 128 = 128, so "[80]".
  std::snprintf(name, sizeof name, "[%x]\n", static_cast<unsigned>(headerBlock - 1) * qwk::kBlockSize);
  return name + std::string("Utf8 = ") + (message.utf8 ? "true" : "false") + "\nFormat = flowed\n" +
         "Sender: " + message.from + "\nTo: " + message.to + "\nSubject: " + message.subject +
         "\nConference: " + std::to_string(message.conference) + "\n\n";
}

std::string MessageBlocks(const GenMessage& message, bool qwkeLines) {
  std::string text = MessageText(message, qwkeLines);
  qwk::HeaderBlockFields fields;
  fields.status = message.status;
  fields.number = message.number;
  fields.date = message.date;
  fields.time = message.time;
  fields.to = message.to;
  fields.from = message.from;
  fields.subject = message.subject;
  fields.referTo = message.referTo;
  // The count covers the header block as well as the text blocks.
  fields.blocks = qwk::BlocksFor(text.size()) + 1;
  fields.conference = static_cast<uint16_t>(message.conference);
  std::string header = qwk::HeaderBytes(qwk::FormatHeaderBlock(fields));
  // The override replaces header bytes 116..121, padded with spaces or cut to 6 characters.
  if (!message.blockCountField.empty()) {
    std::string field = message.blockCountField;
    field.resize(6, ' ');
    header.replace(116, 6, field);
  }
  return header + text;
}

// One 5-byte index record: the header's block number in MBF, then the conference's low byte.
std::string IndexRecord(int32_t headerBlock, int conference) {
  uint8_t mbf[4];
  ui::LongToMbf(headerBlock, mbf);
  std::string record(reinterpret_cast<const char*>(mbf), sizeof mbf);
  // Only the low byte of the conference is kept, so conference 300 is written as 44.
  record += static_cast<char>(conference & 0xFF);
  return record;
}

std::string IndexFileName(int conference) {
  std::string digits = std::to_string(conference);
  // Numbers are zero-padded to 3 digits: 7 gives "007.NDX", while 1234 stays "1234.NDX".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits + ".NDX";
}

bool IsPersonal(const GenMessage& message, const std::string& userName) {
  // Case and surrounding spaces are ignored on both sides.
  return ui::UpperCase(ui::Trim(message.to)) == ui::UpperCase(ui::Trim(userName));
}

}  // namespace

BuiltPacket BuildPacket(const PacketDescription& description) {
  BuiltPacket packet;
  // The title is cut or padded to exactly one block, so the first message header is block 2.
  std::string messages = description.titleBlock.substr(0, qwk::kBlockSize);
  messages.resize(qwk::kBlockSize, ' ');
  std::map<int, std::string> indexes;  // ordered by conference number
  std::string personal;
  std::string headers;
  for (const GenMessage& message : description.messages) {
    // Every message adds whole blocks, so the next header's number is the block count so far plus
    // 1.
    int32_t headerBlock = static_cast<int32_t>(messages.size() / qwk::kBlockSize) + 1;
    packet.headerBlocks.push_back(headerBlock);
    messages += MessageBlocks(message, description.qwkeLines);
    if (description.headersFile) headers += HeadersSection(message, headerBlock);
    // The std::map writes the index files in ascending conference order whatever the message
    // order, with records inside each file in message order.
    indexes[message.conference] += IndexRecord(headerBlock, message.conference);
    if (IsPersonal(message, description.userName)) personal += IndexRecord(headerBlock, message.conference);
  }
  packet.files.push_back({"CONTROL.DAT", ControlFile(description)});
  packet.files.push_back({"MESSAGES.DAT", std::move(messages)});
  if (description.indexFiles) {
    for (auto& [conference, records] : indexes) packet.files.push_back({IndexFileName(conference), records});
    // PERSONAL.NDX is written only when at least one message matches the user name, and only when
    // index files are on.
    if (!personal.empty()) packet.files.push_back({"PERSONAL.NDX", personal});
  }
  if (description.headersFile) packet.files.push_back({"HEADERS.DAT", std::move(headers)});
  if (description.qwkeLines) packet.files.push_back({"TOREADER.EXT", "ALIAS " + description.userName + kCrLf});
  // Extra files go last. FindFile returns the first file of a given name.
  for (const GenFile& file : description.extraFiles) packet.files.push_back(file);
  return packet;
}

const GenFile* FindFile(const BuiltPacket& packet, const std::string& name) {
  for (const GenFile& file : packet.files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

bool WritePacketDirectory(const PacketDescription& description, const std::string& directory) {
  BuiltPacket packet = BuildPacket(description);
  for (const GenFile& file : packet.files) {
    // Writing stops at the first failure, and files written before it stay in place.
    if (platform::WriteWholeFile(ui::AddBackslash(directory) + file.name, file.bytes) != 0) return false;
  }
  return true;
}

bool WritePacketArchive(const PacketDescription& description, const std::string& path) {
  BuiltPacket packet = BuildPacket(description);
  qwk::ZipWriter zip;
  // Only the result of Close decides the return value.
  zip.Create(path, kArchiveStamp);
  for (const GenFile& file : packet.files) {
    zip.StartMember(file.name);
    zip.Write(file.bytes);
    zip.FinishMember();
  }
  return zip.Close() == 0;
}

PacketDescription OneMessageBoard(const std::string& boardId) {
  // Fields not set here keep the PacketDescription defaults.
  PacketDescription board;
  board.boardId = boardId;
  board.conferences = {{0, "Main"}, {1, "General"}};
  GenMessage message;
  message.conference = 1;
  message.number = 1;
  message.to = "JOHN DOE";
  message.from = "JANE ROE";
  message.subject = "Hello";
  message.lines = {"Hi John."};
  board.messages = {message};
  return board;
}

}  // namespace qwkgen
