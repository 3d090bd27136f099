// Bytes from the terminal decoded into keys and mouse events as the key loop does: a
// sequence still incomplete when the bytes run out is decoded once more as final (the
// Esc timer ran out). The first byte chooses UTF-8 or ISO 8859-1 input and the erase
// character.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  platform::DecoderOptions options;
  options.utf8 = (data[0] & 1) != 0;
  options.eraseChar = (data[0] & 2) != 0 ? 0x08 : 0x7F;
  std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  while (!bytes.empty()) {
    platform::DecodedInput decoded = platform::DecodeInput(bytes, false, options);
    if (decoded.kind == platform::DecodedInput::Kind::Partial) decoded = platform::DecodeInput(bytes, true, options);
    // The key loop waits for more bytes on a partial sequence and skips what was used
    // otherwise: anything else would hang it or read past its buffer.
    if (decoded.kind == platform::DecodedInput::Kind::Partial || decoded.used == 0 || decoded.used > bytes.size()) {
      std::abort();
    }
    bytes.remove_prefix(decoded.used);
  }
  return 0;
}
