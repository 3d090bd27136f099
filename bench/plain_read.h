// The yardstick every reading benchmark is set beside: one plain read of MESSAGES.DAT.
#pragma once
#include <chrono>
#include <vector>

#include "platform/file_handle.h"

namespace bench {

// Milliseconds for reading MESSAGES.DAT of the current directory once; -1 when it cannot
// be read or is empty.
inline double PlainReadMs() {
  const auto start = std::chrono::steady_clock::now();
  platform::File file;
  if (file.OpenRead("MESSAGES.DAT") != 0) return -1;
  std::vector<char> buffer(128 * 1024);
  size_t got = 0;
  size_t total = 0;
  while (file.Read(buffer.data(), buffer.size(), got) == 0 && got > 0) total += got;
  file.Close();
  if (total == 0) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
