// A message body as the reader shows it: its bytes decoded by the charset the packet says
// or the bytes show, split into lines where that charset ends them, control lines taken
// out, and flowed paragraphs joined.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qwk/message_charset.h"

namespace qwk {

struct DecodedBody {
  std::vector<std::string> lines;   // tabs expanded; no trailing blank lines
  bool utf8 = false;                // the lines are UTF-8; else CP437 bytes
  bool flowed = false;              // paragraphs were joined: wrap them with their quote prefixes
  std::vector<std::string> hidden;  // the control lines taken out, in the lines' encoding
};

DecodedBody DecodeMessageBody(std::string_view body, const BodyHints& hints);

// The hints an extended header section gives, through a look-up of its values by key
// (without regard to case; nullopt for a key the section lacks).
using SectionValue = std::function<std::optional<std::string>(std::string_view key)>;
BodyHints HintsFromSection(const SectionValue& value);

}  // namespace qwk
