// Finding a word in text without regard to case (a-z and A-Z alike): the text is scanned
// for the word's two rarest characters at their distance, in either case, and only there
// is the word compared whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace reading {

struct SearchWord {
  std::string upper;      // as typed (CP437), a-z upper-cased
  std::string utf8Upper;  // the same in UTF-8, upper-cased as UpperCaseUtf8 does
  bool ascii = true;      // no byte from 0x80 up: found in any charset's bytes alike
  size_t anchor = 0;  // index of the rarest character
  size_t second = 0;  // index of the next rarest (the anchor's own for a word of one)
  char anchorUpper = 0;
  char anchorLower = 0;
};

SearchWord MakeSearchWord(const std::string& word);

// Where the word first occurs in text at or after from, ignoring case; npos when it does not.
size_t FindWord(std::string_view text, const SearchWord& word, size_t from = 0);

// UTF-8 text with its letters in upper case where the upper-case letter takes as many
// bytes (a-z, and the Latin-1, Latin Extended-A, Greek and Cyrillic letters), so that a
// place in it is the same place in the text.
std::string UpperCaseUtf8(std::string_view text);

}  // namespace reading
