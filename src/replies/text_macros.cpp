/*
 * Replaces @NAME@ placeholders by looking each name up in a table of 18 macros, sorted by name,
 * where each macro has either a function of the current message or a plain value function.
 * ExpandMacros scans left to right and copies characters until it reaches an '@' whose text up to
 * the next '@' is a known name. It then appends that value, shell-quoted when asked, and jumps
 * past the closing '@'. InstallMacros hooks the expander into the status-line clock and into
 * picked pick-list entries.
 */
#include "replies/text_macros.h"

#include <algorithm>
#include <array>

#include "config/config_location.h"
#include "platform/dates.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "qwk/conference_table.h"
#include "replies/conference_names.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "ui/pick_list_field.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace replies {
namespace {

constexpr long kMaxShownMemoryKb = 9999;  // the status line keeps room for the clock

// The message the message macros describe: the current message of the current
// conference once a message of the open packet has been loaded.
const qwk::MessageEntry* MacroMessage() {
  // Stays null until message text is loaded; then every message macro gives kUnknownMacroValue.
  return qwk::MessageTextLoaded ? qwk::CurrentMessageEntry() : nullptr;
}

std::string FirstWord(const std::string& text) { return ui::WordAt(text, 1); }

std::string LastWord(const std::string& text) {
  std::string trimmed = ui::TrimRight(text);
  size_t blank = trimmed.rfind(' ');
  // "A B C" gives "C"; a one-word text comes back whole, without its trailing blanks.
  return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string TimeNow(std::string_view mask) {
  return ui::Trim(platform::FormatTime(platform::SecondsNow(), mask));
}

using MessageField = std::string (*)(const qwk::MessageEntry&);
using PlainValue = std::string (*)();

// Exactly one of the two function pointers is set in each entry; ValueOf uses value when it is set
// and messageField otherwise.
struct Macro {
  std::string_view name;
  MessageField messageField;  // set for the message macros
  PlainValue value;           // set for the others
};

// In ascending order of the names: the lookup stops at the first greater name.
const std::array<Macro, 18> kMacros = {{
    {"BBSID", [](const qwk::MessageEntry&) { return qwk::ThePacketInfo.BoardId; }, nullptr},
    {"CONFNAME", [](const qwk::MessageEntry& m) { return ConferenceNameOf(m.ConfNumber); }, nullptr},
    {"CONFNUM", [](const qwk::MessageEntry& m) { return std::to_string(m.ConfNumber); }, nullptr},
    {"DATE", nullptr,
     [] { return platform::FormatDate(platform::Today(), platform::DateOrderMask(config::DateOrder)); }},
    {"DAY", nullptr, [] { return platform::FormatDate(platform::Today(), "www"); }},
    {"FROM", [](const qwk::MessageEntry& m) -> std::string { return m.From; }, nullptr},
    {"FROMFIRST", [](const qwk::MessageEntry& m) { return FirstWord(m.From); }, nullptr},
    {"FROMLAST", [](const qwk::MessageEntry& m) { return LastWord(m.From); }, nullptr},
    {"MEMORY", nullptr, [] { return std::to_string(std::min(platform::FreeMemoryKb(), kMaxShownMemoryKb)); }},
    {"QWKDIR", nullptr, [] { return ui::QwkDirectory(); }},
    {"REPDIR", nullptr, [] { return ui::RepSettingDirectory(); }},
    {"SUBJECT", [](const qwk::MessageEntry& m) -> std::string { return m.Subject; }, nullptr},
    {"TIME", nullptr, [] { return TimeNow("HH:mm te"); }},
    {"TIME24", nullptr, [] { return TimeNow("hh:mm"); }},
    {"TO", [](const qwk::MessageEntry& m) -> std::string { return m.To; }, nullptr},
    {"TOFIRST", [](const qwk::MessageEntry& m) { return FirstWord(m.To); }, nullptr},
    {"TOLAST", [](const qwk::MessageEntry& m) { return LastWord(m.To); }, nullptr},
    {"YYMMDD", nullptr, [] { return platform::FormatDate(platform::Today(), "yymmdd"); }},
}};

const Macro* FindMacro(std::string_view name) {
  for (const Macro& macro : kMacros) {
    if (macro.name == name) return &macro;
    // Relies on byte order: "FROM" and "FROMFIRST" both sort before "FROMLAST", so the search
    // passes them. An entry out of order would hide every later name.
    if (macro.name > name) break;
  }
  return nullptr;
}

std::string ValueOf(const Macro& macro) {
  if (macro.value) return macro.value();
  const qwk::MessageEntry* message = MacroMessage();
  // BBSID is a message macro, so it also gives UNKNOWN before a message loads, even though it
  // ignores the message.
  return message ? macro.messageField(*message) : kUnknownMacroValue;
}

}  // namespace

bool MacroValue(std::string_view name, std::string& value) {
  const Macro* macro = FindMacro(name);
  if (!macro) return false;
  value = ValueOf(*macro);
  return true;
}

std::string ExpandMacros(std::string_view text, MacroQuoting quoting) {
  std::string result;
  size_t i = 0;
  // The scan stops once the result reaches 255 characters. One value can still push it past that,
  // and the excess is cut off after the loop.
  while (i < text.size() && result.size() < kMacroResultMax) {
    const Macro* macro = nullptr;
    size_t close = std::string_view::npos;
    if (text[i] == '@') {
      close = text.find('@', i + 1);
      // A closing '@' that ends an unknown name can open the next name. For example, "a@b@TIME@"
      // gives "a@b" followed by the time, because "b" is unknown, its '@' is copied, and the scan
      // goes on at 'b'.
      if (close != std::string_view::npos) macro = FindMacro(text.substr(i + 1, close - i - 1));
    }
    if (!macro) {
      result.push_back(text[i++]);
      continue;
    }
    std::string value = ValueOf(*macro);
    // Only the value is quoted; the text around it stays literal.
    result += quoting == MacroQuoting::kShell ? platform::ShellQuote(value) : value;
    i = close + 1;
  }
  if (result.size() > kMacroResultMax) result.resize(kMacroResultMax);
  return result;
}

void InstallMacros() {
  // The memory shown is capped at 9999 KB, so the status line keeps room for the clock.
  ui::SetStatusClockSource([] { return ExpandMacros("Mem: @MEMORY@k @TIME@"); });
  ui::SetPickListMacroExpander([](const std::string& text) { return ExpandMacros(text); });
}

}  // namespace replies
