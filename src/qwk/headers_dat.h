// HEADERS.DAT of the open packet: the extended header fields that today's boards write
// for each message, one section per message named by the hexadecimal byte offset of the
// message's header in MESSAGES.DAT ("[80]" for the first). The file's bytes are kept as
// they are, with the sections indexed by offset; a value is found when it is asked for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qwk {

// One section's lines: "Key: value" or "Key = value" (whichever separator comes first),
// keys without case, the first of repeated keys. Lines starting with ";" are comments,
// lines starting with a blank continue a value and are passed over, lines without a
// separator are ignored.
class HeaderSection {
 public:
  explicit HeaderSection(std::string_view text) : text_(text) {}
  // The value of the first line of that key, trimmed; nullopt when there is none.
  std::optional<std::string_view> Value(std::string_view key) const;
  // Value for `count` keys at once, in one pass over the lines.
  void Values(const std::string_view* keys, size_t count, std::optional<std::string_view>* values) const;
  // True when Utf8 says "true" (any case): the section's values and the message are UTF-8.
  bool IsUtf8() const;
  // Every line with text, as it stands (trailing CR removed), for a view of all headers.
  std::vector<std::string_view> Lines() const;

 private:
  std::string_view text_;
};

// Parses bytes as a HEADERS.DAT file and keeps them as the open packet's (replacing what
// was kept). A section name is "[hex]" with any case, leading zeros or "0x"; a line
// "!eof" ends the file.
void SetHeadersFile(std::string bytes);
// Reads HEADERS.DAT of the current (work) directory, any case of the name; false when the
// packet has none (nothing is kept then).
bool LoadHeadersFile();
void ReleaseHeadersFile();
bool HeadersFileLoaded();

// The section of the message whose 128-byte header starts at that byte offset of
// MESSAGES.DAT (its TextOffset - 128); nullopt when the file has none. Valid until the
// file is released.
std::optional<HeaderSection> FindHeaderSection(int32_t headerOffset);

}  // namespace qwk
