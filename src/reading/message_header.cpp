#include "reading/message_header.h"

#include <algorithm>

#include "config/config_location.h"
#include "platform/char_width.h"
#include "platform/dates.h"
#include "qwk/conference_table.h"
#include "reading/find_hit.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/long_lines.h"
#include "ui/text_utilities.h"

namespace reading {

namespace {

constexpr int kHeaderRows = 5;
constexpr int kRuleRow = 4;
constexpr int kRuleChar = 0xC4;
constexpr int kClassicWidth = 80;
constexpr int kValueColumn = 6;
// The fields right of the names and the subject start here on an 80-column screen; on a
// wider one they move right by the extra columns, which the names and the subject get.
constexpr int kRightColumn = 35;
constexpr int kConfColumn = 37;
// "Message nnnnn of nnnnn": a conference holds up to 65535 messages.
constexpr int kCountDigits = 5;

struct Label {
  int row;
  int col;
  const char* text;
};

// "From:" and "  To:" swap rows with HDRTOFROM.
constexpr Label kFixedLabels[] = {{0, 0, "Date:"},   {0, 35, "Number:"}, {0, 58, "Message"},
                                  {0, 72, "of"},     {1, 35, "Refer#:"}, {2, 36, "Recvd:"},
                                  {3, 0, "Subj:"},   {3, 37, "Conf:"}};

struct Button {
  int row;
  int col;
  const char* text;
  platform::KeyCode key;
};

constexpr Button kButtons[] = {{2, 53, " Reply ", 'R'},
                               {2, 62, " Next ", '+'},
                               {2, 70, " Index ", 'I'},
                               {3, 62, " Prev ", '-'},
                               {3, 70, " Other ", kOtherButtonKey}};

struct FlagText {
  int col;
  uint16_t mask;
  const char* text;
};

constexpr FlagText kFlagTexts[] = {{55, qwk::kFlagsRead, "Read"},
                                   {60, qwk::kFlagRepliedTo, "Replied"},
                                   {68, qwk::kFlagMarked, "Marked"},
                                   {75, qwk::kFlagSaved, "Saved"}};

bool StatusIn(char status, const char* set) {
  for (const char* p = set; *p != '\0'; ++p) {
    if (*p == status) return true;
  }
  return false;
}

uint8_t NameColour(HitField field, uint8_t normal) {
  return FindHit.field == field ? ui::TheSettings.colours.HIGHLIGHT : normal;
}

std::string ConferenceText(int number) {
  const int index = qwk::ConferenceIndex(number);
  const std::string name = index >= 0 ? qwk::ConferenceTable[index]->Name : std::string();
  // The room up to the Prev button: a long name is cut there.
  constexpr size_t kRoom = 18;
  return ui::PadRight(("(" + std::to_string(number) + ") " + name).substr(0, kRoom), kRoom);
}

// A column of the classic layout: those right of the names move with the screen's width.
int Right(const ui::PanelWindow& header, int col) {
  return col < kRightColumn ? col : col + std::max(header.Width() - kClassicWidth, 0);
}

bool IsUtf8(ui::TextEncoding encoding) { return encoding == ui::TextEncoding::kUtf8; }

size_t Columns(std::string_view text, ui::TextEncoding encoding) {
  return platform::TextColumns(text, IsUtf8(encoding));
}

// The text, cut with "..." when it takes more than room columns.
std::string FittedField(std::string_view text, size_t room, ui::TextEncoding encoding) {
  if (!IsUtf8(encoding)) return ui::TrimRight(ui::FittedText(text, room));
  if (platform::Utf8Columns(text) <= room) return std::string(text);
  return std::string(text.substr(0, platform::Utf8BytesInColumns(text, room - 3))) + "...";
}

// Writes a field into `room` columns, blanks after it; a longer one is cut with "...".
void WriteField(ui::PanelWindow& header, int row, int col, std::string_view text, int room, uint8_t colour,
                ui::TextEncoding encoding) {
  const std::string shown = FittedField(text, static_cast<size_t>(room), encoding);
  const int used = header.WriteText(row, col, shown, colour, encoding);
  if (used < room) header.FillChars(row, col + used, ' ', colour, room - used);
}

// The names have the room up to the column before "Number:".
void WriteName(ui::PanelWindow& header, int row, std::string_view name, HitField field, uint8_t colour,
               ui::TextEncoding encoding) {
  const int room = Right(header, kRightColumn) - 1 - kValueColumn;
  WriteField(header, row, kValueColumn, name, room, NameColour(field, colour), encoding);
}

size_t SubjectRoom(const ui::PanelWindow& header) {
  return static_cast<size_t>(Right(header, kConfColumn) - 1 - kValueColumn);
}

// The part of the subject on its own row: cut at a word when it does not fit.
ui::LinePiece FirstSubjectPiece(std::string_view subject, size_t room, ui::TextEncoding encoding) {
  if (Columns(subject, encoding) <= room) return {0, subject.size()};
  return ui::WordWrapPieces(subject, room, IsUtf8(encoding)).front();
}

// The subject has the room up to the column before "Conf:"; a longer one goes on in the
// rule below (SubjectOverflow).
void WriteSubject(ui::PanelWindow& header, std::string_view subject, uint8_t colour, ui::TextEncoding encoding) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  const size_t room = SubjectRoom(header);
  const ui::LinePiece first = FirstSubjectPiece(subject, room, encoding);
  WriteField(header, 3, kValueColumn, subject.substr(first.start, first.length), static_cast<int>(room), colour,
             encoding);
  header.FillChars(kRuleRow, 0, kRuleChar, colours.BORDER, header.Width());
  const std::string rest = SubjectOverflow(header, subject, encoding);
  if (!rest.empty()) header.WriteText(kRuleRow, kValueColumn - 1, rest, colour, encoding);
}

// The labels stand at their columns from the right edge and the rule spans the width:
// both are drawn again after a resize.
void DrawLabelsAndRule(ui::PanelWindow& header) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  for (const Label& label : kFixedLabels) {
    header.WriteText(label.row, Right(header, label.col), label.text, colours.MHEADER);
  }
  header.FillChars(kRuleRow, 0, kRuleChar, colours.BORDER, header.Width());
}

}  // namespace

std::string SubjectOverflow(const ui::PanelWindow& header, std::string_view subject, ui::TextEncoding encoding) {
  const ui::LinePiece first = FirstSubjectPiece(subject, SubjectRoom(header), encoding);
  if (first.length == subject.size()) return "";
  const std::string_view rest = ui::TrimmedView(subject.substr(first.start + first.length));
  const size_t restRoom = static_cast<size_t>(header.Width() - 2 * kValueColumn);
  return " " + FittedField(rest, restRoom, encoding) + " ";
}

ui::TextEncoding FieldEncoding(const qwk::MessageEntry& message) {
  return (message.Flags & qwk::kFlagUtf8) != 0 ? ui::TextEncoding::kUtf8 : ui::TextEncoding::kCp437;
}

std::string HeaderDateTime(const qwk::MessageEntry& message) {
  return platform::FormatDate(message.Date, platform::DateOrderMask(config::DateOrder)) + " (" +
         platform::FormatTime(message.Time, "hh:mm") + ")";
}

void OpenMessageHeader(ui::PanelWindow& header, bool withButtons) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  const auto place = [] { return ui::Placement{0, 0, kHeaderRows, ui::ScreenColumns()}; };
  const ui::Placement at = place();
  if (!header.Open(at.row, at.col, at.height, at.width, colours.MHEADER, ui::kNoFrame, colours.MHEADER, "",
                   colours.MHEADER, 0, 0, 0)) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  DrawLabelsAndRule(header);
  header.FollowScreenSize(place, [&header] { DrawLabelsAndRule(header); });
  if (!withButtons) return;
  for (const Button& button : kButtons) {
    header.AddHotSpot(button.row, Right(header, button.col), button.text, colours.BUTTON, button.key);
  }
}

void WriteMessageHeader(ui::PanelWindow& header, const qwk::MessageEntry& message,
                        bool inReplies) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  const auto at = [&header](int col) { return Right(header, col); };
  header.WriteText(0, kValueColumn, HeaderDateTime(message), colours.HDATE);
  header.WriteText(0, at(43), ui::PadRight(inReplies ? "N/A" : std::to_string(message.MsgNumber), 8),
                   colours.HNUMBER);
  const qwk::ConferenceEntry& conference = qwk::CurrentConferenceEntry();
  // Five digits each, padded so a shorter number clears the longer one before it.
  header.WriteText(0, at(66), ui::IntToStr(qwk::CurrentPosition[qwk::CurrentConference] + 1, kCountDigits),
                   colours.HQXN);
  header.WriteText(0, at(75), ui::IntToStr(conference.MessageCount, kCountDigits), colours.HQXN);

  // The labels too: To/From may be swapped while a message is shown.
  const bool toFirst = ui::TheSettings.HDRTOFROM;
  header.WriteText(1, 0, toFirst ? "  To:" : "From:", colours.MHEADER);
  header.WriteText(2, 0, toFirst ? "From:" : "  To:", colours.MHEADER);
  const ui::TextEncoding encoding = FieldEncoding(message);
  WriteName(header, toFirst ? 2 : 1, message.From, HitField::kFrom, colours.HFROM, encoding);
  WriteName(header, toFirst ? 1 : 2, message.To, HitField::kTo, colours.HTO, encoding);
  WriteSubject(header, message.Subject, NameColour(HitField::kSubject, colours.HSUBJ), encoding);

  header.WriteText(1, at(43), ui::PadRight(message.ReferTo > 0 ? std::to_string(message.ReferTo) : "NONE", 8),
                   colours.HREFER);
  for (const FlagText& flag : kFlagTexts) {
    const std::string text = flag.text;
    if ((message.Flags & flag.mask) != 0) {
      header.WriteText(1, at(flag.col), text, colours.HFLAG);
    } else {
      header.FillChars(1, at(flag.col), ' ', colours.MHEADER, static_cast<int>(text.size()));
    }
  }
  header.WriteText(2, at(43), StatusIn(message.Status, "$+-^`") ? "YES" : "NO ", colours.HREAD);
  if (StatusIn(message.Status, " %-^")) {
    header.FillChars(2, at(47), ' ', colours.MHEADER, 5);
  } else {
    header.WriteText(2, at(47), "(PVT)", colours.HPVT);
  }
  header.WriteText(3, at(43), ConferenceText(message.ConfNumber), colours.HCONF);
}

platform::KeyCode HeaderButtonAt(const ui::PanelWindow& header, int screenRow, int screenCol) {
  const int row = screenRow - header.Row();
  const int col = screenCol - header.Col();
  for (const ui::HotSpot& spot : header.HotSpots()) {
    if (row == spot.row && col >= spot.col && col < spot.col + spot.length) return spot.key;
  }
  return 0;
}

}  // namespace reading
