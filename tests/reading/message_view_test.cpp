#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "config/config_location.h"
#include "config/configuration_window.h"
#include "message_window_test_support.h"
#include "platform/char_width.h"
#include "qwk/message_body.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "reading/find.h"
#include "reading/hidden_lines.h"
#include "reading/message_header.h"
#include "reading/message_index.h"
#include "reading/message_pager.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;
using platform::MouseButton;

class MessageViewTest : public MessagePacketTest {
 protected:
  // Shows the current message with keys (Esc is appended) and returns the key that
  // ended the paging.
  platform::KeyCode Show(std::initializer_list<platform::KeyCode> script = {}) {
    for (platform::KeyCode code : script) keys.Key(code);
    return ShowWith([] {});
  }

  platform::KeyCode ShowWith(std::function<void()> atEnd) {
    keys.Then(std::move(atEnd)).Key(key::kEsc);
    return ShowScripted();
  }

  // Shows the current message; the keys already scripted must end the paging.
  platform::KeyCode ShowScripted() {
    OpenMessageView(view);
    qwk::MessageEntry& message = *qwk::CurrentMessageEntry();
    const bool replies = qwk::CurrentConference == qwk::kRepliesIndex;
    qwk::LoadMessageText(message, replies);
    const platform::KeyCode code = ShowCurrentMessage(view, message, replies, true);
    CloseMessageView(view);
    return code;
  }

  // The text rows as drawn (MESSAGEBOX on: screen rows 5.., columns 1-78).
  // Rows 3 and 4 (the subject's row and the rule or frame below it) of a message whose
  // HEADERS.DAT holds the subject.
  std::pair<std::string, std::string> SubjectRows(const std::string& subject, bool utf8) {
    qwkgen::GenMessage message = Text({"Body text."});
    message.utf8 = utf8;
    message.subject = subject;
    qwkgen::PacketDescription board = Board({message});
    board.headersFile = true;
    Open(board);
    Enter(1, 0);
    std::pair<std::string, std::string> rows;
    ShowWith([&] {
      rows = utf8 ? std::pair(screen.RowUtf8(3), screen.RowUtf8(4)) : std::pair(screen.RowText(3), screen.RowText(4));
    });
    return rows;
  }

  std::string TextRow(int row) const { return ui::TrimRight(screen.RowText(5 + row).substr(1, 78)); }

  MessageView view;
};

TEST_F(MessageViewTest, HeaderShowsEveryFieldInItsPlace) {
  qwkgen::GenMessage message = Text({"Hi John."});
  message.number = 4711;
  message.referTo = 4700;
  message.status = '*';
  message.subject = "Weekend plans";
  Open(Board({Text({"first"}), message}));
  Enter(1, 1);
  std::vector<std::string> rows;
  std::vector<ui::Attr> attrs;
  std::string text;
  ShowWith([&] {
    for (int row = 0; row < 5; ++row) rows.push_back(screen.RowText(row));
    attrs = {screen.Get(1, 6).attr, screen.Get(3, 6).attr, screen.Get(0, 70).attr};
    text = TextRow(0);
  });
  EXPECT_EQ(rows[0].substr(0, 22), "Date: 01-15-26 (12:00)");
  EXPECT_EQ(rows[0].substr(35, 16), "Number: 4711    ");
  EXPECT_EQ(rows[0].substr(58, 22), "Message     2 of     2");
  EXPECT_EQ(rows[1].substr(0, 31), "From: JANE ROE                 ");
  EXPECT_EQ(rows[1].substr(35, 12), "Refer#: 4700");
  EXPECT_EQ(rows[2].substr(0, 14), "  To: JOHN DOE");
  EXPECT_EQ(rows[2].substr(36, 16), "Recvd: NO  (PVT)");
  EXPECT_EQ(rows[3].substr(0, 19), "Subj: Weekend plans");
  EXPECT_EQ(rows[3].substr(37, 19), "Conf: (1) General  ");
  EXPECT_EQ(static_cast<uint8_t>(rows[4][40]), 0xC4);  // the text box's frame
  const ui::ColourSet& colours = ui::TheSettings.colours;
  EXPECT_EQ(attrs, (std::vector<ui::Attr>{colours.HFROM, colours.HSUBJ, colours.HQXN}));
  EXPECT_EQ(text, "Hi John.");
}

// Each row is written over the one before it, as paging through a full conference does.
TEST_F(MessageViewTest, MessageCountsHoldFiveDigitsAndClearLongerOnes) {
  struct Case {
    int position;
    uint16_t count;
    const char* shown;
  };
  const Case cases[] = {{9999, 10000, "Message 10000 of 10000"},
                        {0, 10000, "Message     1 of 10000"},
                        {65534, 65535, "Message 65535 of 65535"},
                        {0, 1, "Message     1 of     1"}};
  Open(Board({Text({"text"})}));
  Enter(1, 0);
  qwk::ConferenceEntry& conference = qwk::CurrentConferenceEntry();
  const uint16_t realCount = conference.MessageCount;
  const qwk::MessageEntry message = *qwk::CurrentMessageEntry();
  ui::PanelWindow header;
  OpenMessageHeader(header, false);
  for (const Case& c : cases) {
    qwk::CurrentPosition[qwk::CurrentConference] = static_cast<uint16_t>(c.position);
    conference.MessageCount = c.count;
    WriteMessageHeader(header, message, false);
    EXPECT_EQ(screen.RowText(0).substr(58, 22), c.shown) << c.position;
  }
  header.Close();
  conference.MessageCount = realCount;
  qwk::CurrentPosition[qwk::CurrentConference] = 0;
}

TEST_F(MessageViewTest, ALongConferenceNameStopsBeforeThePrevButton) {
  qwkgen::PacketDescription board = Board({Text({"text"})});
  board.conferences[1].name = "Fidonet [FidoNet] General Chat 101";
  Open(board);
  Enter(1, 0);
  std::string row3;
  ShowWith([&] { row3 = screen.RowText(3); });
  EXPECT_EQ(row3.substr(37, 25), "Conf: (1) Fidonet [FidoN ");
  EXPECT_EQ(row3.substr(62, 6), " Prev ");
}

TEST_F(MessageViewTest, HdrToFromSwapsTheNameRowsAndFlagsShowWhenSet) {
  ui::TheSettings.HDRTOFROM = true;
  Open(Board({Text({"text"})}));
  Enter(1, 0);
  qwk::CurrentMessageEntry()->Flags = qwk::kFlagMarked | qwk::kFlagSaved;
  std::string row1;
  std::string row2;
  ShowWith([&] {
    row1 = screen.RowText(1);
    row2 = screen.RowText(2);
  });
  EXPECT_EQ(row1.substr(0, 14), "  To: JOHN DOE");
  EXPECT_EQ(row2.substr(0, 14), "From: JANE ROE");
  EXPECT_EQ(row1.substr(55, 25), "             Marked Saved");
}

TEST_F(MessageViewTest, ToFromSwappedWithAltCRelabelsTheShownHeaderAtOnce) {
  config::ConfigDirectory = work_.Path() + "/";
  config::RegisterConfigurationKey();
  Open(Board({Text({"text"})}));
  Enter(1, 0);
  std::string row1;
  std::string row2;
  // Alt-C, the screen that holds "To/From instead of From/To", its item switched, F10.
  keys.Key(key::AltLetter('C')).Key('T');
  for (int down = 0; down < 6; ++down) keys.Key(key::kDown);
  keys.Key(' ').Key(key::kF10);
  ShowWith([&] {
    row1 = screen.RowText(1);
    row2 = screen.RowText(2);
  });
  ui::RegisterGlobalKey(key::AltLetter('C'), nullptr);
  config::ConfigDirectory.clear();
  EXPECT_TRUE(ui::TheSettings.HDRTOFROM);
  EXPECT_EQ(row1.substr(0, 14), "  To: JOHN DOE");
  EXPECT_EQ(row2.substr(0, 14), "From: JANE ROE");
}

TEST_F(MessageViewTest, FindHitIsHighlightedOnTheMessageItWasFoundIn) {
  Open(Board({Text({"one", "two", "three"})}));
  Enter(1, 0);
  FindHit = FindHitPlace{HitField::kTextLine, 1};
  ui::Attr lineAttr = 0;
  ui::Attr otherAttr = 0;
  ShowWith([&] {
    lineAttr = screen.Get(6, 1).attr;
    otherAttr = screen.Get(5, 1).attr;
  });
  EXPECT_EQ(lineAttr, ui::TheSettings.colours.HIGHLIGHT);
  EXPECT_EQ(otherAttr, ui::TheSettings.colours.TEXT);
}

// Only the display row that holds the hit is marked, and it is scrolled into view when
// it lies below the first page.
TEST_F(MessageViewTest, FindMarksTheWrappedRowOfTheHitAndScrollsToIt) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "word" + std::to_string(i) + " ";
  const char* kThirdRow = "word23 word24 word25 word26 word27 word28 word29 needle after";
  struct Case {
    int linesBefore;
    std::string hitLine;
    const char* row;  // the marked row as shown
  } cases[] = {
      {2, words + "needle after", kThirdRow},
      {40, words + "needle after", kThirdRow},
      {40, "\tneedle first", "        needle first"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (int i = 0; i < c.linesBefore; ++i) lines.push_back("Line " + std::to_string(i));
    lines.push_back(c.hitLine);
    lines.push_back("the end");
    Open(Board({Text(lines)}));
    Enter(1, 0);
    SetFindText("needle");
    ASSERT_TRUE(MessageTest(*qwk::CurrentMessageEntry(), false));
    std::vector<std::string> marked;
    ShowWith([&] {
      for (int row = 0; row < 18; ++row) {
        if (screen.Get(5 + row, 1).attr == ui::TheSettings.colours.HIGHLIGHT) marked.push_back(TextRow(row));
      }
    });
    EXPECT_EQ(marked, std::vector<std::string>{c.row}) << c.linesBefore << c.hitLine;
    qwk::CloseMessageFile();
    qwk::ReleaseConferenceTable();
  }
}

TEST_F(MessageViewTest, PagingKeysAndDigitsScrollTheText) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("Line " + std::to_string(i));
  Open(Board({Text(lines)}));
  Enter(1, 0);
  std::string top;
  keys.Key(key::kPgDn).Then([&] { top = TextRow(0); });
  keys.Key('2');  // the keypad's Down
  std::string afterDigit;
  keys.Then([&] { afterDigit = TextRow(0); });
  EXPECT_EQ(Show({' '}), key::kEsc);
  EXPECT_EQ(top, "Line 17");  // 18 rows, a page is 17
  EXPECT_EQ(afterDigit, "Line 18");
}

TEST_F(MessageViewTest, PersonalBeepSoundsOncePerDisplayOnlyWhenOn) {
  Open(Board({Text({"Hello"})}));
  Enter(1, 0);
  qwk::ThePacketInfo.UserName = "JOHN DOE";
  Show({key::kDown, key::kUp});
  std::vector<int> hertz;
  for (const platform::Tone& tone : screen.Tones()) {
    if (tone.hertz != 0) hertz.push_back(tone.hertz);
  }
  EXPECT_EQ(hertz, (std::vector<int>{1400, 1500, 1600}));
  screen.ClearTones();
  ui::TheSettings.PERSONALBEEP = false;
  Show();
  EXPECT_TRUE(screen.Tones().empty());
}

TEST_F(MessageViewTest, ClicksPageByTheTextHalfAndPressHeaderButtons) {
  Open(Board({Text({"short"})}));
  Enter(1, 0);
  struct Case {
    int row;
    int col;
    platform::KeyCode expected;
  } cases[] = {
      {20, 10, ' '},  // lower half: as space, which moves on from the only page
      {6, 10, '-'},   // upper half on the first page: the previous message
      {2, 54, 'R'},   // " Reply "
      {2, 63, '+'},   // " Next "
      {2, 71, 'I'},   // " Index "
      {3, 63, '-'},   // " Prev "
  };
  for (const Case& c : cases) {
    keys.Click(MouseButton::Left, c.row, c.col);
    EXPECT_EQ(ShowScripted(), c.expected) << c.row << "," << c.col;
  }
}

struct BadInput {
  const char* name;
  qwkgen::GenMessage message;
  int expectedLines;
};

qwkgen::GenMessage Lines(std::vector<std::string> lines, std::string blockCount = "") {
  qwkgen::GenMessage message;
  message.lines = std::move(lines);
  message.blockCountField = std::move(blockCount);
  return message;
}

std::vector<std::string> Repeat(const std::string& line, int count) {
  return std::vector<std::string>(static_cast<size_t>(count), line);
}

class MessageViewBadInputTest : public MessageViewTest,
                                public ::testing::WithParamInterface<BadInput> {};

TEST_P(MessageViewBadInputTest, ShowsWhatThereIsAndPagesWithoutFault) {
  Open(Board({GetParam().message}));
  Enter(1, 0);
  EXPECT_EQ(Show({key::kEnd, key::kPgDn, key::kRight, key::kRight, key::kHome, key::kPgUp}),
            key::kEsc);
  EXPECT_EQ(qwk::LineCount, GetParam().expectedLines) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageViewBadInputTest,
    ::testing::Values(
        BadInput{"no text blocks", Lines({}, "1"), 0},
        BadInput{"200 lines", Lines(Repeat("x", 200)), 200},
        BadInput{"200 characters without a line end", Lines({std::string(200, 'w')}), 1},
        BadInput{"only ANSI codes", Lines(Repeat("\x1B[1;31m\x1B[0m", 5)), 5},
        BadInput{"tabs", Lines({"a\tb\tc", "\t\t\t\t\t\t\t\t\t\t\t"}), 1},
        BadInput{"NUL bytes", Lines({std::string("a\0b", 3), std::string(5, '\0')}), 2},
        BadInput{"a [ on every line", Lines(Repeat("[x] item", 30)), 30}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
      std::string name;
      for (const char* p = info.param.name; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

// A resize lays the message window out at the new size: its text is wrapped again at the
// new width and reaches the new bottom rows, and the header and the status line follow.
// A terminal made too small shows only a note, takes no keys, and a good size brings the
// window back as it was.
TEST_F(MessageViewTest, ResizeLaysTheWindowOutAgainAtTheNewSize) {
  std::string line;
  for (int i = 0; line.size() < 600; ++i) line += (line.empty() ? "" : " ") + std::string("word") + std::to_string(i);
  std::vector<std::string> lines = {"Before", line};
  for (int i = 0; i < 60; ++i) lines.push_back("Line " + std::to_string(i));
  Open(Board({Text(lines)}));
  Enter(1, 0);
  const auto resize = [this](int rows, int columns) {
    keys.Then([this, rows, columns] { screen.Resize(rows, columns); }).Resize();
  };
  // The text window (MESSAGEBOX on) runs from screen row 5 to rows - 3, inside its frame.
  const auto checkLayout = [this](int rows, int columns) {
    EXPECT_EQ(CharAt(4, columns - 1), 0xBF) << "the frame's top right corner at the new edge";
    EXPECT_EQ(screen.RowText(5).substr(1, 6), "Before");
    const std::string wrapped = ui::TrimRight(screen.RowText(6).substr(1, static_cast<size_t>(columns - 2)));
    EXPECT_GT(wrapped.size(), static_cast<size_t>(columns - 12)) << wrapped;
    EXPECT_LE(wrapped.size(), static_cast<size_t>(columns - 2)) << wrapped;
    EXPECT_EQ(CharAt(rows - 2, 0), 0xC0) << "the frame's bottom left corner";
    EXPECT_EQ(screen.RowText(rows - 3).substr(1, 5), "Line ") << screen.Dump();
    EXPECT_EQ(screen.RowText(rows - 1).substr(static_cast<size_t>(columns - 19)), "Mem: 640k 9:05 am  ");
  };
  resize(43, 132);
  keys.Then([&] { checkLayout(43, 132); });
  resize(25, 80);
  keys.Then([&] { checkLayout(25, 80); });
  resize(20, 60);
  keys.Then([this] {
    EXPECT_EQ(Row(0), "needs at least 80x25; this terminal is 60x20");
    for (int row = 1; row < 20; ++row) EXPECT_EQ(Row(row), "") << row;
  });
  keys.Key(key::kEnd);  // not acted on: the window is not to be seen
  resize(25, 80);
  ShowWith([&] {
    checkLayout(25, 80);
    EXPECT_NE(Row(0).find("Date:"), std::string::npos);
  });
}

// Long texts at terminal sizes: whatever the width, every character of every line is on
// some row of the text window, lines are cut at words, and the last line is reached.
struct TerminalSize {
  int rows;
  int columns;
};

class MessageViewSizeTest : public MessageViewTest, public ::testing::WithParamInterface<TerminalSize> {
 protected:
  void SetUp() override {
    MessageViewTest::SetUp();
    UseScreen(GetParam().rows, GetParam().columns);
  }

  // The text window (MESSAGEBOX on): screen rows 5 to rows - 3, inside the frame.
  int TextWidth() const { return GetParam().columns - 2; }
  int TextHeight() const { return GetParam().rows - 7; }
  std::string WideTextRow(int row) const {
    return ui::TrimRight(screen.RowText(5 + row).substr(1, static_cast<size_t>(TextWidth())));
  }
  std::vector<std::string> TextRows() const {
    std::vector<std::string> rows;
    for (int row = 0; row < TextHeight(); ++row) rows.push_back(WideTextRow(row));
    return rows;
  }
};

TEST_P(MessageViewSizeTest, ALineOf900CharactersIsWrappedAtWordsAndShownWhole) {
  std::string line;
  for (int i = 0; line.size() < 900; ++i) line += (line.empty() ? "" : " ") + std::string("word") + std::to_string(i);
  Open(Board({Text({"Before", line, "After"})}));
  Enter(1, 0);
  std::vector<std::string> rows;
  ShowWith([&] { rows = TextRows(); });
  ASSERT_EQ(rows[0], "Before");
  std::string joined;
  size_t row = 1;
  for (; row < rows.size() && rows[row] != "After"; ++row) {
    EXPECT_LE(rows[row].size(), static_cast<size_t>(TextWidth()));
    EXPECT_NE(rows[row].back(), ' ');
    joined += (joined.empty() ? "" : " ") + rows[row];
  }
  EXPECT_EQ(joined, line);
  ASSERT_LT(row, rows.size()) << "the line after the long one is not shown";
}

TEST_P(MessageViewSizeTest, TheLastOf200LinesIsShownAfterEnd) {
  std::vector<std::string> lines;
  for (int i = 0; i < 200; ++i) lines.push_back("Line " + std::to_string(i));
  Open(Board({Text(lines)}));
  Enter(1, 0);
  std::vector<std::string> rows;
  keys.Key(key::kEnd);
  ShowWith([&] { rows = TextRows(); });
  EXPECT_EQ(rows.back(), "Line 199");
  EXPECT_EQ(rows.front(), "Line " + std::to_string(200 - TextHeight()));
}

TEST_P(MessageViewSizeTest, AMessageOf150BlocksIsShownToItsTagline) {
  std::vector<std::string> lines;
  size_t bytes = 0;
  for (int i = 0; bytes < 150 * 128; ++i) {
    lines.push_back("Line " + std::to_string(i) + " of a message much longer than ninety-six blocks");
    bytes += lines.back().size() + 1;
  }
  lines.push_back("... the tagline at its very end");
  Open(Board({Text(lines)}));
  Enter(1, 0);
  std::vector<std::string> rows;
  keys.Key(key::kEnd);
  ShowWith([&] { rows = TextRows(); });
  EXPECT_EQ(qwk::LineCount, static_cast<int>(lines.size()));
  EXPECT_EQ(rows.back(), "... the tagline at its very end");
}

// A flowed paragraph of quoted lines that an 80-column editor broke is drawn as one
// paragraph wrapped to the window, its quote prefix on every row; escape sequences keep
// a text as it is.
TEST_P(MessageViewSizeTest, AFlowedParagraphIsRewrappedToTheWidthWithItsPrefix) {
  std::vector<std::string> lines{"Hi,"};
  std::string words;
  for (int i = 0; i < 60; ++i) words += (words.empty() ? "" : " ") + std::string(i % 3 == 0 ? "paragraph" : "of") + std::to_string(i);
  for (const std::string& piece : ui::WrapAtWords(words, 75)) lines.push_back("AB> " + piece);
  lines.push_back("---");
  Open(Board({Text(lines)}));
  Enter(1, 0);
  std::string body;
  for (const std::string& line : lines) body += line + "\xE3";
  qwk::BodyHints flowed;
  flowed.format = qwk::BodyHints::Format::kFlowed;
  flowed.columns = 80;

  for (const std::string& text : {body, "\x1B[0m" + body}) {
    std::vector<std::string> rows;
    keys.Then([&] { rows = TextRows(); }).Key(key::kEsc);
    OpenMessageView(view);
    qwk::MessageEntry& message = *qwk::CurrentMessageEntry();
    qwk::LoadMessageText(message, false);
    const qwk::DecodedBody decoded = qwk::DecodeMessageBody(text, flowed);
    qwk::MessageLines = decoded.lines;
    qwk::LineCount = static_cast<int>(decoded.lines.size());
    qwk::MessageLinesFlowed = decoded.flowed;
    ShowCurrentMessage(view, message, false, true);
    CloseMessageView(view);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (text[0] == '\x1B') {
      EXPECT_EQ(rows.size(), lines.size());
      continue;
    }
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front(), "Hi,");
    EXPECT_EQ(rows.back(), "---");
    std::string joined;
    for (size_t row = 1; row + 1 < rows.size(); ++row) {
      EXPECT_LE(rows[row].size(), static_cast<size_t>(TextWidth()));
      ASSERT_EQ(rows[row].substr(0, 4), "AB> ");
      joined += (joined.empty() ? "" : " ") + rows[row].substr(4);
      // A row ends where the next word would not have fitted.
      if (row + 2 < rows.size()) {
        EXPECT_GT(rows[row].size() + 1 + rows[row + 1].find(' ', 4) - 4, static_cast<size_t>(TextWidth()));
      }
    }
    EXPECT_EQ(joined, words);
    if (TextWidth() > 100) {
      EXPECT_LT(rows.size(), lines.size());
    }
  }
}

// A UTF-8 text is shown by its characters and wrapped by their columns.
TEST_P(MessageViewSizeTest, AUtf8TextIsShownByItsCharacters) {
  std::string wide;
  while (wide.size() < 3 * 200) wide += "\xE6\x97\xA5";  // 200 characters two columns wide
  Open(Board({Text({"caf\xC3\xA9\n\xE6\x97\xA5\xE6\x9C\xAC!\n" + wide})}));
  Enter(1, 0);
  std::vector<std::string> rows;
  ShowWith([&] {
    // Inside the frame (a line character of three bytes on either side).
    for (int row = 0; row < 3; ++row) rows.push_back(screen.RowUtf8(5 + row));
  });
  EXPECT_TRUE(qwk::MessageLinesUtf8);
  const std::string frame = "\xE2\x94\x82";
  const auto text = [&](const std::string& row) { return ui::TrimRight(row.substr(frame.size(), row.size() - 2 * frame.size())); };
  EXPECT_EQ(text(rows[0]), "caf\xC3\xA9");
  EXPECT_EQ(text(rows[1]), "\xE6\x97\xA5\xE6\x9C\xAC!");
  // Two columns a character: as many as half the width fit on a row.
  EXPECT_EQ(text(rows[2]), wide.substr(0, 3 * static_cast<size_t>(TextWidth() / 2)));
}

// A message HEADERS.DAT marks Utf8 = true: LF ends its lines and 0xE3 leads characters.
TEST_F(MessageViewTest, AMessageMarkedUtf8IsShownByItsCharacters) {
  qwkgen::GenMessage message = Text({"Un caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", "\xE3\x80\x82\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"});
  message.utf8 = true;
  qwkgen::PacketDescription board = Board({message});
  board.headersFile = true;
  Open(board);
  Enter(1, 0);
  std::vector<std::string> rows;
  ShowWith([&] {
    for (int row = 0; row < 3; ++row) rows.push_back(screen.RowUtf8(5 + row));
  });
  EXPECT_NE(rows[0].find("\xE2\x94\x82Un caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC "), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("\xE2\x94\x82\xE3\x80\x82\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 "), std::string::npos) << rows[1];
  EXPECT_EQ(rows[2].substr(3, 78), std::string(78, ' '));  // two lines, no more
}

// A subject of today's boards, whole in HEADERS.DAT, is shown whole: on the subject's row
// when it fits, else going on in the rule below it; in the index it takes the highlighted
// line when its column is too narrow.
TEST_P(MessageViewSizeTest, ALongSubjectIsShownWholeInTheHeaderAndTheIndex) {
  const std::string subject = "Re: What the mailing list said about offline readers in 2026";
  qwkgen::GenMessage message = Text({"Body text."});
  message.subject = subject;
  qwkgen::PacketDescription board = Board({message, Text({"second"})});
  board.headersFile = true;
  board.qwkeLines = true;
  Open(board);
  Enter(1, 0);
  std::vector<std::string> header;
  std::string firstTextRow;
  ShowWith([&] {
    for (int row = 0; row < 5; ++row) header.push_back(screen.RowText(row));
    firstTextRow = WideTextRow(0);
  });
  EXPECT_EQ(firstTextRow, "Body text.");  // the QWKE lines are hidden
  const size_t conf = header[3].find("Conf:");
  ASSERT_NE(conf, std::string::npos);
  // Row 4 is the text box's frame: what is not frame there is the subject's rest.
  std::string rest = header[4];
  std::erase_if(rest, [](char ch) { return ch == '\xC4' || ch == '\xDA' || ch == '\xBF'; });
  rest = ui::Trim(rest);
  EXPECT_EQ(rest.empty(), GetParam().columns > 80);
  const std::string shown = ui::Trim(header[3].substr(6, conf - 6)) + (rest.empty() ? "" : " " + rest);
  EXPECT_EQ(shown, subject);
  EXPECT_EQ(header[0].substr(header[0].size() - 22), "Message     1 of     2");

  std::vector<std::string> index;
  keys.Then([&] {
    for (int row = 3; row < 5; ++row) index.push_back(screen.RowText(row));
  }).Key(key::kEsc);
  EXPECT_FALSE(MessageIndex(qwk::CurrentConference));
  EXPECT_NE(index[0].find(subject), std::string::npos) << index[0];
  EXPECT_NE(index[1].find("Hello"), std::string::npos);
}

// Without the text box the header's own rule carries the rest of a long subject.
TEST_F(MessageViewTest, WithoutTheTextBoxALongSubjectGoesOnInTheHeadersRule) {
  ui::TheSettings.MESSAGEBOX = false;
  const auto [row3, row4] = SubjectRows("Re: What the mailing list said about offline readers in 2026", false);
  EXPECT_EQ(row3.substr(0, 37), "Subj: Re: What the mailing list said ");
  EXPECT_EQ(row4.substr(0, 37), std::string(5, '\xC4') + " about offline readers in 2026 \xC4");
}

// A long UTF-8 subject is cut by the columns its characters take, never inside one, and
// its rest goes on in the text box's frame as characters.
TEST_F(MessageViewTest, ALongUtf8SubjectGoesOnInTheFrameAsCharacters) {
  const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC";  // two characters, four columns
  const auto [row3, row4] = SubjectRows(
      "Caf\xC3\xA9 " + japanese + " notes: what the mailing list said about " + japanese + " caf\xC3\xA9s", true);
  EXPECT_NE(row3.find("Subj: Caf\xC3\xA9 " + japanese + " notes: what the  "), std::string::npos) << row3;
  EXPECT_NE(row4.find(" mailing list said about " + japanese + " caf\xC3\xA9s "), std::string::npos) << row4;
}

// A UTF-8 message's fields are shown as their characters, a wide one in two columns.
TEST_F(MessageViewTest, UTF8FieldsAreShownAsTheirCharacters) {
  qwkgen::GenMessage message = Text({"Body"});
  message.utf8 = true;
  message.from = "Ren\xC3\xA9" "e Dupr\xC3\xA9";
  message.subject = "Caf\xC3\xA9 and \xE6\x97\xA5\xE6\x9C\xAC tea";
  qwkgen::PacketDescription board = Board({message});
  board.headersFile = true;
  Open(board);
  Enter(1, 0);
  std::string from;
  std::string subject;
  ShowWith([&] {
    from = screen.RowUtf8(1);
    subject = screen.RowUtf8(3);
  });
  EXPECT_EQ(from.substr(0, 20), "From: REN\xC3\xA9" "E DUPR\xC3\xA9 ");
  EXPECT_EQ(subject.substr(0, 27), "Subj: Caf\xC3\xA9 and \xE6\x97\xA5\xE6\x9C\xAC tea ");
  // The index line keeps its columns: the characters count, not their bytes.
  const std::string line = MessageIndexLine(qwk::CurrentConference, 0);
  EXPECT_EQ(platform::Utf8Columns(line), static_cast<size_t>(kIndexLineWidth));
  EXPECT_NE(line.find("DUPR\xC3\xA9" + std::string(9, ' ') + ui::PadRight("JOHN DOE", 20) + "Caf\xC3\xA9 and "),
            std::string::npos);
}

// V: the header lines taken from the text and the message's HEADERS.DAT section.
TEST_F(MessageViewTest, HiddenLinesShowTheTakenHeaderLinesAndTheSection) {
  const std::string subject = "A subject longer than the twenty-five of a header";
  qwkgen::GenMessage message = Text({"Body text."});
  message.subject = subject;
  qwkgen::PacketDescription board = Board({message});
  board.headersFile = true;
  board.qwkeLines = true;
  Open(board);
  Enter(1, 0);
  const qwk::MessageEntry& entry = *qwk::CurrentMessageEntry();
  qwk::LoadMessageText(entry, false);
  EXPECT_EQ(HiddenLineRows(entry, false, 76),
            (std::vector<std::string>{"Subject: " + subject, "", "HEADERS.DAT:", "Utf8 = false", "Format = flowed",
                                      "Sender: JANE ROE", "To: JOHN DOE", "Subject: " + subject, "Conference: 1"}));
  std::vector<std::string> rows;
  keys.Then([&] {
    for (int row = 2; row < 5; ++row) rows.push_back(screen.RowText(row));
  }).Key(key::kEsc);
  ShowHiddenLines(entry, false);
  EXPECT_NE(rows[0].find(" Hidden lines "), std::string::npos);
  EXPECT_EQ(rows[1].substr(1, 9 + subject.size()), "Subject: " + subject);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MessageViewSizeTest,
                         ::testing::Values(TerminalSize{25, 80}, TerminalSize{43, 132}),
                         [](const ::testing::TestParamInfo<TerminalSize>& info) {
                           return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
                         });

}  // namespace
}  // namespace reading
