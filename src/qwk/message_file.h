// MESSAGES.DAT of the open packet, opened read-only while the packet is open. Reads go
// through a window of the file: a mapped part of it, or where the file cannot be mapped
// a buffer read from it, so walking the headers in file order costs at most about one
// sequential read of the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qwk {

// Opens the file (a symbolic link is refused); 0 or a DOS error code.
int OpenMessageFile(const std::string& path);
void CloseMessageFile();
bool MessageFileIsOpen();
int64_t MessageFileSize();

// The 128 bytes at offset, or nullptr when they do not lie wholly inside the file or
// cannot be read. The pointer stays valid until the next read.
const char* ReadMessageBlock(int64_t offset);

// Up to length bytes at offset (at most 128 KiB), fewer where the file ends; empty when
// they cannot be read. The view stays valid until the next read.
std::string_view ViewMessageBytes(int64_t offset, size_t length);

// Reads the whole file once, from the start, in pieces of pieceSize bytes (the last one
// shorter), each given to visit with its offset; each piece after the first begins with
// the last `overlap` bytes of the one before, so that text across a boundary is seen
// whole. Memory stays at one window. False when a read failed.
using PieceVisitor = std::function<void(int64_t offset, std::string_view piece)>;
bool ReadMessageFileInPieces(size_t pieceSize, size_t overlap, const PieceVisitor& visit);

// Reads up to length bytes at offset into out. False when the read failed or the file
// ended first; out then holds the bytes that were read.
bool ReadMessageBytes(int64_t offset, size_t length, std::string& out);

// Reads instead of mapping from the next open on, as on a file system that cannot map.
void ReadMessageFileWithoutMapping(bool withoutMapping);

}  // namespace qwk
