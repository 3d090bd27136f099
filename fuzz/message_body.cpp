// A message body as the board sent it, with what its extended header section says: the
// first byte chooses the hints and the width the text is wrapped to, the rest is the body.
#include <cstdlib>

#include "fuzz_support.h"
#include "qwk/flowed_text.h"
#include "qwk/message_body.h"
#include "ui/long_lines.h"

namespace {

qwk::BodyHints HintsOf(uint8_t bits) {
  qwk::BodyHints hints;
  if ((bits & 3) != 0) hints.utf8 = (bits & 3) == 1;
  hints.synchronet = (bits & 4) != 0;
  hints.format = (bits & 8) != 0 ? qwk::BodyHints::Format::kFlowed : qwk::BodyHints::Format::kUnknown;
  hints.rfcFlowed = (bits & 16) != 0;
  hints.rfcDelSp = (bits & 32) != 0;
  hints.ftnCharset = (bits & 64) != 0 ? "CP866 2" : "";
  hints.columns = (bits & 128) != 0 ? 1 : 72;
  return hints;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const qwk::DecodedBody body = qwk::DecodeMessageBody(fuzz::Bytes(data + 1, size - 1), HintsOf(data[0]));
  const size_t width = 20 + data[0] % 120;
  for (const std::string& line : body.lines) {
    for (const qwk::FlowedRow& row : qwk::WrapWithPrefix(line, width, body.utf8)) {
      if (row.start + row.length > line.size() || row.prefixStart + row.prefixLength > line.size()) std::abort();
    }
    for (const ui::LinePiece& piece : ui::WordWrapPieces(line, width, body.utf8)) {
      if (piece.start + piece.length > line.size()) std::abort();
    }
  }
  return 0;
}
