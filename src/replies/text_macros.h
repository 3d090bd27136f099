// Text macros: @NAME@ placeholders in taglines, the status line, function-key commands
// and typed file names, replaced by the value of the moment.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace replies {

constexpr size_t kMacroResultMax = 255;

// How a macro's value goes into the text: as it stands, or shell-quoted for a command
// line (a subject or name from a packet must never become shell syntax).
enum class MacroQuoting { kPlain, kShell };

// The text with every known @NAME@ replaced (names are upper case and compared exactly);
// unknown names, lower-case names and a lone '@' stay as they are. At most 255 characters.
std::string ExpandMacros(std::string_view text, MacroQuoting quoting = MacroQuoting::kPlain);

// The current value of one macro; false when the name is not in the table.
bool MacroValue(std::string_view name, std::string& value);

// The value of the message macros while no message of the open packet has been loaded.
inline constexpr const char* kUnknownMacroValue = "UNKNOWN";

// Makes the status line and picked pick-list entries go through the expander.
void InstallMacros();

}  // namespace replies
