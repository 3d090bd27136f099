// The help window: the pages of a numbered help context, paged with PgUp/PgDn.
#pragma once
#include <string>
#include <vector>

#include "platform/keys.h"

namespace ui {

constexpr int kHelpContextCount = 99;
constexpr int kHelpLineWidth = 60;
constexpr int kHelpPageLines = 19;
constexpr int kHelpMaxPages = 9;

// The pages of a context (1..99), each a list of lines; empty for an unknown context.
std::vector<std::vector<std::string>> HelpPages(int context);

// Shows the help of context. Returns 0 when it was closed with Esc, Enter, Space, '+',
// '=', F1 or Alt-H, otherwise the closing key, which the caller handles as its own.
platform::KeyCode ShowHelp(int context);

}  // namespace ui
