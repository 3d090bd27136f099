#include "qwk/qwk_header.h"

#include <algorithm>
#include <string_view>

#include "qwk/message_entry.h"
#include "ui/text_utilities.h"

namespace qwk {

int QwkHeader::BlockCount() const {
  int32_t count = 0;
  if (!ui::StrToLong(std::string_view(Blocks, sizeof Blocks), count) &&
      !ui::StrToLong(std::string_view(Blocks, 3), count)) {
    count = 1;
  }
  return std::clamp<int32_t>(count, 1, kMaxBlocks);
}

}  // namespace qwk
