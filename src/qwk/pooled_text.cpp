#include "qwk/pooled_text.h"

#include <cstring>
#include <memory>
#include <vector>

namespace qwk {
namespace {

// Texts are stored as a two-byte length and the characters, in chunks that never move; a
// reference is the chunk number (high 16 bits) and the offset of the length in it. The
// first bytes of the first chunk are the empty text, so that reference 0 stands for it.
constexpr size_t kChunkBits = 16;
constexpr size_t kChunkSize = size_t{1} << kChunkBits;
constexpr size_t kLengthBytes = 2;
// Far above the longest field an entry keeps.
constexpr size_t kMaxStored = 4095;

struct TextPool {
  std::vector<std::unique_ptr<char[]>> chunks;
  size_t used = kChunkSize;  // bytes used in the last chunk
  // Open addressing over the references; 0 marks a free slot. Beside each slot 16 bits
  // of its text's hash: a lookup compares characters only where they match, so probing
  // past other texts does not reach into the chunks.
  std::vector<uint32_t> slots;
  std::vector<uint16_t> tags;
  size_t count = 0;
};

TextPool pool;
uint32_t generation = 0;

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
  return hash ^ (hash >> 32);
}

size_t SlotMask() { return pool.slots.size() - 1; }

uint16_t HashTag(uint64_t hash) { return static_cast<uint16_t>(hash >> 48); }

void PlaceReference(uint32_t reference) {
  const uint64_t hash = TextHash(PooledTextView(reference));
  size_t slot = hash & SlotMask();
  while (pool.slots[slot] != 0) slot = (slot + 1) & SlotMask();
  pool.slots[slot] = reference;
  pool.tags[slot] = HashTag(hash);
}

// Keeps the table at most three quarters full.
void GrowSlotsIfFull() {
  if (!pool.slots.empty() && (pool.count + 1) * 4 <= pool.slots.size() * 3) return;
  std::vector<uint32_t> old = std::move(pool.slots);
  pool.slots.assign(old.empty() ? 1024 : old.size() * 2, 0);
  pool.tags.assign(pool.slots.size(), 0);
  for (uint32_t reference : old) {
    if (reference != 0) PlaceReference(reference);
  }
}

uint32_t Store(std::string_view text) {
  if (pool.used + kLengthBytes + text.size() > kChunkSize) {
    pool.chunks.push_back(std::make_unique<char[]>(kChunkSize));
    pool.used = 0;
    if (pool.chunks.size() == 1) {  // the empty text
      std::memset(pool.chunks[0].get(), 0, kLengthBytes);
      pool.used = kLengthBytes;
    }
  }
  char* stored = pool.chunks.back().get() + pool.used;
  const auto length = static_cast<uint16_t>(text.size());
  std::memcpy(stored, &length, kLengthBytes);
  std::memcpy(stored + kLengthBytes, text.data(), text.size());
  const auto reference = static_cast<uint32_t>((pool.chunks.size() - 1) << kChunkBits | pool.used);
  pool.used += kLengthBytes + text.size();
  return reference;
}

}  // namespace

// Eight bytes at a time: names and subjects are short.
uint64_t TextHash(std::string_view text) {
  uint64_t hash = text.size() * 0x9E3779B97F4A7C15ull;
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    hash = Mix(hash, word);
  }
  uint64_t tail = 0;
  for (size_t i = at; i < text.size(); ++i) tail |= uint64_t{static_cast<uint8_t>(text[i])} << (8 * (i - at));
  return Mix(hash, tail);
}

uint32_t InternText(std::string_view text) {
  if (text.empty()) return 0;
  text = text.substr(0, kMaxStored);
  GrowSlotsIfFull();
  const uint64_t hash = TextHash(text);
  const uint16_t tag = HashTag(hash);
  size_t slot = hash & SlotMask();
  while (pool.slots[slot] != 0) {
    if (pool.tags[slot] == tag && PooledTextView(pool.slots[slot]) == text) return pool.slots[slot];
    slot = (slot + 1) & SlotMask();
  }
  pool.slots[slot] = Store(text);
  pool.tags[slot] = tag;
  ++pool.count;
  return pool.slots[slot];
}

std::string_view PooledTextView(uint32_t reference) {
  if ((reference >> kChunkBits) >= pool.chunks.size()) return {};  // released meanwhile
  const char* stored = pool.chunks[reference >> kChunkBits].get() + (reference & (kChunkSize - 1));
  uint16_t length = 0;
  std::memcpy(&length, stored, kLengthBytes);
  return std::string_view(stored + kLengthBytes, length);
}

void ReleaseTextPool() {
  pool = TextPool();
  ++generation;
}

uint32_t TextPoolGeneration() { return generation; }

size_t TextPoolBytes() {
  return pool.chunks.size() * kChunkSize + pool.slots.size() * (sizeof(uint32_t) + sizeof(uint16_t));
}

}  // namespace qwk
