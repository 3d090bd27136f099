// The five-row header of the message window: the fixed labels, the mouse buttons and
// the fields of the message shown.
#pragma once
#include <string>
#include <string_view>

#include "qwk/message_entry.h"
#include "ui/window.h"

namespace reading {

// What the " Other " button stands for among the header's button keys.
constexpr platform::KeyCode kOtherButtonKey = 0xED00;

// Opens the header over screen rows 0-4 (fatal when it cannot be opened) and writes the
// labels, the rule and, with a mouse, the buttons.
void OpenMessageHeader(ui::PanelWindow& header, bool withButtons);

// Writes the fields of message; inReplies shows the number as "N/A".
void WriteMessageHeader(ui::PanelWindow& header, const qwk::MessageEntry& message,
                        bool inReplies);

// The part of a subject too long for its place in the header, with a blank either side:
// it goes on in the rule below the header (the text window's frame when there is one).
// Empty when the subject fits.
std::string SubjectOverflow(const ui::PanelWindow& header, std::string_view subject, ui::TextEncoding encoding);

// A UTF-8 message's fields are written as UTF-8, in the columns their characters take.
ui::TextEncoding FieldEncoding(const qwk::MessageEntry& message);

// The key of the header button at that screen cell, or 0.
platform::KeyCode HeaderButtonAt(const ui::PanelWindow& header, int screenRow, int screenCol);

// "mm-dd-yy (hh:mm)" in the configured date order.
std::string HeaderDateTime(const qwk::MessageEntry& message);

}  // namespace reading
