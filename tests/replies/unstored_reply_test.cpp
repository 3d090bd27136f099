#include "replies/unstored_reply.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "qwk/kept_copies.h"
#include "qwk/reply_packet.h"
#include "replies_test_support.h"
#include "ui/file_utilities.h"
#include "ui/user_paths.h"

namespace replies {
namespace {

namespace fs = std::filesystem;
using UnstoredReplyTest = testing::ReplyTest;

// With the reply and packet directories out of reach, the only copy of a reply went into
// the work directory, which is removed when the reader ends.
TEST_F(UnstoredReplyTest, KeptReplyNeverGoesIntoTheWorkDirectory) {
  const std::string savedStart = ui::StartupDirectory();
  fs::create_directories(dir / "START/QX$WORK");
  fs::current_path(dir / "START");
  ui::RememberStartupDirectory();
  fs::current_path(dir / "START/QX$WORK");
  ui::SetWorkDirectoryPath(dir / "START/QX$WORK");
  qwk::RepDirectory = dir / "GONE/";
  qwk::PacketDirectory = dir / "START/QX$WORK/";
  dir.Write("START/QX$WORK/REPLY.MSG", "My answer\r\n");

  keys.Key(platform::key::kEnter);
  EXPECT_EQ(KeepUnstoredReply("REPLY.MSG"), dir / "START/UNSENT1.TXT");
  EXPECT_EQ(dir.Read("START/UNSENT1.TXT"), "My answer\r\n");
  EXPECT_FALSE(fs::exists(dir / "START/QX$WORK/UNSENT1.TXT"));

  qwk::PacketDirectory.clear();
  ui::SetWorkDirectoryPath("");
  if (!savedStart.empty()) {
    fs::current_path(savedStart);
    ui::RememberStartupDirectory();
  }
}

}  // namespace
}  // namespace replies
