// Temporary files that must not outlive the process, kept in plain globals so a fatal
// signal's handler can remove them.
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/file_internals.h"

namespace platform {
namespace {

constexpr int kSlots = 8;  // a few writes may be under way at once
char g_paths[kSlots][PATH_MAX];
volatile sig_atomic_t g_used[kSlots];

}  // namespace

void PendingTemporary::Track(const std::string& path) {
  static const bool atExit = std::atexit(RemovePendingTemporaries) == 0;
  (void)atExit;
  if (slot_ >= 0 || path.size() >= PATH_MAX) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (g_used[slot]) continue;
    std::memcpy(g_paths[slot], path.c_str(), path.size() + 1);
    g_used[slot] = 1;
    slot_ = slot;
    return;
  }
}

PendingTemporary::~PendingTemporary() {
  if (slot_ >= 0) g_used[slot_] = 0;
}

void RemovePendingTemporaries() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!g_used[slot]) continue;
    unlink(g_paths[slot]);
    g_used[slot] = 0;
  }
}

}  // namespace platform
