#include "replies/display_lines.h"

#include <utility>

#include "qwk/conference_table.h"
#include "qwk/message_text.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

// Keeps the loaded message's buffers and puts them back when it goes.
class LoadedMessageGuard {
 public:
  LoadedMessageGuard() : text_(qwk::MessageText), lines_(qwk::MessageLines), count_(qwk::LineCount) {}
  ~LoadedMessageGuard() {
    qwk::MessageText = std::move(text_);
    qwk::MessageLines = std::move(lines_);
    qwk::LineCount = count_;
  }
  LoadedMessageGuard(const LoadedMessageGuard&) = delete;
  LoadedMessageGuard& operator=(const LoadedMessageGuard&) = delete;

 private:
  std::string text_;
  decltype(qwk::MessageLines) lines_;
  int count_;
};

std::vector<std::string> TrimmedLoadedLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < qwk::LineCount; ++i) lines.push_back(ui::TrimRight(qwk::MessageLines[static_cast<size_t>(i)]));
  return lines;
}

}  // namespace

std::vector<std::string> DisplayLinesOf(std::string_view text) {
  LoadedMessageGuard guard;
  qwk::SplitMessageText(text);
  return TrimmedLoadedLines();
}

std::vector<std::string> StoredLinesOf(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find(qwk::kLineEnd); end != std::string_view::npos; end = text.find(qwk::kLineEnd, start)) {
    lines.push_back(ui::TrimRight(text.substr(start, end - start)));
    start = end + 1;
  }
  std::string rest = ui::TrimRight(text.substr(start));
  if (!rest.empty()) lines.push_back(std::move(rest));
  return lines;
}

std::vector<std::string> MessageDisplayLines(const qwk::MessageEntry& message, bool isReply) {
  LoadedMessageGuard guard;
  qwk::LoadMessageText(message, isReply);
  return TrimmedLoadedLines();
}

std::vector<std::string> CurrentMessageDisplayLines(const qwk::MessageEntry& message) {
  return MessageDisplayLines(message, qwk::CurrentConference == qwk::kRepliesIndex);
}

std::vector<std::string> WholeMessageLines(const qwk::MessageEntry& message, bool isReply, size_t width) {
  std::string text;
  {
    LoadedMessageGuard guard;
    qwk::LoadMessageText(message, isReply);
    text = std::move(qwk::MessageText);
  }
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(qwk::kLineEnd, start), text.size());
    for (std::string& piece : ui::WrapAtWords(ui::ExpandAllTabs(std::string_view(text).substr(start, end - start)), width)) {
      lines.push_back(std::move(piece));
    }
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace replies
