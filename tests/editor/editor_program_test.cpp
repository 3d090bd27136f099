// The editor program on the in-memory screen: header, key line, windows, dialogs, leaving.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "editor/block_commands.h"
#include "editor/edit_draw.h"
#include "editor/edit_keys.h"
#include "editor/editor_keys.h"
#include "editor/editor_program.h"
#include "editor/editor_screen.h"
#include "editor/read_file_prompt.h"
#include "editor/reply_header.h"
#include "platform/memory_screen.h"
#include "platform/scripted_keyboard.h"
#include "platform/utf8_locale.h"
#include "ui/window.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
namespace keys = editor::keys;

constexpr int kRows = 25;

std::string HeaderFile(const std::string& firstLine, bool isPrivate) {
  return firstLine + "\r\nSYSOP JOE\r\nALL\r\nNew release\r\n7\r\nGENERAL\r\n1234\r\n" +
         (isPrivate ? "TRUE" : "FALSE") + "\r\n30\r\n7\r\n78\r\n27\r\n31\r\n14\r\n79\r\n112\r\n32\r\n";
}

class EditorProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("orve_prog_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    ui::StopWindowManager();
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int Run(const std::vector<std::string>& files) {
    std::string message;
    return editor::RunEditor(screen, keyboard, files, [this] { ++shells; }, message);
  }
  // Checks that the script reached this point while the editor still runs.
  void At(std::function<void()> check) { keyboard.Then(std::move(check)); }
  platform::KeyCode KeyAt(int row, int col) const { return screen.Cp437At(row, col); }

  platform::MemoryScreen screen{kRows};
  platform::ScriptedKeyboard keyboard;
  int shells = 0;
  fs::path oldDir_;
  fs::path dir_;
};

TEST_F(EditorProgramTest, HeaderRowsKeyLineAndTheReadersColours) {
  WriteFile("HEADER.DAT", HeaderFile("Reply Header File", true));
  WriteFile("NOTE.TXT", "hello\r\n");
  At([&] {
    EXPECT_EQ(screen.TrimmedRowText(0), "From: SYSOP JOE                      Reply-to: 1234");
    EXPECT_EQ(screen.TrimmedRowText(1), "  To: ALL                             Private: Yes");
    EXPECT_EQ(screen.TrimmedRowText(2), "Subj: New release                  Conference: (7) GENERAL");
    EXPECT_EQ(screen.Get(0, 0).attr, 31);   // MHEADER
    EXPECT_EQ(screen.Get(0, 6).attr, 14);   // HFROM
    EXPECT_EQ(screen.RowText(kRows - 1), editor::kKeyLine);
    EXPECT_EQ(screen.Get(kRows - 1, 0).attr, 32);  // STATUS
    // The edit window: double frame (active) from row 3, text bright on TEXT 30.
    EXPECT_EQ(screen.Cp437At(3, 0), 0xC9);
    EXPECT_EQ(screen.Get(3, 0).attr, 27);  // BORDER
    EXPECT_EQ(screen.TrimmedRowText(4), "\xBAhello" + std::string(73, ' ') + "\xBA");
    EXPECT_EQ(screen.Get(4, 1).attr, 30 | 8);
    EXPECT_EQ(screen.Cp437At(5, 1), editor::kEndOfTextMark);
    EXPECT_EQ(screen.Cp437At(kRows - 2, 0), 0xC8);
  });
  keyboard.Key(key::kEsc);
  EXPECT_EQ(Run({"NOTE.TXT"}), 0);
  EXPECT_EQ(screen.TrimmedRowText(0), "");
  EXPECT_EQ(screen.Get(0, 0).attr, 0x07);
}

// A board that reads long values sends a To of up to 70 and a Subject of up to 127
// characters: kept whole, and shown up to the labels on their right with "..." at the cut.
TEST_F(EditorProgramTest, LongAddresseeAndSubjectAreKeptAndShownUpToTheLabels) {
  const std::string to(75, 'T'), subject = "Re: " + std::string(130, 's');
  std::string header = HeaderFile("Reply Header File", true);
  header.replace(header.find("ALL\r\nNew release"), 16, to + "\r\n" + subject);
  WriteFile("HEADER.DAT", header);
  editor::ReplyHeader read;
  editor::EditorColours colours;
  ASSERT_TRUE(editor::ParseReplyHeader(header, read, colours));
  EXPECT_EQ(read.To, to.substr(0, 70));
  EXPECT_EQ(read.Subject, subject.substr(0, 127));
  WriteFile("NOTE.TXT", "hello\r\n");
  At([&] {
    EXPECT_EQ(screen.TrimmedRowText(1), "  To: " + std::string(25, 'T') + "...    Private: Yes");
    EXPECT_EQ(screen.TrimmedRowText(2), "Subj: Re: " + std::string(21, 's') + "... Conference: (7) GENERAL");
  });
  keyboard.Key(key::kEsc);
  EXPECT_EQ(Run({"NOTE.TXT"}), 0);
}

TEST_F(EditorProgramTest, AWrongFirstLineMeansNoHeaderAndDefaultColours) {
  WriteFile("HEADER.DAT", HeaderFile("Reply header file", false));
  At([&] {
    EXPECT_EQ(screen.Cp437At(0, 0), 0xC9);
    EXPECT_EQ(screen.Get(0, 0).attr, 0x07);
    EXPECT_EQ(screen.Cp437At(1, 1), editor::kEndOfTextMark);
    EXPECT_EQ(screen.Get(kRows - 1, 0).attr, 0x70);
  });
  keyboard.Key(key::kF10);  // no file name: nothing saved, no question
  EXPECT_EQ(Run({}), 0);
  EXPECT_TRUE(keyboard.Exhausted());
}

TEST_F(EditorProgramTest, TypedTextIsSavedWithF10AsCrLfLines) {
  keyboard.Type("first line").Key(key::kEnter).Type("second").Key(key::kF10);
  EXPECT_EQ(Run({"NEW.TXT"}), 0);
  EXPECT_EQ(ReadFile("NEW.TXT"), "first line\r\nsecond\r\n");
}

// Told by the header file that the reply may hold any character, the editor reads and
// writes UTF-8 and keeps a typed character that CP437 lacks; without that word it keeps
// CP437 and such a character is not taken.
TEST_F(EditorProgramTest, AReplyThatMayBeUtf8KeepsTypedCharactersCp437Lacks) {
  const std::string nihon = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
  for (const bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8 reply" : "CP437 reply");
    WriteFile("HEADER.DAT", HeaderFile("Reply Header File", false) + (utf8 ? "UTF-8\r\n" : ""));
    WriteFile("REPLY.MSG", utf8 ? "caf\xC3\xA9\r\n" : "caf\x82\r\n");
    keyboard.Key(key::kCtrlEnd).Key(key::kEnd).Type(" ").TypeUtf8(nihon + "!");
    At([&] {
      const std::string row = screen.RowUtf8(4);
      EXPECT_NE(row.find(utf8 ? "caf\xC3\xA9 " + nihon + "!" : "caf\xC3\xA9 !"), std::string::npos) << row;
    });
    keyboard.Key(key::kF10);
    EXPECT_EQ(Run({"REPLY.MSG"}), 0);
    EXPECT_EQ(ReadFile("REPLY.MSG"), utf8 ? "caf\xC3\xA9 " + nihon + "!\r\n" : "caf\x82 !\r\n");
    ui::StopWindowManager();
  }
}

// Each file keeps its own line ends: a Unix file stays LF, a DOS one CR LF, an old Mac one CR.
TEST_F(EditorProgramTest, AFileKeepsItsLineEndsWhenSaved) {
  struct Case {
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"one\ntwo\n", "one\ntwo\nadded\n"},
      {"one\r\ntwo\r\n", "one\r\ntwo\r\nadded\r\n"},
      {"one\rtwo\r", "one\rtwo\radded\r"},
      {"one", "one\r\nadded\r\n"},  // no line end to follow: the DOS one
  };
  for (const Case& c : cases) {
    WriteFile("TEXT.TXT", c.before);
    keyboard.Key(key::kCtrlEnd).Key(key::kEnd).Key(key::kEnter).Type("added").Key(key::kF10);
    EXPECT_EQ(Run({"TEXT.TXT"}), 0);
    EXPECT_EQ(ReadFile("TEXT.TXT"), c.after);
    ui::StopWindowManager();
  }
}

// The notice about wrapped lines closes with the first key; only Esc and Enter are spent
// on it, anything else goes into the text.
TEST_F(EditorProgramTest, TheFirstKeyTypedAtALoadNoticeGoesIntoTheText) {
  struct Case {
    platform::KeyCode first;
    std::string start;
  };
  const Case cases[] = {{'x', "xwww"}, {key::kEnter, "wwww"}, {key::kEsc, "wwww"}};
  for (const Case& c : cases) {
    WriteFile("LONG.TXT", std::string(30, 'w') + " " + std::string(90, 'v') + "\n");
    keyboard.Then([this] { EXPECT_GE(screen.Find("long line wrapped").first, 0) << screen.Dump(); })
        .Key(c.first)
        .Key(key::kF10);
    EXPECT_EQ(Run({"LONG.TXT"}), 0);
    const std::string text = ReadFile("LONG.TXT");
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    ui::StopWindowManager();
  }
}

TEST_F(EditorProgramTest, LeavingAsksOnlyAboutTheChangedWindow) {
  WriteFile("ONE.TXT", "one\r\n");
  WriteFile("TWO.TXT", "two\r\n");
  keyboard.Keys({key::F(2), keys::kAltN}).Type("x").Key(key::kEsc);
  At([&] {
    auto [row, col] = screen.Find(editor::kSaveQuestion);
    EXPECT_EQ(row, kRows / 2 - 2);
    EXPECT_EQ(col, 40 - 25 / 2);
    EXPECT_EQ(screen.Get(row, col).attr, 0x0F);
    // Window 2 (frame from row 11) is the one asked about: its frame is double.
    EXPECT_EQ(screen.Cp437At(11, 0), 0xC9);
    EXPECT_EQ(screen.Cp437At(0, 0), 0xDA);
  });
  keyboard.Key('y');
  EXPECT_EQ(Run({"ONE.TXT", "TWO.TXT"}), 0);
  EXPECT_EQ(ReadFile("TWO.TXT"), "xtwo\r\n");
  EXPECT_EQ(ReadFile("ONE.TXT"), "one\r\n");
}

TEST_F(EditorProgramTest, EscAtTheSaveQuestionReturnsToTheSameWindow) {
  WriteFile("ONE.TXT", "one\r\n");
  WriteFile("TWO.TXT", "two\r\n");
  keyboard.Keys({keys::kAlt2}).Type("a").Keys({key::kEsc, key::kEsc});
  At([&] { EXPECT_EQ(screen.Find(editor::kSaveQuestion).first, -1); });
  keyboard.Type("b").Key(key::kF10);  // F10 saves the active window: still window 2
  EXPECT_EQ(Run({"ONE.TXT", "TWO.TXT"}), 0);
  EXPECT_EQ(ReadFile("TWO.TXT"), "abtwo\r\n");
  EXPECT_EQ(ReadFile("ONE.TXT"), "one\r\n");
}

TEST_F(EditorProgramTest, NoQuestionForAnUnchangedWindow2) {
  WriteFile("ONE.TXT", "one\r\n");
  keyboard.Keys({key::F(2), keys::kAltN, key::kDown, key::kRight, key::kEsc});
  EXPECT_EQ(Run({"ONE.TXT"}), 0);  // a question would read past the end of the keys
}

TEST_F(EditorProgramTest, AFailedSaveSaysWhyAndKeepsTheEditorRunning) {
  const std::string failure = "Could not save gone/NOTE.TXT: Path not found";
  keyboard.Type("reply text").Key(key::kF10);
  At([&] {
    EXPECT_EQ(screen.TrimmedRowText(1), "\xBAreply text" + std::string(68, ' ') + "\xBA");
    EXPECT_NE(screen.Find(failure).first, -1);
  });
  keyboard.Keys({' ', key::kEsc});
  At([&] { EXPECT_NE(screen.Find(editor::kSaveQuestion).first, -1); });
  keyboard.Key('y');  // fails again: said so, then back to editing
  At([&] { EXPECT_NE(screen.Find(failure).first, -1); });
  keyboard.Key(' ');
  At([&] {
    EXPECT_EQ(screen.Find(editor::kSaveQuestion).first, -1);
    EXPECT_EQ(screen.Find(failure).first, -1);
  });
  keyboard.Keys({key::kEsc, 'n'});
  EXPECT_EQ(Run({"gone/NOTE.TXT"}), 0);
}

TEST_F(EditorProgramTest, ATextWithoutAFileAsksForANameInsteadOfBeingDropped) {
  keyboard.Type("draft").Key(key::kF10);
  At([&] { EXPECT_NE(screen.RowText(kRows / 2 - 1).find(editor::kSaveAsTitle), std::string::npos); });
  keyboard.Key(key::kEsc);  // no name: back to the text
  At([&] { EXPECT_EQ(screen.Find(editor::kSaveAsTitle).first, -1); });
  keyboard.Keys({key::kEsc, 'y'}).Type("DRAFT.TXT").Key(key::kEnter);
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(ReadFile("DRAFT.TXT"), "draft\r\n");
}

TEST_F(EditorProgramTest, ANameTypedForSavingReplacesAFileOnlyWhenTheUserSaysSo) {
  WriteFile("TAKEN.TXT", "theirs\r\n");
  keyboard.Type("mine").Key(key::kF10).Type("TAKEN.TXT").Key(key::kEnter);
  At([&] { EXPECT_NE(screen.Find(std::string("TAKEN.TXT") + editor::kOverwriteQuestion).first, -1); });
  keyboard.Key('n');
  At([&] { EXPECT_EQ(ReadFile("TAKEN.TXT"), "theirs\r\n"); });
  keyboard.Key(key::kF10).Type("TAKEN.TXT").Keys({key::kEnter, 'y'});
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(ReadFile("TAKEN.TXT"), "mine\r\n");
}

// "\x8E" is the CP437 Ä typed, "\xC3\x84" the UTF-8 one a file name holds.
TEST_F(EditorProgramTest, ANameTypedForSavingIsSpeltAsTheLocaleSpellsFileNames) {
  testing_support::Utf8Locale utf8;
  WriteFile("\xC3\x84rger.TXT", "theirs\r\n");
  keyboard.Type("mine").Key(key::kF10).Type("\x8Erger.TXT").Key(key::kEnter);
  At([&] { EXPECT_NE(screen.Find(std::string("\x8Erger.TXT") + editor::kOverwriteQuestion).first, -1); });
  keyboard.Key('y');
  EXPECT_EQ(Run({}), 0);
  EXPECT_EQ(ReadFile("\xC3\x84rger.TXT"), "mine\r\n");
}

// A directory or FIFO named on the command line is refused at once, never waited on,
// and the window gets no name, so saving can never replace it.
TEST_F(EditorProgramTest, WhatIsNotARegularFileIsRefusedAtStart) {
  fs::create_directory(dir_ / "SUB");
  ASSERT_EQ(::mkfifo((dir_ / "PIPE").c_str(), 0600), 0);
  for (const std::string name : {"SUB", "PIPE"}) {
    At([&] { EXPECT_NE(screen.Find(name + " is not a regular file").first, -1) << name; });
    keyboard.Key(key::kEnter).Type("x").Key(key::kF10);
    At([&] { EXPECT_NE(screen.Find(editor::kSaveAsTitle).first, -1) << name; });
    keyboard.Keys({key::kEsc, key::kEsc, 'n'});
    EXPECT_EQ(Run({name}), 0);
    EXPECT_TRUE(keyboard.Exhausted());
    ui::StopWindowManager();
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "SUB"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "PIPE"));
}

TEST_F(EditorProgramTest, WhatDoesNotFitIsToldAtLoadAndF10WithoutAnEditKeepsTheFile) {
  std::string bytes;
  for (int i = 0; i < 1001; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  bytes += std::string(90, 'w') + "\n";
  WriteFile("BIG.TXT", bytes);
  At([&] { EXPECT_NE(screen.Find("BIG.TXT: lines past 1000 left out").first, -1); });
  keyboard.Keys({key::kEnter, key::kF10});
  EXPECT_EQ(Run({"BIG.TXT"}), 0);
  EXPECT_EQ(ReadFile("BIG.TXT"), bytes);
}

// After an edit, a file loaded in part is never written over: F10 asks, and the text goes
// only under another name (the original's own name is refused).
TEST_F(EditorProgramTest, AnEditedFileLoadedInPartIsSavedOnlyUnderAnotherName) {
  std::string bytes;
  for (int i = 0; i < 1001; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  WriteFile("BIG.TXT", bytes);
  keyboard.Key(key::kEnter).Type("x").Key(key::kF10);
  At([&] { EXPECT_NE(screen.Find(std::string("BIG.TXT") + editor::kPartlyLoadedQuestion).first, -1); });
  keyboard.Key('y').Type("big.txt").Key(key::kEnter);
  At([&] { EXPECT_NE(screen.Find(editor::kSameFileRefused).first, -1); });
  keyboard.Key(' ');
  keyboard.Key(key::kEsc);  // the save question of leaving: the same road
  At([&] { EXPECT_NE(screen.Find(editor::kSaveQuestion).first, -1); });
  keyboard.Key('y');
  At([&] { EXPECT_NE(screen.Find(std::string("BIG.TXT") + editor::kPartlyLoadedQuestion).first, -1); });
  keyboard.Key('n').Key(key::kF10).Key(key::kEnter).Type("PART.TXT").Key(key::kEnter);
  EXPECT_EQ(Run({"BIG.TXT"}), 0);
  EXPECT_TRUE(keyboard.Exhausted());
  EXPECT_EQ(ReadFile("BIG.TXT"), bytes);
  const std::string part = ReadFile("PART.TXT");
  EXPECT_EQ(part.substr(0, 9), "xline 0\r\n");
  EXPECT_NE(part.find("line 999\r\n"), std::string::npos);
  EXPECT_EQ(part.find("line 1000"), std::string::npos);
}

// A Ctrl-Z inside the text is a character: an edit saves the text after it too.
TEST_F(EditorProgramTest, ACtrlZInsideTheTextIsKeptThroughAnEdit) {
  WriteFile("Z.TXT", "one\r\ntwo \x1A three\r\nfour\r\n\x1A");
  keyboard.Type("x").Key(key::kF10);
  EXPECT_EQ(Run({"Z.TXT"}), 0);
  EXPECT_EQ(ReadFile("Z.TXT"), "xone\r\ntwo \x1A three\r\nfour\r\n");
}

TEST_F(EditorProgramTest, ASecondNameReplacesAMissingFirstFileInTheSameWindow) {
  WriteFile("TWO.TXT", "two\r\n");
  keyboard.Type("z").Keys({key::kF10});
  EXPECT_EQ(Run({"MISSING.TXT", "TWO.TXT"}), 0);
  EXPECT_EQ(ReadFile("TWO.TXT"), "ztwo\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "MISSING.TXT"));
}

TEST_F(EditorProgramTest, SplitGivesEachWindowHalfTheEditArea) {
  WriteFile("HEADER.DAT", HeaderFile("Reply Header File", false));
  keyboard.Key(key::F(2));
  At([&] {
    // H = 3, m = 13: window 1 rows 4-11, window 2 rows 14-22.
    EXPECT_EQ(screen.Cp437At(3, 0), 0xC9);
    EXPECT_EQ(screen.Cp437At(12, 0), 0xC8);
    EXPECT_EQ(screen.Cp437At(13, 0), 0xDA);
    EXPECT_EQ(screen.Cp437At(23, 0), 0xC0);
    EXPECT_EQ(screen.Cp437At(14, 1), editor::kEndOfTextMark);
  });
  keyboard.Key(key::F(2));
  At([&] { EXPECT_EQ(screen.Cp437At(23, 0), 0xC8); });
  keyboard.Key(key::kEsc);
  Run({});
}

// A resize keeps the editor 80 columns wide and lays it out for the rows there are: the
// split windows share the new rows, the key line is on the last one, and the header and
// the text are drawn again.
TEST_F(EditorProgramTest, AResizeLaysTheWindowsOutForTheNewRows) {
  WriteFile("HEADER.DAT", HeaderFile("Reply Header File", false));
  WriteFile("NOTE.TXT", "hello\r\n");
  keyboard.Key(key::F(2));
  keyboard.Then([&] { screen.Resize(43, 132); }).Resize();
  At([&] {
    EXPECT_EQ(screen.TrimmedRowText(0), "From: SYSOP JOE                      Reply-to: 1234");
    EXPECT_EQ(screen.RowText(42).substr(0, 80), editor::kKeyLine);
    // H = 3, m = 22: window 1 rows 4-20, window 2 rows 23-40.
    EXPECT_EQ(screen.Cp437At(21, 0), 0xC8);
    EXPECT_EQ(screen.Cp437At(22, 0), 0xDA);
    EXPECT_EQ(screen.Cp437At(41, 0), 0xC0);
    EXPECT_EQ(screen.Cp437At(41, 79), 0xD9) << "80 columns wide";
    EXPECT_EQ(screen.RowText(4).substr(1, 5), "hello");
  });
  keyboard.Then([&] { screen.Resize(20, 80); }).Resize();
  keyboard.Key('x');  // not typed into the text while the note is shown
  At([&] { EXPECT_EQ(screen.TrimmedRowText(0), "needs at least 80x25; this terminal is 80x20"); });
  keyboard.Then([&] { screen.Resize(kRows, 80); }).Resize();
  At([&] {
    EXPECT_EQ(screen.RowText(kRows - 1), editor::kKeyLine);
    EXPECT_EQ(screen.Cp437At(12, 0), 0xC8);
    EXPECT_EQ(screen.Cp437At(23, 0), 0xC0);
    EXPECT_EQ(screen.RowText(4).substr(1, 6), "hello ");
  });
  keyboard.Key(key::kEsc);
  EXPECT_EQ(Run({"NOTE.TXT"}), 0);
}

// The block marked in window 1 leaves its highlight there when window 2 unmarks it,
// marks its own or copies it over.
TEST_F(EditorProgramTest, BothSplitWindowsShowTheBlockAsItIs) {
  WriteFile("ONE.TXT", "a\r\nb\r\n");
  WriteFile("TWO.TXT", "c\r\nd\r\n");
  for (const platform::KeyCode k : {key::F(5), key::F(7), keys::kAltC}) {
    keyboard.Keys({key::F(2), key::F(7)});
    At([&] { EXPECT_EQ(screen.Get(1, 1).attr, 0x70); });
    keyboard.Keys({keys::kAltN, k});
    At([&] { EXPECT_EQ(screen.Get(1, 1).attr, 0x0F) << k; });
    keyboard.Key(key::kEsc);
    if (k == keys::kAltC) keyboard.Key('n');  // window 2 got the copied line
    EXPECT_EQ(Run({"ONE.TXT", "TWO.TXT"}), 0);
    EXPECT_TRUE(keyboard.Exhausted());
    ui::StopWindowManager();
  }
}

TEST_F(EditorProgramTest, HelpWindowShowsItsTitleAndPlainLines) {
  keyboard.Key(key::kF1);
  At([&] {
    const int top = kRows / 2 - 10;
    EXPECT_NE(screen.RowText(top - 1).find(" ORVE Help "), std::string::npos);
    EXPECT_NE(screen.RowText(top).find("ORVE, the reply editor"), std::string::npos);
    EXPECT_EQ(screen.Get(top, 10).attr, 0x70);
  });
  keyboard.Keys({'q', key::kEsc});
  Run({});
  EXPECT_EQ(shells, 0);
}

TEST_F(EditorProgramTest, BlockMessageAndReadFileDialogs) {
  WriteFile("PART.TXT", "inserted\r\n");
  keyboard.Key(keys::kAltC);
  At([&] {
    const auto [row, col] = screen.Find(editor::kNoLinesMarked);
    EXPECT_EQ(row, kRows / 2 - 2);
    EXPECT_EQ(col, 40 - 15 / 2);
  });
  keyboard.Keys({' ', keys::kAltR}).Type("PART.TXX");
  At([&] { EXPECT_NE(screen.RowText(kRows / 2 - 1).find(" Read file "), std::string::npos); });
  keyboard.Keys({key::kBackspace, 'T', key::kEnter, keys::kAltR}).Type("NOPE.TXT").Key(key::kEnter);
  At([&] { EXPECT_NE(screen.Find(editor::kFileNotFound).first, -1); });
  keyboard.Keys({' ', key::kF10});
  EXPECT_EQ(Run({"OUT.TXT"}), 0);
  EXPECT_EQ(ReadFile("OUT.TXT"), "inserted\r\n");
}

TEST_F(EditorProgramTest, BlockLinesHighlightAndTheCursorShowsTheMode) {
  WriteFile("T.TXT", "a\r\nb\r\nc\r\n");
  keyboard.Keys({key::kDown, key::F(7)});
  At([&] {
    EXPECT_EQ(screen.Get(2, 1).attr, 0x70);
    EXPECT_EQ(screen.Get(1, 1).attr, 0x0F);
    EXPECT_EQ(screen.CursorShape(), ui::NormalCursorShape());
  });
  keyboard.Key(key::kIns);
  At([&] { EXPECT_NE(screen.CursorShape(), ui::NormalCursorShape()); });
  keyboard.Key(key::kEsc);
  Run({"T.TXT"});
}

TEST_F(EditorProgramTest, AltSRunsTheShellAndRepaints) {
  keyboard.Key(keys::kAltS).Key(key::kEsc);
  Run({});
  EXPECT_EQ(shells, 1);
}

}  // namespace
