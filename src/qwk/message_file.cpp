#include "qwk/message_file.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "qwk/message_entry.h"

namespace qwk {
namespace {

constexpr size_t kWindowSize = 128 * 1024;
constexpr size_t kSmallRead = 4096;
constexpr int64_t kPageSize = 4096;

struct MessageFile {
  platform::File file;
  int64_t size = 0;
  std::vector<char> window;
  int64_t windowStart = 0;
  size_t windowLength = 0;
};

MessageFile messages;

bool InWindow(int64_t offset, size_t length) {
  return offset >= messages.windowStart &&
         offset + static_cast<int64_t>(length) <=
             messages.windowStart + static_cast<int64_t>(messages.windowLength);
}

bool FillWindow(int64_t offset, size_t size = kWindowSize) {
  messages.window.resize(kWindowSize);
  messages.windowStart = offset;
  messages.windowLength = 0;
  if (messages.file.Seek(offset) != 0) return false;
  size_t got = 0;
  if (messages.file.Read(messages.window.data(), size, got) != 0) return false;
  messages.windowLength = got;
  return true;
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
  messages.window.clear();
  messages.window.shrink_to_fit();
  messages.windowStart = 0;
  messages.windowLength = 0;
}

bool MessageFileIsOpen() { return messages.file.IsOpen(); }

int64_t MessageFileSize() { return messages.size; }

const char* ReadMessageBlock(int64_t offset) {
  if (!messages.file.IsOpen() || offset < 0 || offset + kBlockSize > messages.size) {
    return nullptr;
  }
  // The window starts at the page that holds the block: whole pages copy fastest.
  const int64_t pageStart = offset - offset % kPageSize;
  if (!InWindow(offset, kBlockSize) && (!FillWindow(pageStart) || !InWindow(offset, kBlockSize))) {
    return nullptr;
  }
  return messages.window.data() + (offset - messages.windowStart);
}

std::string_view ViewMessageBytes(int64_t offset, size_t length) {
  if (!messages.file.IsOpen() || offset < 0 || length > kWindowSize) return {};
  // A read that goes on where the window ends fills all of it; one elsewhere (a list in
  // another order than the file's) reads only a little, so jumping about stays cheap.
  const bool continues = offset >= messages.windowStart &&
                         offset <= messages.windowStart + static_cast<int64_t>(messages.windowLength);
  const size_t size = continues ? kWindowSize : std::max(length, kSmallRead);
  if (!InWindow(offset, length) && !FillWindow(offset, size)) return {};
  const size_t available = InWindow(offset, 0) ? messages.windowLength - static_cast<size_t>(offset - messages.windowStart) : 0;
  return std::string_view(messages.window.data() + (offset - messages.windowStart), std::min(length, available));
}

bool ReadMessageFileInPieces(size_t pieceSize, size_t overlap,
                             const std::function<void(int64_t offset, std::string_view piece)>& visit) {
  if (!messages.file.IsOpen() || overlap >= pieceSize) return false;
  std::vector<char> piece(pieceSize);
  int64_t offset = 0;
  size_t kept = 0;  // bytes at the start of piece taken over from the one before
  if (messages.file.Seek(0) != 0) return false;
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
