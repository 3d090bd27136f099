/*
 * Builds the files of a test QWK packet in a temporary working directory and opens them through
 * the program's own readers. HeaderBlock, TextBlocks and MessagesDat lay out 128-byte blocks, and
 * ControlDat writes the CRLF control text. OpenPacket writes both files and reads them back.
 * PacketTest routes status and message reports into static vectors, changes into a fresh directory
 * in SetUp and undoes both in TearDown.
 */
#include "packet_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/packet_report.h"
#include "qwk/qwk_header.h"
#include "ui/binary_utilities.h"
#include "ui/text_utilities.h"

namespace qwk::testing {

// Static, so the capture-free lambdas passed in SetUp can append to them.
std::vector<std::string> PacketTest::messages;
std::vector<std::string> PacketTest::statusTexts;

namespace {

// Cuts the text to width and pads it with blanks, so a field never spills into the next one.
void Put(std::string& block, size_t offset, size_t width, const std::string& text) {
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  block.replace(offset, width, field);
}

}  // namespace

// Fields sit at fixed offsets: number at 1, date at 8, time at 16, then 25 bytes each of to, from
// and subject, referTo at 108 and the block count at 116. When blocksField is set, it replaces the
// computed count, so tests can write counts that disagree with the text.
std::string HeaderBlock(const TestMessage& message, int blockCount) {
  std::string block(128, ' ');
  block[0] = ' ';
  Put(block, 1, 7, std::to_string(message.number));
  Put(block, 8, 8, message.date);
  Put(block, 16, 5, message.time);
  Put(block, 21, 25, message.to);
  Put(block, 46, 25, message.from);
  Put(block, 71, 25, message.subject);
  Put(block, 108, 8, message.referTo);
  Put(block, 116, 6,
      message.blocksField.empty() ? std::to_string(blockCount) : message.blocksField);
  block[122] = '\xE1';
  // The conference number goes in bytes 123 and 124, low byte first.
  block[123] = static_cast<char>(message.conference & 0xFF);
  block[124] = static_cast<char>(message.conference >> 8);
  return block;
}

std::string TextBlocks(const std::string& text) {
  std::string blocks = text;
  // Rounds up to whole 128-byte blocks: 18 bytes become 128, 128 stay 128, and an empty text stays
  // empty.
  blocks.resize((text.size() + 127) / 128 * 128, ' ');
  return blocks;
}

std::string MessagesDat(const std::vector<TestMessage>& messages,
                        std::vector<int32_t>* blockNumbers) {
  // The first 128-byte block holds only this text, so the first message header is block 2.
  std::string data = TextBlocks("Produced by a test");
  for (const TestMessage& message : messages) {
    std::string text = TextBlocks(message.text);
    // Block numbers start at 1: a data size of 128 bytes gives block 2.
    if (blockNumbers != nullptr) blockNumbers->push_back(static_cast<int32_t>(data.size() / 128 + 1));
    // The count includes the header block: an empty text gives 1, and 200 bytes of text give 3.
    data += HeaderBlock(message, static_cast<int>(text.size() / 128 + 1));
    data += text;
  }
  return data;
}

std::string IndexRecord(int32_t blockNumber, uint8_t conference) {
  uint8_t record[5];
  // Five bytes: the block number as ui::LongToMbf writes it into the first four, then the
  // conference.
  ui::LongToMbf(blockNumber, record);
  record[4] = conference;
  return std::string(reinterpret_cast<const char*>(record), 5);
}

std::string ControlDat(const std::vector<std::pair<int, std::string>>& conferences,
                       const std::string& userName, const std::string& serialLine) {
  // After the serial line and the fixed time come the user name, an empty line and a 0. Then come
  // the count of conferences, that count minus one, and a number/name pair for each conference.
  std::string text = "Test Board\r\nSomewhere\r\n555-1234\r\nSam Sysop\r\n" + serialLine +
                     "\r\n01-15-1995,13:45:10\r\n" + userName + "\r\n\r\n0\r\n" +
                     std::to_string(conferences.size()) + "\r\n" +
                     std::to_string(static_cast<int>(conferences.size()) - 1) + "\r\n";
  for (const auto& [number, name] : conferences) {
    text += std::to_string(number) + "\r\n" + name + "\r\n";
  }
  return text + "WELCOME\r\nNEWS\r\nGOODBYE\r\n";
}

void WriteFile(const std::string& name, const std::string& data) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

WorkDirectory::WorkDirectory() {
  char pattern[] = "/tmp/qwk_test_XXXXXX";
  // The directory becomes the current one, so the plain file names the tests use land in it. The
  // destructor returns to the previous directory before removing this one.
  EXPECT_NE(mkdtemp(pattern), nullptr);
  directory_ = pattern;
  previousDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(directory_);
}

WorkDirectory::~WorkDirectory() {
  std::filesystem::current_path(previousDirectory_);
  std::filesystem::remove_all(directory_);
}

void OpenPacket(const std::vector<std::pair<int, std::string>>& conferences,
                const std::vector<TestMessage>& packetMessages,
                std::vector<int32_t>* blockNumbers) {
  WriteFile("CONTROL.DAT", ControlDat(conferences));
  WriteFile("MESSAGES.DAT", MessagesDat(packetMessages, blockNumbers));
  // A failed ASSERT here ends only this helper, so callers go on after a failure.
  ASSERT_TRUE(ReadControlFile(false, true, ""));
  ASSERT_EQ(OpenMessageFile("MESSAGES.DAT"), 0);
}

void PacketTest::SetUp() {
  messages.clear();
  statusTexts.clear();
  // Status texts are kept as column:text and messages as title|message, which is why tests look
  // for " Warning |".
  SetReportHandlers(
      [](int column, const std::string& text) {
        statusTexts.push_back(std::to_string(column) + ":" + text);
      },
      [](const std::string& message, const std::string& title) {
        messages.push_back(title + "|" + message);
      });
  directory_ = std::make_unique<WorkDirectory>();
}

void PacketTest::TearDown() {
  // The message file is closed and the report handlers cleared before the directory is removed,
  // since resetting it deletes the files.
  CloseMessageFile();
  ReleaseConferenceTable();
  SetReportHandlers(nullptr, nullptr);
  directory_.reset();
}

}  // namespace qwk::testing
