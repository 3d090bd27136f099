/*
 * Supplies the generator's deterministic randomness and the word, name, topic and tagline lists it
 * draws text from. VariantRandom runs splitmix64 from a state seeded by the variant, and every
 * helper takes that generator by reference, so the text depends on both the variant and the exact
 * order in which callers draw values. Pick, Between and Percent each consume one step; FillerLine
 * consumes one per word it tries.
 */
#include "qwkgen/random_text.h"

namespace qwkgen {
namespace {

const std::vector<std::string> kWords = {
    "the", "modem", "board", "sysop", "packet", "reply", "message", "upload", "download",
    "baud", "node", "echo", "mail", "door", "file", "archive", "config", "printer", "screen",
    "keyboard", "drive", "memory", "driver", "version", "update", "problem", "works", "fine",
    "again", "tonight", "maybe", "really", "anyone", "know", "how", "to", "fix", "this",
    "with", "and", "but", "not", "when", "after", "before", "we", "you", "it", "is", "was",
    "great", "slow", "fast", "busy", "signal", "line", "noise", "zmodem", "ansi", "colour"};

const std::vector<std::string> kFirstNames = {
    "John", "Mary", "Bob", "Alice", "Carl", "Dora", "Evan", "Fran", "Gus", "Hilda",
    "Ivan", "Judy", "Kurt", "Lena", "Mike", "Nora", "Otto", "Pam", "Rick", "Sue"};
const std::vector<std::string> kLastNames = {
    "Smith", "Jones", "Miller", "Baker", "Clark", "Davis", "Evans", "Fisher", "Green",
    "Hill", "Irwin", "Jensen", "Keller", "Lopez", "Moore", "Nash", "Olsen", "Parker"};

const std::vector<std::string> kTopics = {
    "New modem settings", "Door games", "Best archiver?", "Weekend meeting", "Hard drive crash",
    "Printer trouble", "ANSI art contest", "Upload ratios", "Echomail links", "Node 2 down",
    "Looking for a game", "Virus warning", "Sysop vacation", "Pascal question",
    "C compiler help", "Memory managers", "Sound cards", "Fast modems", "BBS list update",
    "Welcome newcomers", "Offline readers", "Taglines wanted", "Chess by mail", "For sale"};

const std::vector<std::string> kTaglines = {
    "Press any key... no, not that one!", "A computer's attention span is as long as its cord.",
    "Backup not found: (A)bort (R)etry (P)anic", "Modem: a device to waste time faster.",
    "I'd rather be reading offline.", "Error 404: tagline not found."};

}  // namespace

// Unsigned 64-bit arithmetic wraps, so every variant maps to a seed; the +1 makes variant 0 start
// from state 1.
VariantRandom::VariantRandom(uint32_t variant) : state_(variant * 0x9E3779B97F4A7C15ULL + 1) {}

uint32_t VariantRandom::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  // Shifting by 16 before narrowing returns bits 16 to 47 of the mixed value.
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

int VariantRandom::Between(int low, int high) {
  // Expects high >= low; Between(30, 76) reduces Next() modulo 47 and adds 30.
  return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1));
}

// Next() % 100 lies in 0..99, so a chance of 0 is never true and a chance of 100 always is.
bool VariantRandom::Percent(int chance) { return static_cast<int>(Next() % 100) < chance; }

// Stops at the first drawn word that would push the line past width, so lines often end short of
// it, and a first word longer than width gives an empty line.
std::string FillerLine(VariantRandom& random, size_t width) {
  std::string line;
  for (;;) {
    const std::string& word = random.Pick(kWords);
    size_t extra = line.empty() ? word.size() : word.size() + 1;
    if (line.size() + extra > width) break;
    if (!line.empty()) line += ' ';
    line += word;
  }
  // Upper-cases an ASCII lower-case first letter by subtracting 32.
  if (!line.empty()) line[0] = static_cast<char>(line[0] >= 'a' && line[0] <= 'z' ? line[0] - 32 : line[0]);
  return line;
}

std::string PersonName(VariantRandom& random) {
  return random.Pick(kFirstNames) + " " + random.Pick(kLastNames);
}

std::string TopicSubject(VariantRandom& random) { return random.Pick(kTopics); }

std::string Tagline(VariantRandom& random) { return random.Pick(kTaglines); }

// Takes the first character after each run of spaces, so leading or doubled spaces add nothing and
// an empty name gives an empty string.
std::string Initials(const std::string& name) {
  std::string initials;
  bool wordStart = true;
  for (char ch : name) {
    if (ch == ' ') {
      wordStart = true;
    } else if (wordStart) {
      initials += ch;
      wordStart = false;
    }
  }
  return initials;
}

}  // namespace qwkgen
