/*
 * Turns the loaded message lines into rows cut to the text window's width and pages through them
 * until a key that is not a paging key. OpenMessageView must open the header and text windows
 * first. DrawCurrentMessage then rebuilds view.rows, sets topLine and draws. ShowCurrentMessage
 * loops on keys, feeding each to PagingKey and redrawing. view.rows stays in line order for the
 * binary searches in HitRow and WrapAgain.
 */
#include "reading/message_pager.h"

#include <algorithm>

#include "config/configuration_window.h"
#include "qwk/flowed_text.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "reading/find_hit.h"
#include "reading/message_header.h"
#include "reading/other_menu.h"
#include "reading/quote_colours.h"
#include "reading/save_print.h"
#include "reading/status_note.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

// Help contexts passed to WaitKey, one for messages and one for replies.
constexpr int kHelpMessages = 21;
constexpr int kHelpReplies = 22;
constexpr int kBeepMs = 15;
constexpr int kBeepTones[] = {1400, 1500, 1600};

int RowCount(const MessageView& view) { return static_cast<int>(view.rows.size()); }

// The row that holds the start of the find hit in the text, or -1: the last row of the
// hit's line that starts at or before the hit's column.
int HitRow(const MessageView& view) {
  if (FindHit.field != HitField::kTextLine) return -1;
  // partition_point needs the rows ordered by line, as MessageRows builds them.
  const auto first = std::partition_point(view.rows.begin(), view.rows.end(),
                                          [](const MessageRow& row) { return row.line < FindHit.line; });
  if (first == view.rows.end() || first->line != FindHit.line) return -1;
  auto hit = first;
  for (auto row = first + 1; row != view.rows.end() && row->line == FindHit.line && row->piece.start <= FindHit.column;
       ++row) {
    hit = row;
  }
  return static_cast<int>(hit - view.rows.begin());
}

void PersonalBeep() {
  platform::Screen& screen = ui::ManagedScreen();
  for (int hertz : kBeepTones) {
    screen.Sound(hertz);
    ui::Delay(kBeepMs);
  }
  screen.NoSound();
}

// A left click that hit nothing of the text window's bar: a page by the text window's
// half, a header button, or nothing (0).
platform::KeyCode ClickKey(MessageView& view, bool inReplies) {
  int row = 0;
  int col = 0;
  ui::LastClickPosition(row, col);
  const platform::KeyCode button = HeaderButtonAt(view.header, row, col);
  // The Other button opens its menu at once and returns the menu's key; other clicks wait for the
  // button's release first.
  if (button == kOtherButtonKey) return OtherMenu(inReplies);
  ui::WaitForMouseRelease();
  if (button != 0) return button;
  const ui::PanelWindow& text = view.text;
  if (row < text.Row() || row >= text.Row() + text.Height() || col < text.Col() ||
      col >= text.Col() + text.Width()) {
    return 0;
  }
  // The upper half pages back (Shift-Tab) and the lower half pages forward (space). With a text
  // height of 18, window rows 0 to 8 page back.
  return row - text.Row() < text.Height() / 2 ? key::kShiftTab : static_cast<platform::KeyCode>(' ');
}

// A row of the loaded text, blank-filled to the window's width.
void WriteTextRow(ui::PanelWindow& text, int row, const std::string& cells, uint8_t attr) {
  const ui::TextEncoding encoding = qwk::MessageLinesUtf8 ? ui::TextEncoding::kUtf8 : ui::TextEncoding::kCp437;
  const int used = text.WriteText(row, 0, cells, attr, encoding);
  // Filling with blanks from the column count WriteText reports clears what a longer earlier row
  // left.
  if (used < text.Width()) text.WriteText(row, used, std::string(static_cast<size_t>(text.Width() - used), ' '), attr);
}

// The loaded text wrapped again at the text window's width, the row at the top still
// showing the text it showed.
void WrapAgain(MessageView& view) {
  if (view.rows.empty()) return;  // no message drawn yet
  const MessageRow top = view.rows[static_cast<size_t>(std::clamp(view.topLine, 0, RowCount(view) - 1))];
  view.rows = MessageRows(view.text.Width());
  const auto after = std::partition_point(view.rows.begin(), view.rows.end(), [&top](const MessageRow& row) {
    return row.line < top.line || (row.line == top.line && row.piece.start <= top.piece.start);
  });
  view.topLine = std::max(0, static_cast<int>(after - view.rows.begin()) - 1);
  DrawMessageText(view);
}

}  // namespace

void OpenMessageView(MessageView& view) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  OpenMessageHeader(view.header, ui::KeyboardBound() && ui::TheKeyboard().MousePresent());
  const bool boxed = ui::TheSettings.MESSAGEBOX;
  // The text window takes the screen below the header (inside its frame when boxed).
  const auto place = [boxed] {
    const int border = boxed ? 1 : 0;
    // The text window sits below the header's five rows. On a 25 by 80 screen, boxed gives 18 rows
    // by 78 columns at column 1; unboxed gives 19 by 80 at column 0.
    return ui::Placement{5, border, ui::ScreenRows() - 6 - border, ui::ScreenColumns() - 2 * border};
  };
  const ui::Placement at = place();
  const bool opened =
      boxed ? view.text.Open(at.row, at.col, at.height, at.width, colours.WINDOW, ui::kSingleFrame,
                             colours.BORDER, "", colours.BORDER, 0, ui::ScrollBarAttr, 0)
            : view.text.Open(at.row, at.col, at.height, at.width, colours.WINDOW, ui::kNoFrame, colours.WINDOW,
                             "", colours.WINDOW, 0, 0, 0);
  if (!opened) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  // On a screen size change the same placement is applied again and the rows are rewrapped to the
  // new width.
  view.text.FollowScreenSize(place, [&view] { WrapAgain(view); });
}

void CloseMessageView(MessageView& view) {
  view.text.Close();
  view.header.Close();
}

platform::KeyCode KeypadDigit(platform::KeyCode code) {
  static constexpr platform::KeyCode kKeypad[] = {key::kIns,  key::kEnd,  key::kDown, key::kPgDn,
                                                  key::kLeft, 0,          key::kRight, key::kHome,
                                                  key::kUp,   key::kPgUp};
  // The table is indexed by the digit, so '5' maps to 0, which PagingKey ignores.
  return code >= '0' && code <= '9' ? kKeypad[code - '0'] : code;
}

PagingStep PagingKey(platform::KeyCode code, int n, int h, int& topLine) {
  // Paging down needs more rows than one page less a row, with the top not yet at the last page.
  const bool canPageDown = n > h - 1 && topLine < n - h;
  switch (code) {
    case key::kHome:
      topLine = 0;
      return {};
    case key::kUp:
      if (topLine > 0) --topLine;
      return {};
    case key::kDown:
      if (n > h && topLine < n - h) ++topLine;
      return {};
    case key::kPgUp:
      // Pages move by h - 1 rows so one row stays in view: with h = 20, PgDn from 0 puts row 19 on
      // top.
      topLine = topLine > h - 1 ? topLine - (h - 1) : 0;
      return {};
    case key::kPgDn:
      if (canPageDown) topLine += h - 1;
      return {};
    case key::kEnd:
      topLine = n > h ? n - h : 0;
      return {};
    case key::kLeft:
    case key::kRight:
      return {};
    case ' ':
      // Space past the last page returns ' ', and Shift-Tab at the top returns '-'. The window's
      // dispatch then moves to another message.
      if (!canPageDown) return {false, ' '};
      topLine += h - 1;
      return {};
    case key::kShiftTab:
      if (topLine > h - 1) {
        topLine -= h - 1;
      } else if (topLine > 0) {
        topLine = 0;
      } else {
        return {false, '-'};
      }
      return {};
    // 0 comes from a click that hit nothing and from keypad 5.
    case 0:
      return {};
    default:
      return {false, code};
  }
}

std::vector<MessageRow> MessageRows(int width) {
  std::vector<MessageRow> rows;
  rows.reserve(static_cast<size_t>(qwk::LineCount));
  const bool utf8 = qwk::MessageLinesUtf8;
  const auto columns = static_cast<size_t>(width);
  for (int line = 0; line < qwk::LineCount; ++line) {
    const std::string& text = qwk::MessageLines[static_cast<size_t>(line)];
    // Plain lines are cut at words; flowed lines repeat their quote prefix on each further row.
    if (!qwk::MessageLinesFlowed) {
      for (const ui::LinePiece& piece : ui::WordWrapPieces(text, columns, utf8)) rows.push_back({line, piece});
      continue;
    }
    for (const qwk::FlowedRow& row : qwk::WrapWithPrefix(text, columns, utf8)) {
      rows.push_back({line, {row.start, row.length}, {row.prefixStart, row.prefixLength}});
    }
  }
  return rows;
}

void DrawMessageText(MessageView& view) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  ui::PanelWindow& text = view.text;
  const int height = text.Height();
  const int width = text.Width();
  const int n = RowCount(view);
  const int hitRow = HitRow(view);
  std::string cells;
  cells.reserve(static_cast<size_t>(width));
  for (int row = 0; row < height; ++row) {
    const int at = view.topLine + row;
    // Rows past the end of the text are blank.
    if (at >= n) {
      WriteTextRow(text, row, "", colours.TEXT);
      continue;
    }
    const MessageRow& shown = view.rows[static_cast<size_t>(at)];
    // The find hit's row takes the highlight colour over its line's own colour.
    const uint8_t attr = at == hitRow ? colours.HIGHLIGHT : MessageLineColours[static_cast<size_t>(shown.line)];
    const std::string& line = qwk::MessageLines[static_cast<size_t>(shown.line)];
    cells.assign(line, shown.prefix.start, shown.prefix.length);
    cells.append(line, shown.piece.start, shown.piece.length);
    WriteTextRow(text, row, cells, attr);
  }
  // The thumb's range is the last top row when the text is longer than the window, else the row
  // count.
  text.SetVerticalThumb(view.topLine, n > height ? n - height : n);
}

// The text window's frame covers the header's rule: the rest of a long subject goes
// into the frame instead.
void ShowSubjectOverflow(MessageView& view, const qwk::MessageEntry& message) {
  if (!ui::TheSettings.MESSAGEBOX) return;
  // Without MESSAGEBOX there is no frame; with it, the previous message's labels are removed
  // first.
  view.text.RemoveFrameLabels();
  const ui::TextEncoding encoding = FieldEncoding(message);
  const std::string rest = SubjectOverflow(view.header, message.Subject, encoding);
  if (!rest.empty()) view.text.AddFrameLabel(rest, ui::TheSettings.colours.HSUBJ, ui::FrameLabel::kTopLeft, encoding);
}

void DrawCurrentMessage(MessageView& view, const qwk::MessageEntry& message, bool inReplies,
                        bool newMessage) {
  QuoteColours();
  WriteMessageHeader(view.header, message, inReplies);
  ShowSubjectOverflow(view, message);
  view.rows = MessageRows(view.text.Width());
  if (newMessage) {
    // A find hit below the first page is scrolled to the middle of the window.
    const int hitRow = HitRow(view);
    const int height = view.text.Height();
    // Example: height 20 and the hit on row 35 of 60 rows gives min(35 - 10, 40) = 25, so the hit
    // sits on the window's row 10.
    view.topLine = hitRow < height ? 0 : std::min(hitRow - height / 2, RowCount(view) - height);
    // With PERSONALBEEP off the beep counts as done already.
    view.beeped = !ui::TheSettings.PERSONALBEEP;
  }
  // Clamping keeps topLine on a real row when the rewrapped text has fewer rows.
  view.topLine = std::clamp(view.topLine, 0, std::max(RowCount(view) - 1, 0));
  DrawMessageText(view);
}

platform::KeyCode ShowCurrentMessage(MessageView& view, qwk::MessageEntry& message,
                                     bool inReplies, bool newMessage) {
  DrawCurrentMessage(view, message, inReplies, newMessage);
  const config::AlsoFollowSavedSettings followSettings(
      [&] { WriteMessageHeader(view.header, message, inReplies); });
  const qwk::PacketInfo& packet = qwk::ThePacketInfo;
  // The status note shows on the first pass only; later passes show the board id and name.
  for (std::string note = TakeStatusNote();; note.clear()) {
    ui::ShowStatusText(0, note.empty() ? " " + packet.BoardId + " \xB3 " + packet.BoardName : " " + note);
    // The beep sounds once per message addressed to the packet's user.
    if (!view.beeped && message.To == packet.UserName) {
      PersonalBeep();
      view.beeped = true;
    }
    ui::SetCompanionWindow(&view.header);
    SetCurrentMessageExportHook(message, inReplies);
    platform::KeyCode code =
        KeypadDigit(ui::WaitKey(&view.text, ui::kShowMouse, inReplies ? kHelpReplies : kHelpMessages));
    if (code == key::kMouseLeft) code = ClickKey(view, inReplies);
    const PagingStep step = PagingKey(code, RowCount(view), view.text.Height(), view.topLine);
    if (!step.handled) return step.key;
    DrawMessageText(view);
  }
}

}  // namespace reading
