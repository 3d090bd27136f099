// Reading a generated packet in a real terminal: Mail opens the conference window in
// three columns, Enter shows a message, PgDn pages, I opens the index, F finds and S
// saves the message to a file; R writes a reply in the real editor that reaches the
// reply packet.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/temp_directory.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "quick_exit.h"
#include "tmux_session.h"

namespace {

using testing_support::QuickExit;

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

// Waits until the file exists (up to five seconds).
bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 100 && !std::filesystem::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::filesystem::exists(path);
}

// Starts the reader on a generated packet ORVOBBS.QWK in dir, with the editor on PATH.
void StartReader(testing_support::TmuxSession& tmux, const testing_support::TempDirectory& dir, int conferences) {
  qwkgen::RealisticOptions options;
  options.messages = 300;
  options.conferences = conferences;
  ASSERT_TRUE(qwkgen::WritePacketArchive(qwkgen::RealisticPacket(options), dir / "ORVOBBS.QWK"));
  const std::string apps = std::string(ORVO_BINARY_DIR) + "/src/apps";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && PATH=" + ShellQuoted(apps) + ":$PATH " +
             ShellQuoted(apps + "/orvo") + " ORVOBBS");
  ASSERT_TRUE(tmux.WaitFor("Read Menu")) << tmux.Capture();
}

// From the conference window back to the read menu, and Esc there to close the packet.
void CloseThePacket(testing_support::TmuxSession& tmux) {
  tmux.Send("Escape");
  ASSERT_TRUE(tmux.WaitFor("Read Menu")) << tmux.Capture();
  // A lone Esc must arrive apart from the one before, or the two read as one key.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  tmux.Send("Escape");
}

// From the read menu: Mail, the first message, R, the form, and text typed in ORVE.
void TypeReplyInTheEditor(testing_support::TmuxSession& tmux, const std::string& text) {
  tmux.Send("m");
  ASSERT_TRUE(tmux.WaitFor(" Conferences ")) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  tmux.Send("r");
  ASSERT_TRUE(tmux.WaitFor("Press F10 to edit reply")) << tmux.Capture();
  tmux.Send("F10");
  ASSERT_TRUE(tmux.WaitFor("F10-Save&Exit")) << tmux.Capture();
  tmux.Send(ShellQuoted(text));
  ASSERT_TRUE(tmux.WaitFor(text)) << tmux.Capture();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string LineWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) != std::string::npos) return line;
  }
  return {};
}

// The counts the conference window shows beside a name: the word after it ("3/4").
std::string CountsBeside(const std::string& screen, const std::string& name) {
  const std::string line = LineWith(screen, name);
  if (line.empty()) return {};
  std::istringstream after(line.substr(line.find(name) + name.size()));
  std::string counts;
  after >> counts;
  return counts;
}

// Polls the pane until the conference window shows these counts beside the name.
bool WaitForCounts(const testing_support::TmuxSession& tmux, const std::string& name, const std::string& counts) {
  for (int i = 0; i < 200; ++i) {
    const std::string screen = tmux.Capture();
    if (screen.find(" Conferences ") != std::string::npos && CountsBeside(screen, name) == counts) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(OrvoReadingInTmux, MailIndexFindAndSave) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-reading");
  StartReader(tmux, dir, 40);
  tmux.Send("m");
  ASSERT_TRUE(tmux.WaitFor(" Conferences ")) << tmux.Capture();
  // H lists the conferences without messages too: three columns of short names.
  tmux.Send("h");
  ASSERT_TRUE(tmux.WaitFor("Echo 28")) << tmux.Capture();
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
  // A bare name goes into the directory of CONFIG.QX, which a first start made in the home.
  ASSERT_TRUE(WaitForFile(tmux.Home() + "/.config/orvo/saved.txt"));
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  EXPECT_EQ(tmux.ReadFromHome(".config/orvo/saved.txt").substr(0, 83), std::string(75, '=') + "\r\n BBS: ");
  QuickExit(tmux);
}

TEST(OrvoReadingInTmux, ReplyWrittenInTheEditorReachesTheReplyPacket) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  if (testing_support::ShellOutput("command -v unzip").empty()) GTEST_SKIP() << "unzip is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-reply");
  StartReader(tmux, dir, 12);
  ASSERT_NO_FATAL_FAILURE(TypeReplyInTheEditor(tmux, "Thanks for the note."));
  // The reader tells an edited reply file by its time stamp, which counts whole seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  tmux.Send("F10");
  ASSERT_TRUE(tmux.WaitFor("Press F10 to save reply")) << tmux.Capture();
  tmux.Send("F10");
  ASSERT_TRUE(tmux.WaitFor("Replied")) << tmux.Capture();
  tmux.Send("Escape");
  ASSERT_TRUE(WaitForCounts(tmux, "Replies", "1")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(CloseThePacket(tmux));
  ASSERT_TRUE(WaitForFile(dir / "ORVOBBS.REP")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitFor("Press any key")) << tmux.Capture();
  const std::string replies =
      testing_support::ShellOutput("unzip -p " + ShellQuoted(dir / "ORVOBBS.REP") + " ORVOBBS.MSG");
  EXPECT_NE(replies.find("Thanks for the note."), std::string::npos) << replies;
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  QuickExit(tmux);
}

// A TERM for the reader while ORVE edits a reply: the reader passes it on, ORVE keeps the
// typed text, the reader moves it beside the packet and ends with the terminal given
// back; the next open of the packet says where the text is.
TEST(OrvoReadingInTmux, ATermWhileTheEditorRunsKeepsTheTypedReplyBesideThePacket) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  {
    testing_support::TmuxSession tmux("orvo-term");
    StartReader(tmux, dir, 3);
    ASSERT_NO_FATAL_FAILURE(TypeReplyInTheEditor(tmux, "Half a reply"));
    const std::string reader = FirstLine(testing_support::ShellOutput("pgrep -P " + tmux.PanePid() + " orvo"));
    ASSERT_FALSE(reader.empty());
    const std::string editorShell = FirstLine(testing_support::ShellOutput("pgrep -P " + reader));
    const std::string editor = FirstLine(testing_support::ShellOutput("pgrep -P " + editorShell + " orve"));
    ASSERT_FALSE(editor.empty());
    testing_support::ShellOutput("kill -TERM " + reader);
    ASSERT_TRUE(tmux.WaitFor("EXIT=143")) << tmux.Capture();
    EXPECT_EQ(tmux.Capture().find("F10-Save&Exit"), std::string::npos) << tmux.Capture();
    EXPECT_NE(system(("kill -0 " + editor + " 2>/dev/null").c_str()), 0) << "the editor has ended";
  }
  const std::string kept = dir.Read("ORVOBBS.SAVE");
  EXPECT_EQ(kept.substr(0, 12), "Half a reply") << kept;
  EXPECT_FALSE(std::filesystem::exists(dir / "QX$WORK/REPLY.MSG.SAVE"));

  testing_support::TmuxSession again("orvo-term-again");
  const std::string apps = std::string(ORVO_BINARY_DIR) + "/src/apps";
  again.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(apps + "/orvo") + " ORVOBBS");
  ASSERT_TRUE(again.WaitFor("Work directory still contains a packet")) << again.Capture();
  again.Send("n");
  ASSERT_TRUE(again.WaitFor("The text of a reply whose editor was stopped is kept in")) << again.Capture();
  EXPECT_TRUE(again.WaitFor("ORVOBBS.SAVE")) << again.Capture();
  again.Send("Enter");
  ASSERT_TRUE(again.WaitFor("Read Menu")) << again.Capture();
  again.Send("Escape");
  ASSERT_TRUE(again.WaitFor("Press any key")) << again.Capture();
  again.Send("Enter");
  ASSERT_TRUE(again.WaitFor(" Packets ")) << again.Capture();
  QuickExit(again);
}

// The reader on a packet of one conference holding these messages, in a pane of that size.
void StartOnMessages(testing_support::TmuxSession& tmux, const testing_support::TempDirectory& dir,
                     std::vector<qwkgen::GenMessage> messages, int columns, int rows) {
  qwkgen::PacketDescription packet;
  packet.conferences = {{0, "Main"}};
  int number = 1;
  for (qwkgen::GenMessage& message : messages) {
    message.number = number++;
    message.to = "ALL";
    message.from = "JANE ROE";
    message.subject = "Long";
  }
  packet.messages = std::move(messages);
  ASSERT_TRUE(qwkgen::WritePacketArchive(packet, dir / "ORVOBBS.QWK"));
  const std::string apps = std::string(ORVO_BINARY_DIR) + "/src/apps";
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && " + ShellQuoted(apps + "/orvo") + " ORVOBBS",
             columns, rows);
}

void OpenFirstMessage(testing_support::TmuxSession& tmux) {
  ASSERT_TRUE(tmux.WaitFor("Read Menu")) << tmux.Capture();
  tmux.Send("m");
  ASSERT_TRUE(tmux.WaitFor(" Conferences ")) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
}

// Shows a message whose second line is 120 characters of words in a terminal of that
// size; returns the line.
std::string OpenALongLine(testing_support::TmuxSession& tmux, const testing_support::TempDirectory& dir,
                          int columns, int rows) {
  std::string line;
  for (int i = 0; line.size() < 120; ++i) line += "word" + std::to_string(i) + " ";
  line.resize(120);
  line.back() = 'z';
  qwkgen::GenMessage message;
  message.lines = {"Above", line, "Below"};
  StartOnMessages(tmux, dir, {message}, columns, rows);
  OpenFirstMessage(tmux);
  return line;
}

// Read two of four messages: the conference window shows 2 unread of 4; U on one makes it
// 3; the packet closed and opened again shows 3 of 4 still.
TEST(OrvoReadingInTmux, UnreadCountsFollowReadingAndMarkingUnreadAcrossReopening) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-unread");
  std::vector<qwkgen::GenMessage> messages(4);
  for (size_t i = 0; i < messages.size(); ++i) messages[i].lines = {"Text of message " + std::to_string(i + 1)};
  StartOnMessages(tmux, dir, messages, 80, 25);
  OpenFirstMessage(tmux);
  tmux.Send("+");
  ASSERT_TRUE(tmux.WaitFor("Text of message 2")) << tmux.Capture();
  tmux.Send("Escape");
  ASSERT_TRUE(WaitForCounts(tmux, "Main", "2/4")) << tmux.Capture();
  tmux.Send("Enter");
  // The conference window covered the text; it shows again when the window has closed.
  ASSERT_TRUE(tmux.WaitFor("Text of message 2")) << tmux.Capture();
  tmux.Send("u");
  tmux.Send("Escape");
  ASSERT_TRUE(WaitForCounts(tmux, "Main", "3/4")) << tmux.Capture();

  ASSERT_NO_FATAL_FAILURE(CloseThePacket(tmux));
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("Read Menu")) << tmux.Capture();
  tmux.Send("m");
  ASSERT_TRUE(WaitForCounts(tmux, "Main", "3/4")) << tmux.Capture();
  ASSERT_NO_FATAL_FAILURE(CloseThePacket(tmux));
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  QuickExit(tmux);
}

TEST(OrvoTerminalSizeInTmux, A120CharacterLineIsOneRowAt132Columns) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-wide");
  const std::string line = OpenALongLine(tmux, dir, 132, 43);
  ASSERT_TRUE(tmux.WaitFor(line)) << tmux.Capture();
  QuickExit(tmux);
}

// Started at 80x25, the reader follows the terminal to 132x43, where the line is whole on
// one row; a terminal made too small shows a note until it is big enough again.
TEST(OrvoTerminalSizeInTmux, AResizeTo132ColumnsPutsA120CharacterLineOnOneRow) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-resize");
  const std::string line = OpenALongLine(tmux, dir, 80, 25);
  ASSERT_TRUE(tmux.WaitFor("Below")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find(line), std::string::npos) << "wrapped at 80 columns";
  tmux.Resize(132, 43);
  ASSERT_TRUE(tmux.WaitFor(line)) << tmux.Capture();
  std::vector<std::string> rows;
  std::istringstream screen(tmux.Capture());
  for (std::string row; std::getline(screen, row);) rows.push_back(row);
  ASSERT_GE(rows.size(), 43u) << tmux.Capture();
  EXPECT_NE(rows[42].find("Mem:"), std::string::npos) << "the status line on the new bottom row";
  tmux.Resize(60, 20);
  ASSERT_TRUE(tmux.WaitFor("needs at least 80x25; this terminal is 60x20")) << tmux.Capture();
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor("Subj:")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("Below"), std::string::npos) << tmux.Capture();
  QuickExit(tmux);
}

TEST(OrvoTerminalSizeInTmux, TheLastOf200LinesShowsAfterEndAt80Columns) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-long");
  qwkgen::GenMessage message;
  for (int i = 0; i < 200; ++i) message.lines.push_back("Line number " + std::to_string(i));
  StartOnMessages(tmux, dir, {message}, 80, 25);
  OpenFirstMessage(tmux);
  EXPECT_EQ(tmux.Capture().find("Line number 199"), std::string::npos);
  tmux.Send("End");
  ASSERT_TRUE(tmux.WaitFor("Line number 199")) << tmux.Capture();
  QuickExit(tmux);
}

TEST(OrvoTerminalSizeInTmux, ATooSmallTerminalIsNamedAndRefused) {
  if (!testing_support::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  testing_support::TmuxSession tmux("orvo-small");
  StartOnMessages(tmux, dir, {}, 60, 20);
  ASSERT_TRUE(tmux.WaitFor("EXIT=")) << tmux.Capture();
  const std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("ORVO needs a terminal of at least 80x25; this one is 60x20"), std::string::npos) << screen;
  EXPECT_NE(screen.find("EXIT=1"), std::string::npos) << screen;
}

}  // namespace
