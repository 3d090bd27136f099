/*
 * Renders one screen row from a line with colour codes. RowWriter walks the line, taking ANSI
 * sequences and at-sign codes as attribute changes and skipping form feeds. Every other byte
 * becomes a CP437 cell until the row is full. The result carries the cells, the attribute in force
 * and where the next row starts. HasColourCodes tells whether a text holds such codes.
 */
#include "reading/colour_line.h"

#include <algorithm>

#include "platform/cp437.h"
#include "ui/text_utilities.h"

namespace reading {

namespace {

constexpr char kEsc = 27;
constexpr char kFormFeed = 12;

// PC colour of each ANSI colour number 0-7 (black, red, green, yellow, blue, magenta,
// cyan, white).
constexpr ui::Attr kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// 0 resets to 0x07, 1 sets the bright bit, 5 and 6 set blink, and 8 gives attribute 0. Example for
// 7 on 0x1E: 0x08 kept, foreground 6 moves up to 0x60, background 1 moves down, giving 0x69.
ui::Attr ApplySgr(int parameter, ui::Attr attr) {
  switch (parameter) {
    case 0: return 0x07;
    case 1: return attr | 0x08;
    case 5:
    case 6: return attr | 0x80;
    case 7:  // foreground and background swapped, blink and brightness kept
      return static_cast<ui::Attr>((attr & 0x88) | ((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
    case 8: return 0;
    default: break;
  }
  if (parameter >= 30 && parameter <= 37) {
    // Keeps bright, background and blink (0xF8) and sets the foreground. Example: 31 on 0x07 gives
    // 0x04, since ANSI red is PC colour 4.
    return static_cast<ui::Attr>((attr & 0xF8) | kAnsiToPc[parameter - 30]);
  }
  if (parameter >= 40 && parameter <= 47) {
    // Keeps blink and the foreground (0x8F) and sets the background. Example: 44 gives 0x10.
    return static_cast<ui::Attr>((attr & 0x8F) | (kAnsiToPc[parameter - 40] << 4));
  }
  return attr;
}

class RowWriter {
 public:
  RowWriter(std::string_view line, ui::Attr attr, int columns)
      : line_(line), columns_(std::clamp(columns, 1, platform::kMaxScreenColumns)) {
    row_.endAttr = attr;
  }

  RenderedRow Run() {
    while (pos_ < line_.size()) {
      // Codes are taken before the full-row test, so codes right after a full row still change
      // endAttr here.
      if (TakeAnsiSequence() || TakeAtCode()) continue;
      const char ch = line_[pos_];
      if (ch == kFormFeed) {
        ++pos_;
        continue;
      }
      if (Full()) break;
      Put(static_cast<uint8_t>(ch));
      ++pos_;
    }
    // The rest of the row is padded with blanks in the final attribute.
    for (int col = used_; col < columns_; ++col) row_.cells[col] = {U' ', row_.endAttr};
    row_.next = pos_;
    return row_;
  }

 private:
  bool Full() const { return used_ >= columns_; }
  void Put(uint8_t ch) { row_.cells[used_++] = {platform::Cp437ToUnicode(ch), row_.endAttr}; }

  // ESC [ parameters ... ; an unknown final character ends the sequence without effect.
  // Private-mode markers ("?", "=", "<", ">" as in ESC [ ? 7 h) are passed over. A
  // cursor-forward sequence on a full row is left for the next row.
  bool TakeAnsiSequence() {
    if (line_[pos_] != kEsc || pos_ + 1 >= line_.size() || line_[pos_ + 1] != '[') return false;
    size_t at = pos_ + 2;
    int parameter = 0;
    bool digits = false;
    while (at < line_.size()) {
      const char ch = line_[at++];
      if (ch >= '0' && ch <= '9') {
        // A parameter of 10000 or more takes no further digits, so long digit runs cannot
        // overflow.
        parameter = parameter < 10000 ? parameter * 10 + (ch - '0') : parameter;
        digits = true;
        continue;
      }
      if (ch == '?' || ch == '=' || ch == '<' || ch == '>') continue;
      // Each ';' or 'm' applies the number gathered so far. ESC[1;31m gives bright, then red
      // foreground. ESC[m applies 0, a reset.
      if (ch == ';' || ch == 'm') {
        row_.endAttr = ApplySgr(parameter, row_.endAttr);
        parameter = 0;
        digits = false;
        if (ch == ';') continue;
      } else if (ch == 'C') {
        // Returning false on a full row leaves pos_ at the ESC, so Run stops and the next row
        // starts with this sequence.
        if (Full()) return false;
        // ESC[C with no number moves one column. The blanks stop when the row fills.
        int blanks = digits ? parameter : 1;
        while (blanks-- > 0 && !Full()) Put(' ');
      }
      // Any other final character ends the sequence with no effect. A line ending mid-sequence is
      // taken up to its end.
      break;
    }
    pos_ = at;
    return true;
  }

  // @X1F or @1F@: background digit, then foreground digit. Only a capital X, so that
  // "joe@xab.com" stays text.
  bool TakeAtCode() {
    // Both forms need four characters from pos_.
    if (line_[pos_] != '@' || pos_ + 3 >= line_.size()) return false;
    const char a = line_[pos_ + 1];
    const char b = line_[pos_ + 2];
    const char c = line_[pos_ + 3];
    int high = -1;
    int low = -1;
    if (a == 'X' && ui::HexDigitValue(b) >= 0 && ui::HexDigitValue(c) >= 0) {
      high = ui::HexDigitValue(b);
      low = ui::HexDigitValue(c);
    } else if (ui::HexDigitValue(a) >= 0 && ui::HexDigitValue(b) >= 0 && c == '@') {
      high = ui::HexDigitValue(a);
      low = ui::HexDigitValue(b);
    }
    if (high < 0) return false;
    // The first digit is the background and the second the foreground, so @X1F gives 0x1F.
    row_.endAttr = static_cast<ui::Attr>(high * 16 + low);
    pos_ += 4;
    return true;
  }

  std::string_view line_;
  int columns_;
  RenderedRow row_;
  size_t pos_ = 0;
  int used_ = 0;
};

}  // namespace

RenderedRow RenderColourLine(std::string_view line, ui::Attr attr, int columns) {
  return RowWriter(line, attr, columns).Run();
}

bool HasColourCodes(std::string_view text) {
  if (text.find("\x1B[") != std::string_view::npos) return true;
  // Only the @X form is looked for here.
  for (size_t at = text.find("@X"); at != std::string_view::npos; at = text.find("@X", at + 1)) {
    if (at + 3 < text.size() && ui::HexDigitValue(text[at + 2]) >= 0 && ui::HexDigitValue(text[at + 3]) >= 0) return true;
  }
  return false;
}

}  // namespace reading
