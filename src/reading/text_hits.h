// Which messages of MESSAGES.DAT may hold one of the find words, learnt from one read of
// the whole file in file order: a find through every conference then tests only those
// messages and reads the text of fewer still, whatever order its lists are in.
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
  bool MayHoldInText(const qwk::MessageEntry& message) const;
  // The same for its header block too, which holds To, From and Subject as the entry has
  // them (before trimming, and before To and From are upper-cased as the words are).
  bool MayHoldAnywhere(const qwk::MessageEntry& message) const;

 private:
  void Mark(int64_t offset);
  // Whether a word starts in the message's blocks from the header's (-1) or the text's (0).
  bool MayHoldFrom(const qwk::MessageEntry& message, int firstBlock) const;
  bool AnyMarked(int64_t firstBlock, int64_t lastBlock) const;

  std::vector<uint64_t> marked_;  // one bit per 128-byte block of the file where a word starts
  bool everyMessage_ = true;
};

}  // namespace reading
