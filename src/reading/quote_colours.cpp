/*
 * Decides, line by line, whether a message line is coloured as quoted text or as plain text.
 * QuoteColours first splits the lines before the first tear line into paragraphs at blank lines.
 * QuoteParagraph then picks, for each of the first five columns, the most frequent candidate
 * marker character, after box-drawing strokes are folded together, and a line holding its column's
 * marker is quoted. Lone quoted lines that touch plain text are then dropped, and blank runs
 * leading into a quote are joined to it. The form without arguments colours the loaded message
 * into MessageLineColours.
 */
#include "reading/quote_colours.h"

#include <algorithm>
#include <cstring>

#include "ui/settings.h"

namespace reading {

// Filled by the QuoteColours that takes no arguments; it holds one entry per line of the message
// it last coloured.
LineColours MessageLineColours{};

namespace {

// Only columns 0 to 4 of a line are searched for a marker, so a marker indented further is never
// seen.
constexpr int kMarkerColumns = 5;

// Characters that never mark a quote, beside blanks, letters and digits.
bool IsExcludedCharacter(uint8_t ch) {
  if (ch == ' ') return true;
  if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
  // strchr also matches the string's terminator when ch is 0, so the ch != 0 test keeps 0 out of
  // the excluded set; MarkerCandidate still yields 0 for it through the fold table.
  if (ch < 0x80) return std::strchr("!#$%&'()*+,-./:;<?[\\]\"@`", ch) != nullptr && ch != 0;
  // Bytes from 0x80 up are excluded only when listed here; every other such byte can mark a quote.
  return ch <= 0xA8 || ch == 0xAB || ch == 0xAC || ch == 0xAD || ch == 0xC4 || ch == 0xCD ||
         (ch >= 0xE0 && ch <= 0xEF) || ch == 0xFF;
}

// Box-drawing characters folded by their vertical stroke: single to 0xB3, double to 0xBA.
constexpr std::array<uint8_t, 256> MakeFoldTable() {
  std::array<uint8_t, 256> table{};
  // The table starts as the identity, so every byte not listed below maps to itself.
  for (int ch = 0; ch < 256; ++ch) table[static_cast<size_t>(ch)] = static_cast<uint8_t>(ch);
  for (uint8_t ch : {0xB3, 0xB4, 0xB5, 0xB8, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xCF,
                     0xD1, 0xD4, 0xD5, 0xD8, 0xD9, 0xDA}) {
    table[ch] = 0xB3;
  }
  for (uint8_t ch : {0xB6, 0xB7, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC,
                     0xCE, 0xD0, 0xD2, 0xD3, 0xD6, 0xD7}) {
    table[ch] = 0xBA;
  }
  return table;
}
constexpr std::array<uint8_t, 256> kFold = MakeFoldTable();

// The folded character in 0-based column, or 0 when it is not a candidate.
uint8_t MarkerCandidate(const std::string& line, int column) {
  // Columns past the end of a short line are not candidates.
  if (column >= static_cast<int>(line.size())) return 0;
  const uint8_t ch = static_cast<uint8_t>(line[static_cast<size_t>(column)]);
  return IsExcludedCharacter(ch) ? 0 : kFold[ch];
}

// Tallies the candidates seen in one column. marker is the first character whose count rises above
// every earlier best, so on a tie the character that reached that count first keeps it: with '>'
// counted three times before '|' reaches three, marker stays '>'.
struct ColumnCount {
  std::array<uint16_t, 256> counts{};
  uint8_t marker = 0;
  uint16_t best = 0;
  void Add(uint8_t ch) {
    if (++counts[ch] > best) {
      best = counts[ch];
      marker = ch;
    }
  }
};

// Quotes the lines of paragraph [first, end) that carry their column's marker.
using LineFlags = std::vector<bool>;

void QuoteParagraph(const std::string* lines, int first, int end, LineFlags& quoted) {
  // The first pass tallies every line of the paragraph and the second compares each line with the
  // finished markers, so an early line is judged by the counts of the whole paragraph.
  std::array<ColumnCount, kMarkerColumns> columns{};
  for (int i = first; i < end; ++i) {
    for (int k = 0; k < kMarkerColumns; ++k) {
      const uint8_t ch = MarkerCandidate(lines[i], k);
      if (ch != 0) columns[static_cast<size_t>(k)].Add(ch);
    }
  }
  for (int i = first; i < end; ++i) {
    for (int k = 0; k < kMarkerColumns; ++k) {
      const uint8_t ch = MarkerCandidate(lines[i], k);
      // A match in any one column is enough. A single-line paragraph is always quoted when it
      // holds any candidate, since that candidate is then its column's marker.
      if (ch != 0 && ch == columns[static_cast<size_t>(k)].marker) {
        quoted[static_cast<size_t>(i)] = true;
        break;
      }
    }
  }
}

}  // namespace

bool IsBlankText(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

bool IsTearLine(const std::string& line) {
  return line.compare(0, 3, "---") == 0 && line.find_first_not_of(' ', 3) == std::string::npos;
}

void QuoteColours(const std::string* lines, int count, uint8_t textAttr, uint8_t quoteAttr,
                  LineColours& colours) {
  // A negative count is treated as zero, giving empty colours.
  count = std::max(count, 0);
  LineFlags blank(static_cast<size_t>(count));
  LineFlags quote(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) blank[static_cast<size_t>(i)] = IsBlankText(lines[i]);

  // Paragraphs are only sought up to the first tear line, so it and every line after it are never
  // quoted.
  for (int i = 0; i < count && !IsTearLine(lines[i]);) {
    if (blank[static_cast<size_t>(i)]) {
      ++i;
      continue;
    }
    int end = i;
    while (end < count && !blank[static_cast<size_t>(end)] && !IsTearLine(lines[end])) ++end;
    QuoteParagraph(lines, i, end, quote);
    i = end;
  }

  auto quoted = [&](int i) { return i >= 0 && i < count && quote[static_cast<size_t>(i)]; };
  // Positions outside the message count as blank for the isolated-quote test below.
  auto blankAt = [&](int i) { return i < 0 || i >= count || blank[static_cast<size_t>(i)]; };
  for (int i = 0; i < count; ++i) {
    // A quoted line with no quoted neighbour loses its quote when plain text sits directly above
    // or below it; one framed by blanks or by the message edges keeps it. Clearing a line here
    // cannot change another line's test, because only lines with no quoted neighbour are cleared.
    if (quoted(i) && !quoted(i - 1) && !quoted(i + 1) && (!blankAt(i - 1) || !blankAt(i + 1))) {
      quote[static_cast<size_t>(i)] = false;
    }
  }

  // Blank runs that lead from the top or from a quote into a quote join it.
  bool armed = true;
  // runStart is the first blank of the pending run, or -1 when none is pending; armed is true at
  // the top and after a quoted line, and false after plain text.
  int runStart = -1;
  for (int i = 0; i < count; ++i) {
    if (blank[static_cast<size_t>(i)]) {
      if (armed && runStart < 0) runStart = i;
    } else if (quoted(i)) {
      // Example: quote, blank, blank, quote makes both blanks quoted. Text, blank, quote leaves
      // the blank as text, and blanks after the last quote stay text.
      if (runStart >= 0) std::fill(quote.begin() + runStart, quote.begin() + i, true);
      armed = true;
      runStart = -1;
    } else {
      armed = false;
      runStart = -1;
    }
  }
  // Each flag vector has count entries, so colours ends with exactly one entry per line.
  colours.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = quote[i] ? quoteAttr : textAttr;
}

void QuoteColours() {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  // qwk::LineCount is passed as the number of lines to read from qwk::MessageLines, so it must not
  // exceed that vector's size.
  QuoteColours(qwk::MessageLines.data(), qwk::LineCount, colours.TEXT, colours.QUOTE,
               MessageLineColours);
}

}  // namespace reading
