/*
 * Reads the Blocks field as StatedBlockCount does, but clamps the result to between 1 and
 * kMaxBlocks.
 */
#include "qwk/qwk_header.h"

#include <algorithm>
#include <string_view>

#include "qwk/message_entry.h"

namespace qwk {

int QwkHeader::BlockCount() const {
  int32_t count = 0;
  if (!HeaderNumber(std::string_view(Blocks, sizeof Blocks), count) &&
      !HeaderNumber(std::string_view(Blocks, 3), count)) {
    count = 1;
  }
  return std::clamp<int32_t>(count, 1, kMaxBlocks);
}

}  // namespace qwk
