// Reading a generated packet in a real terminal: Mail opens the conference window in
// three columns, Enter shows a message, PgDn pages, I opens the index, F finds and S
// saves the message to a file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/temp_directory.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "tmux_session.h"

namespace {

using testing_support::ShellQuoted;

// The characters of a UTF-8 line, one string per screen column.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    columns.push_back(line.substr(i, length));
    i += length;
  }
  return columns;
}

std::string LineWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) != std::string::npos) return line;
  }
  return {};
}

TEST(OrvoReadingInTmux, MailIndexFindAndSave) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  qwkgen::RealisticOptions options;
  options.messages = 300;
  options.conferences = 40;
  ASSERT_TRUE(qwkgen::WritePacketArchive(qwkgen::RealisticPacket(options), dir / "ORVOBBS.QWK"));
  testing_support::TmuxSession tmux("orvo-reading");
  const std::string program = std::string(ORVO_BINARY_DIR) + "/src/apps/orvo";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(program) + " ORVOBBS");

  ASSERT_TRUE(tmux.WaitFor("Read Menu")) << tmux.Capture();
  tmux.Send("m");
  ASSERT_TRUE(tmux.WaitFor(" Conferences ")) << tmux.Capture();
  const std::vector<std::string> row = Columns(LineWith(tmux.Capture(), "Replies"));
  ASSERT_GE(row.size(), 79u) << tmux.Capture();
  for (int column = 0; column < 3; ++column) {
    bool filled = false;
    for (int i = 0; i < 24; ++i) filled = filled || row[static_cast<size_t>(7 + 24 * column + i)] != " ";
    EXPECT_TRUE(filled) << "column " << column << " is empty:\n" << tmux.Capture();
  }

  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("Refer#:"), std::string::npos);
  tmux.Send("NPage");
  tmux.Send("i");
  ASSERT_TRUE(tmux.WaitFor(" Message Index ")) << tmux.Capture();
  tmux.Send("Escape");
  // A lone Esc must arrive before the next key, or the two read as Alt-F.
  for (int i = 0; i < 100 && tmux.Capture().find(" Message Index ") != std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  tmux.Send("f");
  ASSERT_TRUE(tmux.WaitFor("Find:")) << tmux.Capture();
  tmux.Send("qwkgen Enter");
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("String not found"), std::string::npos) << tmux.Capture();

  tmux.Send("s");
  ASSERT_TRUE(tmux.WaitFor(" Save Message(s) ")) << tmux.Capture();
  tmux.Send("saved.txt Enter");
  const std::string saved = dir / "SAVED.TXT";
  for (int i = 0; i < 100 && !std::filesystem::exists(saved); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  EXPECT_EQ(dir.Read("SAVED.TXT").substr(0, 83), std::string(75, '=') + "\r\n BBS: ");

  tmux.Send("M-x");
  ASSERT_TRUE(tmux.WaitFor("Do you want to quick exit?")) << tmux.Capture();
  tmux.Send("y");
  ASSERT_TRUE(tmux.WaitFor("Do you want to preserve the work directory?")) << tmux.Capture();
  tmux.Send("n");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0", 20)) << tmux.Capture();
}

}  // namespace
