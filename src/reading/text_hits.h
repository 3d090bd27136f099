// Which messages of MESSAGES.DAT may hold one of the find words in their text, learnt from
// one read of the whole file in file order: a find through every conference then reads
// the text of only those messages, whatever order its lists are in.
#pragma once
#include <cstdint>
#include <vector>

#include "qwk/message_entry.h"
#include "reading/search_word.h"

namespace reading {

class TextHits {
 public:
  // Reads the open message file for the words. When it cannot be read, every message may
  // hold a word (the find then reads each text as it comes).
  void Collect(const std::vector<SearchWord>& words);
  // Whether a word starts anywhere in the message's text blocks.
  bool MayHold(const qwk::MessageEntry& message) const;

 private:
  void Mark(int64_t offset);
  bool AnyMarked(int64_t firstBlock, int64_t lastBlock) const;

  std::vector<uint64_t> marked_;  // one bit per 128-byte block of the file where a word starts
  bool everyMessage_ = true;
};

}  // namespace reading
