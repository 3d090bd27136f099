// Finding a word in text without regard to case (a-z and A-Z alike): the text is scanned
// for the word's two rarest characters at their distance, in either case, and only there
// is the word compared whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace reading {

struct SearchWord {
  std::string upper;
  size_t anchor = 0;  // index of the rarest character
  size_t second = 0;  // index of the next rarest (the anchor's own for a word of one)
  char anchorUpper = 0;
  char anchorLower = 0;
};

SearchWord MakeSearchWord(const std::string& word);

// Where the word first occurs in text at or after from, ignoring case; npos when it does not.
size_t FindWord(std::string_view text, const SearchWord& word, size_t from = 0);

}  // namespace reading
