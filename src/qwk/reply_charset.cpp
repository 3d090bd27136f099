/*
 * Maps reply text to what a CP437 reply can carry. One shared walk yields a CP437 byte, or -1, for
 * each character, and both counting and replacing consume that walk, so the count always equals
 * the number of "?" written.
 */
#include "qwk/reply_charset.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace qwk {
namespace {

constexpr char kUnsendable = '?';
constexpr unsigned char kPi = 0xE3;

// Calls take(byte) for every character of text that a CP437 reply can carry (its CP437
// byte) and take(-1) for every other one.
template <typename Take>
void ForEachCp437Character(std::string_view text, bool utf8, Take take) {
  if (!utf8) {
    // CP437 text passes byte for byte, except 0xE3, which a QWK text reads as a line end and so
    // cannot be sent.
    for (char ch : text) take(static_cast<unsigned char>(ch) == kPi ? -1 : static_cast<unsigned char>(ch));
    return;
  }
  while (!text.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(text);
    text.remove_prefix(step.length);
    // A step that is no character still consumes step.length bytes and counts as one unsendable
    // character.
    if (step.kind != platform::Utf8Step::Kind::kCharacter) {
      take(-1);
    } else if (step.ch < 0x80) {
      take(static_cast<int>(step.ch));
    } else {
      const int byte = platform::UnicodeToCp437(step.ch);
      take(byte == kPi ? -1 : byte);
    }
  }
}

}  // namespace

size_t CharactersCp437CannotSend(std::string_view text, bool utf8) {
  size_t count = 0;
  ForEachCp437Character(text, utf8, [&count](int byte) { count += byte < 0 ? 1 : 0; });
  return count;
}

std::string SendableCp437(std::string_view text, bool utf8) {
  std::string sendable;
  sendable.reserve(text.size());
  ForEachCp437Character(text, utf8,
                        [&sendable](int byte) { sendable.push_back(byte < 0 ? kUnsendable : static_cast<char>(byte)); });
  return sendable;
}

std::string TextInUtf8(std::string_view text, bool utf8) {
  return utf8 ? std::string(text) : platform::Cp437TextToUtf8(text);
}

}  // namespace qwk
