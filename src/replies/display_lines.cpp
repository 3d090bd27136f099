/*
 * Produces a message's text as line lists without disturbing the message window. MessageTextLines
 * loads the message into the shared qwk buffers under LoadedMessageGuard and copies the lines out;
 * the guard puts the window's buffers back when it goes out of scope. StoredLinesOf splits a
 * stored reply at its line-end byte, and WholeMessageLines word-wraps MessageTextLines' output to
 * a width.
 */
#include "replies/display_lines.h"

#include <utility>

#include "qwk/message_text.h"
#include "qwk/reply_charset.h"
#include "qwk/reply_long_fields.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

// Keeps the loaded message's buffers and puts them back when it goes.
class LoadedMessageGuard {
 public:
  // The copies are taken before LoadMessageText overwrites the shared buffers; the destructor
  // moves them back on any exit from the caller, an exception included.
  LoadedMessageGuard()
      : text_(qwk::MessageText),
        lines_(qwk::MessageLines),
        hidden_(qwk::HiddenLines),
        count_(qwk::LineCount),
        utf8_(qwk::MessageLinesUtf8),
        flowed_(qwk::MessageLinesFlowed) {}
  ~LoadedMessageGuard() {
    qwk::MessageText = std::move(text_);
    qwk::MessageLines = std::move(lines_);
    qwk::HiddenLines = std::move(hidden_);
    qwk::LineCount = count_;
    qwk::MessageLinesUtf8 = utf8_;
    qwk::MessageLinesFlowed = flowed_;
  }
  LoadedMessageGuard(const LoadedMessageGuard&) = delete;
  LoadedMessageGuard& operator=(const LoadedMessageGuard&) = delete;

 private:
  std::string text_;
  decltype(qwk::MessageLines) lines_;
  decltype(qwk::HiddenLines) hidden_;
  int count_;
  bool utf8_;
  bool flowed_;
};

}  // namespace

std::vector<std::string> StoredLinesOf(std::string_view text, char lineEnd) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each line end closes one line; for "a\xE3b\xE3" the loop yields "a" and "b", and the empty
  // rest after the last line end adds nothing.
  for (size_t end = text.find(lineEnd); end != std::string_view::npos; end = text.find(lineEnd, start)) {
    lines.push_back(ui::TrimRight(text.substr(start, end - start)));
    start = end + 1;
  }
  std::string rest = ui::TrimRight(text.substr(start));
  if (!rest.empty()) lines.push_back(std::move(rest));
  return lines;
}

std::vector<std::string> StoredLinesOf(const qwk::ReplyEntry& entry) {
  return StoredLinesOf(entry.Text, qwk::ReplyLineEnd(entry));
}

std::vector<std::string> MessageTextLines(const qwk::MessageEntry& message, bool isReply, bool utf8) {
  LoadedMessageGuard guard;
  qwk::LoadMessageText(message, isReply);
  // In UTF-8 the first LineCount loaded lines are copied; otherwise LoadedLinesInCp437 supplies
  // them.
  std::vector<std::string> lines =
      utf8 ? std::vector<std::string>(qwk::MessageLines.begin(), qwk::MessageLines.begin() + qwk::LineCount)
           : qwk::LoadedLinesInCp437();
  for (std::string& line : lines) line = ui::TrimRight(utf8 ? qwk::TextInUtf8(line, qwk::MessageLinesUtf8) : line);
  return lines;
}

std::vector<std::string> WholeMessageLines(const qwk::MessageEntry& message, bool isReply, size_t width) {
  std::vector<std::string> lines;
  for (const std::string& line : MessageTextLines(message, isReply)) {
    for (std::string& piece : ui::WrapAtWords(line, width)) lines.push_back(std::move(piece));
  }
  return lines;
}

}  // namespace replies
