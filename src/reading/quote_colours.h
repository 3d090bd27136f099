// Which lines of a message are quoted text: the quote-marker columns of each paragraph,
// isolated quotes, the blank lines around quotes and the tear line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qwk/message_text.h"

namespace reading {

// One colour per line of qwk::MessageLines.
using LineColours = std::vector<uint8_t>;

// Colours lines[0..count) with textAttr or quoteAttr (colours gets count entries).
void QuoteColours(const std::string* lines, int count, uint8_t textAttr, uint8_t quoteAttr,
                  LineColours& colours);

// The colours of the loaded qwk::MessageLines, in the TEXT and QUOTE colours.
extern LineColours MessageLineColours;
void QuoteColours();

// A line of only blanks; the tear line "---" followed by blanks.
bool IsBlankText(const std::string& line);
bool IsTearLine(const std::string& line);

}  // namespace reading
