#include "reading/search_word.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ui/text_utilities.h"

namespace reading {
namespace {

// a-z upper-cased, as ui::UpperChar does, looked up so that the search loop stays tight.
constexpr std::array<unsigned char, 256> kFold = [] {
  std::array<unsigned char, 256> table{};
  for (int ch = 0; ch < 256; ++ch) table[static_cast<size_t>(ch)] = static_cast<unsigned char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  return table;
}();

unsigned char Fold(char ch) { return kFold[static_cast<unsigned char>(ch)]; }

// How rarely a character stands in message text: letters by their frequency in English,
// the blank as the commonest, anything else in between.
int Rarity(char upper) {
  constexpr std::string_view kByFrequency = "ETAOINSHRDLCUMWFGYPBVKJXQZ";
  if (upper == ' ') return 0;
  const size_t rank = kByFrequency.find(upper);
  return rank == std::string_view::npos ? 12 : static_cast<int>(rank) + 1;
}

bool MatchesAt(const char* text, const std::string& upper) {
  for (size_t i = 0; i < upper.size(); ++i) {
    if (Fold(text[i]) != static_cast<unsigned char>(upper[i])) return false;
  }
  return true;
}

// Finds the anchor character of a word in either case, in order, through text: two
// memchr runs, one per case, each going on from where it stopped, so the text is read once
// for each case at the speed of the C library's memchr.
class AnchorFinder {
 public:
  AnchorFinder(const char* from, const char* end, const SearchWord& word)
      : end_(end), upper_(word.anchorUpper), lower_(word.anchorLower) {
    nextUpper_ = Find(from, upper_);
    nextLower_ = upper_ == lower_ ? end_ : Find(from, lower_);
  }

  // The first place at or after from where the anchor stands, or end.
  const char* Next(const char* from) {
    if (nextUpper_ < from) nextUpper_ = Find(from, upper_);
    if (nextLower_ < from) nextLower_ = upper_ == lower_ ? end_ : Find(from, lower_);
    return std::min(nextUpper_, nextLower_);
  }

 private:
  const char* Find(const char* from, char ch) const {
    if (from >= end_) return end_;
    const void* found = std::memchr(from, ch, static_cast<size_t>(end_ - from));
    return found == nullptr ? end_ : static_cast<const char*>(found);
  }

  const char* end_;
  char upper_;
  char lower_;
  const char* nextUpper_;
  const char* nextLower_;
};

}  // namespace

size_t FindWord(std::string_view text, const SearchWord& word, size_t from) {
  const size_t length = word.upper.size();
  if (length == 0 || text.size() < length || from > text.size() - length) return std::string_view::npos;
  const char* begin = text.data();
  // The anchor can stand from begin + from + anchor up to the last place the word still fits.
  const char* end = begin + (text.size() - length) + word.anchor + 1;
  AnchorFinder anchors(begin + from + word.anchor, end, word);
  for (const char* at = anchors.Next(begin + from + word.anchor); at < end; at = anchors.Next(at + 1)) {
    if (MatchesAt(at - word.anchor, word.upper)) return static_cast<size_t>(at - word.anchor - begin);
  }
  return std::string_view::npos;
}

SearchWord MakeSearchWord(const std::string& word) {
  SearchWord made;
  made.upper = ui::UpperCase(word);
  for (size_t i = 1; i < made.upper.size(); ++i) {
    if (Rarity(made.upper[i]) > Rarity(made.upper[made.anchor])) made.anchor = i;
  }
  made.anchorUpper = made.upper[made.anchor];
  made.anchorLower = made.anchorUpper >= 'A' && made.anchorUpper <= 'Z' ? static_cast<char>(made.anchorUpper - 'A' + 'a')
                                                                        : made.anchorUpper;
  return made;
}

}  // namespace reading
