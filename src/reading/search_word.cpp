#include "reading/search_word.h"

#include <array>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/cp437.h"
#include "platform/utf8.h"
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

#if defined(__x86_64__)
// The same test as below, 32 bytes at a time, on processors that have AVX2. From returns
// where fewer than 32 candidate places are left.
__attribute__((target("avx2"))) const char* SkipWithAvx2(const char* from, const char* end, const SearchWord& word,
                                                          ptrdiff_t distance, bool& found) {
  const __m256i caseBit = _mm256_set1_epi8(0x20);
  const __m256i anchor = _mm256_set1_epi8(static_cast<char>(word.anchorLower | 0x20));
  const __m256i second = _mm256_set1_epi8(static_cast<char>(word.upper[word.second] | 0x20));
  for (; end - from >= 32; from += 32) {
    const __m256i atAnchor = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i atSecond = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + distance));
    const __m256i both = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(atAnchor, caseBit), anchor),
                                          _mm256_cmpeq_epi8(_mm256_or_si256(atSecond, caseBit), second));
    const unsigned hits = static_cast<unsigned>(_mm256_movemask_epi8(both));
    if (hits != 0) {
      found = true;
      return from + __builtin_ctz(hits);
    }
  }
  return from;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// The first place in [from, end) where the anchor character of word stands with its
// second character at its distance from it, either case; end when there is none.
const char* NextCandidate(const char* from, const char* end, const SearchWord& word) {
  const ptrdiff_t distance = static_cast<ptrdiff_t>(word.second) - static_cast<ptrdiff_t>(word.anchor);
#if defined(__x86_64__)
  if (kHasAvx2) {
    bool found = false;
    from = SkipWithAvx2(from, end, word, distance, found);
    if (found) return from;
  }
#endif
#if defined(__SSE2__)
  // Setting bit 0x20 folds a letter's two cases together; other characters that fold onto
  // one of the two this way are weeded out by the whole-word comparison.
  const __m128i caseBit = _mm_set1_epi8(0x20);
  const __m128i anchor = _mm_set1_epi8(static_cast<char>(word.anchorLower | 0x20));
  const __m128i second = _mm_set1_epi8(static_cast<char>(word.upper[word.second] | 0x20));
  for (; end - from >= 16; from += 16) {
    const __m128i atAnchor = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i atSecond = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + distance));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(atAnchor, caseBit), anchor),
                                       _mm_cmpeq_epi8(_mm_or_si128(atSecond, caseBit), second));
    const int hits = _mm_movemask_epi8(both);
    if (hits != 0) return from + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  for (; from < end; ++from) {
    if (Fold(*from) == static_cast<unsigned char>(word.anchorUpper) &&
        Fold(from[distance]) == static_cast<unsigned char>(word.upper[word.second])) {
      return from;
    }
  }
  return end;
}

// The upper case of a letter whose upper case takes as many UTF-8 bytes; others unchanged.
char32_t UpperLetter(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return ch - 0x20;
  if (ch < 0xE0) return ch;
  if (ch <= 0xFE) return ch == 0xF7 ? ch : ch - 0x20;  // Latin-1, not the division sign
  if (ch == 0xFF) return 0x178;
  if (ch >= 0x100 && ch <= 0x17F) {
    // Latin Extended-A pairs its letters: upper case even and lower odd, but the other way
    // round in two runs; a few letters have no pair of the same size.
    if (ch == 0x131 || ch == 0x138 || ch == 0x149 || ch == 0x178 || ch == 0x17F) return ch;
    const bool oddUpper = (ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E);
    const bool lower = oddUpper ? ch % 2 == 0 : ch % 2 == 1;
    return lower ? ch - 1 : ch;
  }
  if (ch >= 0x3B1 && ch <= 0x3C9) return ch == 0x3C2 ? 0x3A3 : ch - 0x20;  // Greek
  if (ch >= 0x430 && ch <= 0x44F) return ch - 0x20;                          // Cyrillic
  if (ch >= 0x450 && ch <= 0x45F) return ch - 0x50;
  return ch;
}

}  // namespace

std::string UpperCaseUtf8(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  while (!text.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(text);
    if (step.kind == platform::Utf8Step::Kind::kCharacter) {
      platform::AppendUtf8(upper, UpperLetter(step.ch));
    } else {
      upper.append(text.substr(0, step.length));
    }
    text.remove_prefix(step.length);
  }
  return upper;
}

size_t FindWord(std::string_view text, const SearchWord& word, size_t from) {
  const size_t length = word.upper.size();
  if (length == 0 || text.size() < length || from > text.size() - length) return std::string_view::npos;
  const char* begin = text.data();
  // The anchor can stand from begin + from + anchor up to the last place the word still fits.
  const char* end = begin + (text.size() - length) + word.anchor + 1;
  for (const char* at = NextCandidate(begin + from + word.anchor, end, word); at < end;
       at = NextCandidate(at + 1, end, word)) {
    if (MatchesAt(at - word.anchor, word.upper)) return static_cast<size_t>(at - word.anchor - begin);
  }
  return std::string_view::npos;
}

SearchWord MakeSearchWord(const std::string& word) {
  SearchWord made;
  made.upper = ui::UpperCase(word);
  made.utf8Upper = UpperCaseUtf8(platform::Cp437TextToUtf8(made.upper));
  made.ascii = made.utf8Upper.size() == made.upper.size();
  for (size_t i = 1; i < made.upper.size(); ++i) {
    if (Rarity(made.upper[i]) > Rarity(made.upper[made.anchor])) made.anchor = i;
  }
  made.second = made.anchor;
  for (size_t i = 0; i < made.upper.size(); ++i) {
    if (i != made.anchor && (made.second == made.anchor || Rarity(made.upper[i]) > Rarity(made.upper[made.second]))) {
      made.second = i;
    }
  }
  made.anchorUpper = made.upper[made.anchor];
  made.anchorLower = made.anchorUpper >= 'A' && made.anchorUpper <= 'Z' ? static_cast<char>(made.anchorUpper - 'A' + 'a')
                                                                        : made.anchorUpper;
  return made;
}

}  // namespace reading
