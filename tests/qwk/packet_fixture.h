// Small packets built byte by byte for the packet model tests: a private work directory
// that becomes the current directory, message headers, MESSAGES.DAT, index records and
// a recorder for the texts the packet model reports.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qwk::testing {

struct TestMessage {
  int number = 1;
  std::string to = "JOHN DOE";
  std::string from = "JANE ROE";
  std::string subject = "Hello";
  uint16_t conference = 1;
  std::string text = "Line one\xE3Line two\xE3";
  std::string blocksField;  // empty: the real block count
  std::string date = "01-15-95";
  std::string time = "13:45";
  std::string referTo;
};

// A 128-byte header block.
std::string HeaderBlock(const TestMessage& message, int blockCount);
// The text padded with blanks to whole blocks.
std::string TextBlocks(const std::string& text);
// MESSAGES.DAT: a title block and the messages; blockNumbers receives each header's
// block number.
std::string MessagesDat(const std::vector<TestMessage>& messages,
                        std::vector<int32_t>* blockNumbers = nullptr);
// One 5-byte index record.
std::string IndexRecord(int32_t blockNumber, uint8_t conference);

// CONTROL.DAT lines for a board with these conferences, CR LF line ends.
std::string ControlDat(const std::vector<std::pair<int, std::string>>& conferences,
                       const std::string& userName = "John Doe",
                       const std::string& serialLine = "12345,MYBBS");

void WriteFile(const std::string& name, const std::string& data);
std::string ReadFile(const std::string& name);
bool FileExists(const std::string& name);

// A fresh directory that is the current directory while the object lives.
class WorkDirectory {
 public:
  WorkDirectory();
  ~WorkDirectory();

 private:
  std::string directory_;
  std::string previousDirectory_;
};

// Writes CONTROL.DAT and MESSAGES.DAT, reads the control file with a table and opens
// the message file.
void OpenPacket(const std::vector<std::pair<int, std::string>>& conferences,
                const std::vector<TestMessage>& messages,
                std::vector<int32_t>* blockNumbers = nullptr);

// Every test runs in a fresh directory, the current directory while it runs; the
// packet's records are released and the reported texts collected.
class PacketTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reports collected since the test began: "title|message".
  static std::vector<std::string> messages;
  static std::vector<std::string> statusTexts;

  std::unique_ptr<WorkDirectory> directory_;
};

}  // namespace qwk::testing
