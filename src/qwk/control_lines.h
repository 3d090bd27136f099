// FidoNet control lines in message bodies: lines that start with 0x01, and the SEEN-BY
// lines after the origin line, are not the author's text. On Synchronet boards 0x01 is
// instead the start of a two-byte colour code.
#pragma once
#include <string>
#include <vector>

namespace qwk {

// Takes the control lines out of lines (raw bytes, before any charset conversion) and
// appends them, as they stand, to hidden: every line starting with 0x01, and the SEEN-BY lines after the
// last origin line; 0x01 elsewhere in a line is dropped. With synchronet set, no line is
// hidden and every colour code (0x01 and its letter) is removed instead.
void TakeControlLines(std::vector<std::string>& lines, bool synchronet, std::vector<std::string>& hidden);

}  // namespace qwk
