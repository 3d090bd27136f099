// The byte scrambling the program's stored help texts use: each byte is combined by
// exclusive-or with a key byte that starts from the text's index and then steps like an
// 8-bit shift register. Scrambling twice with the same index gives the text back.
#pragma once
#include <string>

namespace editor {

std::string ScrambleText(const std::string& text, int index);

}  // namespace editor
