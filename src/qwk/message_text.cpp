#include "qwk/message_text.h"

#include <algorithm>
#include <cstdint>

#include "qwk/message_file.h"

namespace qwk {

std::string MessageText;
std::array<std::string, kLineSlots> MessageLines;
int LineCount = 0;
bool MessageTextLoaded = false;

namespace {

constexpr size_t kLookAhead = kLineWidth + 1;
constexpr int kTabStop = 8;

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::string ExpandTabs(std::string_view line) {
  std::string expanded;
  for (char ch : line) {
    if (expanded.size() >= kLineWidth) break;
    if (ch == '\t') {
      size_t stop = (expanded.size() / kTabStop + 1) * kTabStop;
      expanded.resize(std::min<size_t>(stop, kLineWidth), ' ');
    } else {
      expanded.push_back(ch);
    }
  }
  return expanded;
}

void SplitMessageText(std::string_view text) {
  for (std::string& line : MessageLines) line.assign(kLineWidth, ' ');
  LineCount = 0;
  size_t position = 0;
  while (position < text.size() && LineCount < kMaxLoadedLines) {
    std::string_view ahead = text.substr(position, kLookAhead);
    size_t end = ahead.find(kLineEnd);
    bool ended = end != std::string_view::npos;
    std::string_view line = ahead.substr(0, ended ? end : kLineWidth);
    std::string& slot = MessageLines[static_cast<size_t>(LineCount++)];
    if (line.find('\t') != std::string_view::npos) {
      std::string expanded = ExpandTabs(line);
      slot.replace(0, expanded.size(), expanded);
    } else {
      slot.replace(0, line.size(), line);
    }
    position += line.size() + (ended ? 1 : 0);
  }
  while (LineCount > 0 && IsBlankLine(MessageLines[static_cast<size_t>(LineCount - 1)])) {
    --LineCount;
  }
}

bool LoadMessageText(const MessageEntry& entry, bool isReply) {
  size_t length = static_cast<size_t>(std::max(entry.Blocks - 1, 0)) * kBlockSize;
  length = std::min<size_t>(length, kTextBufferSize);
  bool ok = true;
  if (isReply) {
    const auto& reply = static_cast<const ReplyEntry&>(entry);
    MessageText.assign(reply.Text, 0, std::min(length, reply.Text.size()));
  } else {
    ok = ReadMessageBytes(entry.TextOffset, length, MessageText);
  }
  SplitMessageText(MessageText);
  MessageTextLoaded = true;
  return ok;
}

char DetectEscapeCharacter() { return DetectEscapeCharacter(MessageLines.data(), static_cast<size_t>(LineCount)); }

char DetectEscapeCharacter(const std::string* lines, size_t count) {
  std::array<int, 256> counts{};
  for (size_t i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    for (size_t column = 1; column < line.size(); ++column) {
      if (line[column] == '[') ++counts[static_cast<uint8_t>(line[column - 1])];
    }
  }
  int best = 0;
  for (int code = 1; code < 256; ++code) {
    if (counts[static_cast<size_t>(code)] > counts[static_cast<size_t>(best)]) best = code;
  }
  bool printable = best >= ' ' && best < '~' && best != '^' && best != '`';
  return printable ? '\x1B' : static_cast<char>(best);
}

}  // namespace qwk
