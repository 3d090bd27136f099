#include "reading/text_hits.h"

#include <algorithm>
#include <string_view>

#include "qwk/message_file.h"
#include "qwk/message_text.h"

namespace reading {
namespace {

constexpr size_t kPieceSize = 256 * 1024;  // fits a second-level cache
constexpr int64_t kBitsPerWord = 64;

}  // namespace

void TextHits::Collect(const std::vector<SearchWord>& words) {
  // Other letters are spelt differently in each charset: such a word may be anywhere.
  everyMessage_ = true;
  if (!std::all_of(words.begin(), words.end(), [](const SearchWord& word) { return word.ascii; })) return;
  const int64_t blocks = qwk::MessageFileSize() / qwk::kBlockSize + 1;
  marked_.assign(static_cast<size_t>((blocks + kBitsPerWord - 1) / kBitsPerWord), 0);
  size_t longest = 1;
  for (const SearchWord& word : words) longest = std::max(longest, word.upper.size());
  // A word that starts in the last bytes of one piece is found whole in the next.
  const bool read = qwk::ReadMessageFileInPieces(kPieceSize, longest - 1, [&](int64_t offset, std::string_view piece) {
    for (const SearchWord& word : words) {
      for (size_t at = FindWord(piece, word); at != std::string_view::npos;) {
        Mark(offset + static_cast<int64_t>(at));
        // One start is enough for a block: go on at the next one.
        const int64_t nextBlock = ((offset + static_cast<int64_t>(at)) / qwk::kBlockSize + 1) * qwk::kBlockSize;
        at = FindWord(piece, word, static_cast<size_t>(nextBlock - offset));
      }
    }
  });
  everyMessage_ = !read;
}

void TextHits::Mark(int64_t offset) {
  const int64_t block = offset / qwk::kBlockSize;
  marked_[static_cast<size_t>(block / kBitsPerWord)] |= uint64_t{1} << (block % kBitsPerWord);
}

bool TextHits::AnyMarked(int64_t firstBlock, int64_t lastBlock) const {
  lastBlock = std::min(lastBlock, static_cast<int64_t>(marked_.size()) * kBitsPerWord - 1);
  for (int64_t block = firstBlock; block <= lastBlock;) {
    const uint64_t bits = marked_[static_cast<size_t>(block / kBitsPerWord)] >> (block % kBitsPerWord);
    const int64_t inWord = std::min(kBitsPerWord - block % kBitsPerWord, lastBlock - block + 1);
    const uint64_t wanted = inWord == kBitsPerWord ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
    if ((bits & wanted) != 0) return true;
    block += inWord;
  }
  return false;
}

bool TextHits::MayHoldFrom(const qwk::MessageEntry& message, int firstBlock) const {
  if (everyMessage_) return true;
  // The text bytes the find compares: the text blocks, as far as a message's text is loaded.
  const int64_t length = std::min<int64_t>(static_cast<int64_t>(std::max(message.Blocks - 1, 0)) * qwk::kBlockSize,
                                           static_cast<int64_t>(qwk::kMaxMessageText));
  const int64_t first = message.TextOffset / qwk::kBlockSize + firstBlock;
  const int64_t last = (message.TextOffset + length - 1) / qwk::kBlockSize;
  if (message.TextOffset < 0 || first < 0 || last < first) return false;
  return AnyMarked(first, last);
}

bool TextHits::MayHoldInText(const qwk::MessageEntry& message) const { return MayHoldFrom(message, 0); }

bool TextHits::MayHoldAnywhere(const qwk::MessageEntry& message) const { return MayHoldFrom(message, -1); }

}  // namespace reading
