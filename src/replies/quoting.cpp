/*
 * Writes the quote file the editor starts from. WriteQuote puts in the export header when
 * REPLYHEADER is set, then a "->BOARD" routing line for relayed mail, then the message's lines
 * from QuotedLines. SenderInitials picks a rule by the sender name, and the initials are computed
 * on CP437 text before any UTF-8 conversion.
 */
#include "replies/quoting.h"

#include <algorithm>

#include "platform/files.h"
#include "qwk/code_pages.h"
#include "qwk/message_export.h"
#include "qwk/packet_info.h"
#include "qwk/reply_charset.h"
#include "ui/io_errors.h"
#include "ui/long_lines.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr size_t kNetmailLookedAt = 3;
constexpr size_t kRelayAddressMax = 11;
constexpr size_t kRelayNameLength = 9;
constexpr uint8_t kQuoteNone = 1;
constexpr uint8_t kQuoteSingle = 2;
// A quoted line with its prefix fits a reply's line, so the editor never wraps a quote.
constexpr size_t kQuoteWidth = 79;
constexpr size_t kQuoteTextMin = 20;

// Blank-separated words (runs of blanks count as one separator).
std::vector<std::string> Words(const std::string& text, const std::string& separators) {
  std::vector<std::string> words;
  size_t start = text.find_first_not_of(separators);
  while (start != std::string::npos) {
    size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
  return words;
}

std::string FirstLetters(const std::vector<std::string>& words, size_t count) {
  std::string letters;
  for (size_t i = 0; i < std::min(count, words.size()); ++i) letters.push_back(ui::UpperChar(words[i][0]));
  return letters;
}

// Words are counted with commas as separators, but the letters are taken from blank-split words.
// For "AL BO, OP" the count is 3, so the first letters of "AL" and "BO," give "AB".
std::string SysopInitials(const std::string& sysopName) {
  size_t wordCount = Words(sysopName, " ,").size();
  if (wordCount <= 1) return "";
  return FirstLetters(Words(sysopName, " "), wordCount - 1);
}

// Only the first three lines are searched. Blanks and tabs are trimmed, "FROM:" matches in any
// case, and every word after it gives one initial. A "FROM:" with no name gives empty initials,
// not "NE".
std::string NetmailInitials(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < std::min(kNetmailLookedAt, lines.size()); ++i) {
    std::string line = lines[i];
    size_t first = line.find_first_not_of(" \t");
    size_t last = line.find_last_not_of(" \t");
    line = first == std::string::npos ? "" : line.substr(first, last - first + 1);
    if (ui::UpperCase(line.substr(0, 5)) != "FROM:") continue;
    std::string name = ui::UpperCase(ui::Trim(line.substr(5)));
    std::vector<std::string> words = Words(name, " ");
    return FirstLetters(words, words.size());
  }
  return "NE";
}

// For example, "AB CD EF" gives "ACE", a single word "xyz" gives "XY", and an empty name gives "".
std::string NameInitials(const std::string& from) {
  std::vector<std::string> words = Words(from, " ");
  if (words.size() > 1) return FirstLetters(words, words.size());
  return words.empty() ? "" : ui::UpperCase(words[0].substr(0, 2));
}

bool IsRelayAddress(const std::string& line) {
  return line.rfind("->", 0) == 0 && line.size() <= kRelayAddressMax && line.find(' ') == std::string::npos;
}

}  // namespace

std::string SenderInitials(const std::string& from, const std::string& sysopName,
                           const std::vector<std::string>& lines) {
  std::string initials;
  if (from == "SYSOP") {
    initials = SysopInitials(sysopName);
  } else if (from == "NETMAIL") {
    initials = NetmailInitials(lines);
  } else {
    initials = NameInitials(from);
  }
  return initials.substr(0, kInitialsMax);
}

bool RoutingLine(const std::vector<std::string>& lines, std::string& routing) {
  if (lines.empty()) return false;
  if (!IsRelayAddress(lines[0]) && !(lines.size() > 1 && IsRelayAddress(lines[1]))) return false;
  for (size_t i = lines.size() - 1; i >= 1; --i) {
    size_t at = lines[i].find("PCRelay:");
    if (at == std::string::npos) continue;
    std::string name = lines[i].substr(at + 8, kRelayNameLength);
    // Up to the first blank, without the blanks, '*' and ':' that end the board's name.
    size_t blank = name.find(' ');
    size_t k = blank == std::string::npos ? 0 : blank + 1;
    while (k > 0 && (name[k - 1] == ' ' || name[k - 1] == '*' || name[k - 1] == ':')) --k;
    routing = "->" + name.substr(0, k);
    return true;
  }
  return false;
}

std::string QuotedLines(const std::vector<std::string>& lines, const std::string& initials, bool utf8) {
  const ui::Settings& settings = ui::TheSettings;
  const std::string marked = initials + settings.QSTRING;
  const std::string indented = std::string(initials.size(), ' ') + settings.QSTRING;
  // QSTYLE 2 marks the first line of a paragraph only, 3 every line, 1 none.
  auto prefix = [&](bool opensParagraph) -> const std::string& {
    if (settings.QSTYLE == kQuoteNone) return settings.QSTRING;
    return settings.QSTYLE == kQuoteSingle && !opensParagraph ? indented : marked;
  };
  const size_t prefixWidth = prefix(true).size();
  // The room is 79 minus the prefix width, but never under 20. For example, initials "AB" with
  // QSTRING "> " give a prefix of 4 and a room of 75. The indented prefix has the same width, so
  // every piece fits.
  const size_t room = prefixWidth + kQuoteTextMin < kQuoteWidth ? kQuoteWidth - prefixWidth : kQuoteTextMin;
  std::string out;
  bool afterEmpty = true;
  for (const std::string& line : lines) {
    bool opensParagraph = afterEmpty;
    for (const ui::LinePiece& piece : ui::WordWrapPieces(line, room, utf8)) {
      // Empty pieces get no prefix, so blank lines stay blank and still end paragraphs.
      if (piece.length > 0) out += prefix(opensParagraph);
      out.append(line, piece.start, piece.length) += kLineEnd;
      opensParagraph = false;
    }
    afterEmpty = line.empty();
  }
  return out;
}

bool WriteQuote(const std::string& fileName, const qwk::MessageEntry& message,
                const std::vector<std::string>& lines, bool utf8) {
  std::string contents;
  if (ui::TheSettings.REPLYHEADER) contents += qwk::ExportHeader(message, utf8);
  std::string routing;
  // The routing line is followed by an empty line that separates it from the quote.
  if (RoutingLine(lines, routing)) contents += routing + kLineEnd + kLineEnd;
  // Initials are letters of the name in CP437, so a UTF-8 name never gives half a character.
  const bool fromUtf8 = (message.Flags & qwk::kFlagUtf8) != 0;
  const std::string from = fromUtf8 ? qwk::Utf8ToCp437(message.From) : std::string(message.From);
  const std::string initials = SenderInitials(from, qwk::ThePacketInfo.SysopName, lines);
  contents += QuotedLines(lines, utf8 ? qwk::TextInUtf8(initials, false) : initials, utf8);
  int code = platform::WriteWholeFile(fileName, contents);
  ui::CheckIo();
  return code == 0;
}

}  // namespace replies
