#include "reading/thread_view.h"

#include "qwk/message_sort.h"
#include "reading/message_index.h"
#include "reading_windows_test_support.h"
#include "ui/text_utilities.h"

namespace reading {
namespace {

namespace key = platform::key;

constexpr const char* kLong = "A weekend of plans and more plans";

class ThreadViewTest : public ReadingWindowsTest {
 protected:
  // General (1) in number order: two threads whose replies came in between, and a thread
  // whose subject is longer than its column.
  void OpenBoard() {
    qwkgen::PacketDescription board = Board({In(1, "a", "Plans"), In(1, "b", "Other"), In(1, "c", "Re: Plans"),
                                             In(1, "d", "RE: other"), In(1, "e", kLong),
                                             In(1, "f", std::string("Re: ") + kLong)});
    board.headersFile = true;  // the whole subjects
    Open(board);
    ui::TheSettings.HDRTOFROM = false;
  }
  static int General() { return Index(1); }

  // The subject columns (25 at 80 columns) of the index rows as drawn.
  std::vector<std::string> IndexSubjects(int count) const {
    std::vector<std::string> subjects;
    for (int row = 0; row < count; ++row) subjects.push_back(screen.RowText(3 + row).substr(51, 25));
    return subjects;
  }
};

// In the thread order the replies stand indented under their thread's first message, a
// long subject cut with a mark; another order shows every subject flat again.
TEST_F(ThreadViewTest, TheThreadOrderIndentsRepliesUnderTheFirstMessage) {
  OpenBoard();
  qwk::SortList(General(), qwk::SortOrder::Thread);
  std::vector<std::string> threaded;
  std::vector<std::string> flat;
  keys.Then([&] { threaded = IndexSubjects(6); });
  keys.Keys({'o', key::kEnter}).Then([&] { flat = IndexSubjects(6); }).Key(key::kEsc);
  EXPECT_FALSE(MessageIndex(General()));
  EXPECT_EQ(threaded, (std::vector<std::string>{ui::PadRight("Plans", 25), ui::PadRight("  Re: Plans", 25),
                                                ui::PadRight("Other", 25), ui::PadRight("  RE: other", 25),
                                                "A weekend of plans and...", "  Re: A weekend of pla..."}));
  EXPECT_EQ(flat, (std::vector<std::string>{ui::PadRight("Plans", 25), ui::PadRight("Other", 25),
                                            ui::PadRight("Re: Plans", 25), ui::PadRight("RE: other", 25),
                                            "A weekend of plans and...", "Re: A weekend of plans..."}));
}

// The highlighted line shows an indented long subject whole over the name columns.
TEST_F(ThreadViewTest, TheHighlightedLineShowsTheIndentedSubjectWhole) {
  OpenBoard();
  qwk::SortList(General(), qwk::SortOrder::Thread);
  const std::string line = MessageIndexLine(General(), 5, kIndexLineWidth, true);
  EXPECT_EQ(line.substr(10, 41), "  Re: A weekend of plans and more plans  ");
  EXPECT_EQ(line.size(), static_cast<size_t>(kIndexLineWidth));
  EXPECT_FALSE(IndentedInThread(General(), 0));
}

}  // namespace
}  // namespace reading
