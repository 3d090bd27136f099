/*
 * Loads one message's text into the shared globals above. LoadMessageText takes the bytes from a
 * stored reply or from MESSAGES.DAT, and DecodeEntryText removes a packet message's header lines
 * and decodes the rest. The resulting lines, flags and hidden lines then replace what the previous
 * load left. SplitMessageText is a plainer path that splits raw 0xE3-ended text and expands tabs.
 * LoadedLinesInCp437 and DetectEscapeCharacter read the loaded lines, so a load or split must run
 * first.
 */
#include "qwk/message_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "qwk/code_pages.h"
#include "qwk/extended_fields.h"
#include "qwk/headers_dat.h"
#include "qwk/message_file.h"
#include "qwk/packet_extensions.h"
#include "ui/long_lines.h"

namespace qwk {

std::string MessageText;
std::vector<std::string> MessageLines;
int LineCount = 0;
bool MessageTextCut = false;
bool MessageLinesUtf8 = false;
bool MessageLinesFlowed = false;
std::vector<std::string> HiddenLines;
bool MessageTextLoaded = false;

namespace {

constexpr int kTabStop = 8;

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// What the packet says about a message's body: its HEADERS.DAT section and the board.
// Stored replies are CP437 text, or UTF-8 with LF line ends when marked so.
BodyHints MessageBodyHints(const MessageEntry& entry, bool isReply) {
  if (isReply) {
    BodyHints hints;
    hints.utf8 = (entry.Flags & kFlagUtf8) != 0;
    return hints;
  }
  // The section is looked up by the offset of the header block, which lies one block before the
  // text.
  const std::optional<HeaderSection> section = FindHeaderSection(entry.TextOffset - kBlockSize);
  BodyHints hints = section ? HintsFromSection([&section](std::string_view key) -> std::optional<std::string> {
    const std::optional<std::string_view> value = section->Value(key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
  })
                            : BodyHints{};
  hints.synchronet = ThePacketExtensions.FromSynchronet;
  return hints;
}

}  // namespace

std::string ExpandTabs(std::string_view line) {
  std::string expanded;
  for (char ch : line) {
    if (expanded.size() >= kLineWidth) break;
    if (ch == '\t') {
      // Example: at column 13 the stop is (13/8+1)*8 = 16, so three blanks are added, but the line
      // never grows past 80.
      size_t stop = (expanded.size() / kTabStop + 1) * kTabStop;
      expanded.resize(std::min<size_t>(stop, kLineWidth), ' ');
    } else {
      expanded.push_back(ch);
    }
  }
  return expanded;
}

void SplitMessageText(std::string_view text) {
  MessageLines.clear();
  MessageLinesUtf8 = false;
  MessageLinesFlowed = false;
  size_t position = 0;
  while (position < text.size()) {
    // Skipping the 0xE3 with end+1 means a text ending in 0xE3 yields no empty last line, because
    // the loop stops once position reaches the size.
    size_t end = text.find(kLineEnd, position);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(position, end - position);
    if (line.find('\t') != std::string_view::npos) {
      MessageLines.push_back(ui::ExpandAllTabs(line));
    } else {
      MessageLines.emplace_back(line);
    }
    position = end + 1;
  }
  while (!MessageLines.empty() && IsBlankLine(MessageLines.back())) MessageLines.pop_back();
  LineCount = static_cast<int>(MessageLines.size());
}

std::vector<std::string> LoadedLinesInCp437() {
  std::vector<std::string> lines(MessageLines.begin(), MessageLines.begin() + LineCount);
  if (MessageLinesUtf8) {
    for (std::string& line : lines) line = Utf8ToCp437(line);
  }
  return lines;
}

DecodedBody DecodeEntryText(const MessageEntry& entry, bool isReply, std::string_view bytes) {
  const BodyHints hints = MessageBodyHints(entry, isReply);
  if (isReply) return DecodeMessageBody(bytes, hints);
  const BodyKludges kludges = MessageKludges(entry, bytes, hints);
  DecodedBody body = DecodeMessageBody(bytes.substr(kludges.Length), hints);
  body.hidden.insert(body.hidden.begin(), kludges.Lines.begin(), kludges.Lines.end());
  return body;
}

bool LoadMessageText(const MessageEntry& entry, bool isReply) {
  // Blocks counts the header block too, so the text is Blocks-1 blocks: Blocks 3 gives 256 bytes,
  // and 0 or 1 gives none.
  size_t length = static_cast<size_t>(std::max(entry.Blocks - 1, 0)) * kBlockSize;
  MessageTextCut = length > kMaxMessageText;
  length = std::min(length, kMaxMessageText);
  bool ok = true;
  if (isReply) {
    const auto& reply = static_cast<const ReplyEntry&>(entry);
    // A reply's text may be shorter than its block count claims, so only the bytes it has are
    // copied.
    MessageText.assign(reply.Text, 0, std::min(length, reply.Text.size()));
  } else {
    // A failed read still goes on to decode whatever MessageText holds, and only the return value
    // reports the failure.
    ok = ReadMessageBytes(entry.TextOffset, length, MessageText);
  }
  DecodedBody body = DecodeEntryText(entry, isReply, MessageText);
  MessageLines = std::move(body.lines);
  LineCount = static_cast<int>(MessageLines.size());
  MessageLinesUtf8 = body.utf8;
  MessageLinesFlowed = body.flowed;
  HiddenLines = std::move(body.hidden);
  MessageTextLoaded = true;
  return ok;
}

char DetectEscapeCharacter() {
  std::array<int, 256> counts{};
  for (int i = 0; i < LineCount; ++i) {
    const std::string& line = MessageLines[static_cast<size_t>(i)];
    // Starting at column 1 guarantees a preceding character, and counts are indexed by its byte
    // value.
    for (size_t column = 1; column < line.size(); ++column) {
      if (line[column] == '[') ++counts[static_cast<uint8_t>(line[column - 1])];
    }
  }
  int best = 0;
  for (int code = 1; code < 256; ++code) {
    if (counts[static_cast<size_t>(code)] > counts[static_cast<size_t>(best)]) best = code;
  }
  // Among printable characters, only '^' and '`' are kept as the escape character; any other
  // printable winner, or '~', yields ESC.
  bool printable = best >= ' ' && best < '~' && best != '^' && best != '`';
  return printable ? '\x1B' : static_cast<char>(best);
}

}  // namespace qwk
