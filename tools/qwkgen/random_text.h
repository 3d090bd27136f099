// Deterministic pseudo-random choices and filler text for the packet generator.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qwkgen {

// A small generator with the same sequence on every platform for a given variant.
class VariantRandom {
 public:
  explicit VariantRandom(uint32_t variant);
  uint32_t Next();
  // A number in [low, high].
  int Between(int low, int high);
  // True with the given chance in percent.
  bool Percent(int chance);
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Next() % items.size()]; }

 private:
  uint64_t state_;
};

// A sentence-like line of random words, at most width characters.
std::string FillerLine(VariantRandom& random, size_t width);
// A person's name from the generator's list.
std::string PersonName(VariantRandom& random);
// A topic subject (without "Re: ").
std::string TopicSubject(VariantRandom& random);
std::string Tagline(VariantRandom& random);
// Initials of a name for quote prefixes ("John Doe" -> "JD").
std::string Initials(const std::string& name);

}  // namespace qwkgen
