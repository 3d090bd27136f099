/*
 * Tells scrambled taglines by their set top bits and turns them to and from plain text by XORing
 * each byte with the key character at its own index, counted from 0.
 */
#include "reading/tagline_scramble.h"

#include <string_view>

namespace reading {

namespace {

constexpr std::string_view kTaglineKey =
    "Q7vLm2Xc9RkTz4WbN8pHs1JdG6yFa3UeK0qVn5MhC7tBw2ZoP9gYr4SxD1fLj8";
static_assert(kTaglineKey.size() == 62);

// The index wraps, so a text of any length can be handled; index 62 uses the key's first character
// again.
char KeyAt(size_t index) { return kTaglineKey[index % kTaglineKey.size()]; }

}  // namespace

bool IsScrambledTagline(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text) {
    // One byte with a clear top bit is enough to take the text as plain, so FindTagline then
    // leaves it unchanged.
    if ((static_cast<unsigned char>(ch) & 0x80) == 0) return false;
  }
  return true;
}

std::string UnscrambleTagline(const std::string& text) {
  std::string plain = text;
  for (size_t i = 0; i < plain.size(); ++i) {
    plain[i] = static_cast<char>((static_cast<unsigned char>(plain[i]) & 0x7F) ^ KeyAt(i));
  }
  return plain;
}

std::string ScrambleTagline(const std::string& text) {
  std::string scrambled = text;
  for (size_t i = 0; i < scrambled.size(); ++i) {
    scrambled[i] = static_cast<char>(((static_cast<unsigned char>(scrambled[i]) ^ KeyAt(i)) & 0x7F) | 0x80);
  }
  return scrambled;
}

}  // namespace reading
