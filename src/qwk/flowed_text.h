// Flowed text: paragraphs that the author's editor broke into lines, joined again so that
// the reader can wrap them to its own width, with their quote prefixes kept on every row.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qwk {

// The bytes of the line's quote prefix: one or more of an optional blank, up to three
// initials (no blank, no '>'), one or more '>' and a blank ("AB> ", " > > "); 0 for none.
size_t QuotePrefixLength(std::string_view line);

// Joins the lines an editor of `columns` width broke (0 or 1 for none said: 80): a line
// goes on on the next when it is no wider than the editor made lines, the next has the same
// quote prefix and text that starts with a word, and that word would not have fitted on the
// line. Lines from the tear line ("---") on stay as they are. Widths count UTF-8 columns
// when utf8 is set.
std::vector<std::string> JoinFlowedLines(const std::vector<std::string>& lines, int columns, bool utf8);

// Joins lines the way RFC 3676 format=flowed text says: a line ending in a blank goes on
// on the next of the same quote depth (not the signature line "-- "); delSp removes that
// blank; a line's stuffing blank is removed.
std::vector<std::string> JoinRfcFlowedLines(const std::vector<std::string>& lines, bool delSp);

// A row of a line wrapped with its quote prefix: the prefix bytes drawn first (none on the
// first row, which holds the line's own), then the piece of the line.
struct FlowedRow {
  size_t prefixStart = 0;
  size_t prefixLength = 0;
  size_t start = 0;
  size_t length = 0;
};

// The line wrapped at words to width columns, its quote prefix repeated on every further
// row (only its last width/2 columns when it is wider than that).
std::vector<FlowedRow> WrapWithPrefix(std::string_view line, size_t width, bool utf8);

}  // namespace qwk
