#include "qwk/message_file.h"

#include <algorithm>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "qwk/message_entry.h"

namespace qwk {
namespace {

constexpr size_t kWindowSize = 128 * 1024;
constexpr size_t kSmallRead = 4096;
constexpr int64_t kPageSize = 4096;
// Mapped windows are aligned to this, the size of the page cache's large pages, which
// are then mapped whole.
constexpr int64_t kMappedWindowSize = 2 * 1024 * 1024;

// The bytes of MESSAGES.DAT at hand: a mapped part of the file, or, where the file cannot
// be mapped, a buffer read from it.
struct MessageFile {
  platform::File file;
  int64_t size = 0;
  platform::FileMapping mapping;
  bool mappable = true;
  std::vector<char> buffer;
  const char* window = nullptr;
  int64_t windowStart = 0;
  size_t windowLength = 0;
  int64_t prefetchedTo = 0;  // the end of the mapped bytes asked into the cache
};

MessageFile messages;
bool neverMap = false;

bool InWindow(int64_t offset, size_t length) {
  return offset >= messages.windowStart &&
         offset + static_cast<int64_t>(length) <=
             messages.windowStart + static_cast<int64_t>(messages.windowLength);
}

void SetWindow(const char* data, int64_t start, size_t length) {
  messages.window = data;
  messages.windowStart = start;
  messages.windowLength = length;
}

// Maps a window that holds [offset, offset + length) as far as the file goes: aligned
// when the bytes fit in one aligned window, else from their page on.
bool MapWindow(int64_t offset, size_t length) {
  if (!messages.mappable || offset >= messages.size) return false;
  int64_t start = offset - offset % kMappedWindowSize;
  if (offset + static_cast<int64_t>(length) > start + kMappedWindowSize) {
    start = offset - offset % platform::FileMapping::Granularity();
  }
  const int64_t end = std::min(messages.size, start + std::max(kMappedWindowSize, offset - start + static_cast<int64_t>(length)));
  if (!messages.mapping.Map(messages.file, start, static_cast<size_t>(end - start))) {
    messages.mappable = false;
    return false;
  }
  SetWindow(messages.mapping.Data(), start, messages.mapping.Length());
  return true;
}

// Headers read in file order lie a kilobyte or more apart, too far for the processor to
// guess: the mapped bytes a little ahead are asked into the cache while this one is used,
// as a read would have copied them.
void PrefetchAhead(int64_t offset) {
  constexpr int64_t kAhead = 8 * 1024;
  constexpr int64_t kLine = 64;
  const int64_t windowEnd = messages.windowStart + static_cast<int64_t>(messages.windowLength);
  const int64_t to = std::min(offset + kAhead, windowEnd);
  int64_t from = messages.prefetchedTo;
  if (from < offset || from > to) from = offset + kBlockSize;
  for (; from < to; from += kLine) __builtin_prefetch(messages.window + (from - messages.windowStart));
  messages.prefetchedTo = from;
}

// Reads `size` bytes from `offset` into the buffer; fewer at the end of the file.
bool ReadWindow(int64_t offset, size_t size) {
  messages.buffer.resize(kWindowSize);
  SetWindow(messages.buffer.data(), offset, 0);
  if (messages.file.Seek(offset) != 0) return false;
  size_t got = 0;
  if (messages.file.Read(messages.buffer.data(), size, got) != 0) return false;
  messages.windowLength = got;
  return true;
}

// Makes the window hold [offset, offset + length) where the file has it; readSize is how
// much a read from `readStart` takes when the file cannot be mapped.
bool FillWindow(int64_t offset, size_t length, int64_t readStart, size_t readSize) {
  return MapWindow(offset, length) || ReadWindow(readStart, readSize);
}

}  // namespace

int OpenMessageFile(const std::string& path) {
  CloseMessageFile();
  int code = messages.file.OpenRead(path, true);
  if (code != 0) return code;
  code = messages.file.Size(messages.size);
  if (code != 0) CloseMessageFile();
  return code;
}

void CloseMessageFile() {
  if (messages.file.IsOpen()) messages.file.Close();
  messages.size = 0;
  messages.mapping.Unmap();
  messages.mappable = !neverMap;
  messages.buffer.clear();
  messages.buffer.shrink_to_fit();
  SetWindow(nullptr, 0, 0);
}

void ReadMessageFileWithoutMapping(bool withoutMapping) { neverMap = withoutMapping; }

bool MessageFileIsOpen() { return messages.file.IsOpen(); }

int64_t MessageFileSize() { return messages.size; }

const char* ReadMessageBlock(int64_t offset) {
  if (!messages.file.IsOpen() || offset < 0 || offset + kBlockSize > messages.size) {
    return nullptr;
  }
  // The window starts at the page that holds the block: whole pages copy fastest.
  const int64_t pageStart = offset - offset % kPageSize;
  if (!InWindow(offset, kBlockSize) &&
      (!FillWindow(offset, kBlockSize, pageStart, kWindowSize) || !InWindow(offset, kBlockSize))) {
    return nullptr;
  }
  if (messages.mapping.IsMapped()) PrefetchAhead(offset);
  return messages.window + (offset - messages.windowStart);
}

std::string_view ViewMessageBytes(int64_t offset, size_t length) {
  if (!messages.file.IsOpen() || offset < 0 || length > kWindowSize) return {};
  // A read that goes on where the window ends fills all of it; one elsewhere (a list in
  // another order than the file's) reads only a little, so jumping about stays cheap.
  const bool continues = offset >= messages.windowStart &&
                         offset <= messages.windowStart + static_cast<int64_t>(messages.windowLength);
  const size_t size = continues ? kWindowSize : std::max(length, kSmallRead);
  if (!InWindow(offset, length) && !FillWindow(offset, length, offset, size)) return {};
  const size_t available = InWindow(offset, 0) ? messages.windowLength - static_cast<size_t>(offset - messages.windowStart) : 0;
  return std::string_view(messages.window + (offset - messages.windowStart), std::min(length, available));
}

namespace {

// The pieces from `offset` (where a piece begins) on, read into a buffer of one piece.
bool ReadPiecesFrom(int64_t offset, size_t pieceSize, size_t overlap, const PieceVisitor& visit) {
  std::vector<char> piece(pieceSize);
  size_t kept = 0;  // bytes at the start of piece taken over from the one before
  if (messages.file.Seek(offset) != 0) return false;
  for (;;) {
    size_t got = 0;
    if (messages.file.Read(piece.data() + kept, pieceSize - kept, got) != 0) return false;
    if (got == 0) return true;
    const size_t length = kept + got;
    visit(offset, std::string_view(piece.data(), length));
    if (length < pieceSize) return true;
    kept = overlap;
    std::copy(piece.end() - static_cast<ptrdiff_t>(overlap), piece.end(), piece.begin());
    offset += static_cast<int64_t>(pieceSize - overlap);
  }
}

}  // namespace

bool ReadMessageFileInPieces(size_t pieceSize, size_t overlap, const PieceVisitor& visit) {
  if (!messages.file.IsOpen() || overlap >= pieceSize) return false;
  // Mapped pieces are seen where they are; the rest is read should mapping fail.
  int64_t offset = 0;
  while (offset < messages.size) {
    const auto length = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(pieceSize), messages.size - offset));
    if (!InWindow(offset, length) && !MapWindow(offset, length)) break;
    visit(offset, std::string_view(messages.window + (offset - messages.windowStart), length));
    if (offset + static_cast<int64_t>(length) >= messages.size) return true;
    offset += static_cast<int64_t>(pieceSize - overlap);
  }
  return ReadPiecesFrom(offset, pieceSize, overlap, visit);
}

bool ReadMessageBytes(int64_t offset, size_t length, std::string& out) {
  out.clear();
  if (!messages.file.IsOpen() || offset < 0) return false;
  // Through the window, so that reading the messages in file order costs about one
  // sequential read of the file.
  if (length <= kWindowSize) {
    const std::string_view bytes = ViewMessageBytes(offset, length);
    out.assign(bytes);
    if (bytes.size() == length) return true;
    out.clear();
  }
  out.resize(length);
  size_t got = 0;
  bool ok = messages.file.Seek(offset) == 0 && messages.file.Read(out.data(), length, got) == 0;
  out.resize(ok ? got : 0);
  return ok && got == length;
}

}  // namespace qwk
