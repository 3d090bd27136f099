// HEADER.DAT: the reply header and the colours the reader hands to the editor.
#pragma once
#include <cstdint>
#include <string>

namespace editor {

inline constexpr const char* kHeaderFileName = "HEADER.DAT";
inline constexpr const char* kHeaderFirstLine = "Reply Header File";
// The line after the colours when the reply may hold any character: the reply file is
// UTF-8 then, and so is the text the editor saves. Without it both are CP437.
inline constexpr const char* kUtf8ReplyMark = "UTF-8";

struct ReplyHeader {
  std::string From;     // up to 25 characters
  std::string To;       // up to 70 (25 for a board that reads only the QWK header)
  std::string Subject;  // up to 127 (likewise 25)
  int16_t Conference = 0;
  std::string ConferenceName;  // up to 20
  int32_t ReferTo = 0;
  bool Private = false;
  bool Utf8 = false;  // the header file carries kUtf8ReplyMark: To and Subject are UTF-8 too
};

// The editor's colours, with their values when there is no header file.
struct EditorColours {
  uint8_t Text = 0x07;
  uint8_t Quote = 0x07;  // read and kept, not used
  uint8_t Highlight = 0x70;
  uint8_t Border = 0x07;
  uint8_t MHeader = 0x07;
  uint8_t HFrom = 0x07;
  uint8_t Message = 0x0F;
  uint8_t Help = 0x70;
  uint8_t Status = 0x70;
};

// Parses the file's contents. False, with header and colours untouched, unless the
// first line is exactly kHeaderFirstLine. Missing lines leave their fields empty or 0;
// a colour line that is not a number from 0 to 255 keeps its default.
bool ParseReplyHeader(const std::string& bytes, ReplyHeader& header, EditorColours& colours);
// Reads and parses the file; false when it cannot be read or is not a header file.
bool ReadReplyHeader(const std::string& path, ReplyHeader& header, EditorColours& colours);

}  // namespace editor
