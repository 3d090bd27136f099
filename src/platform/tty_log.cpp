/*
 * Writes the diagnostic log: one line per chunk of bytes read or written, with its label and
 * length, and one line per decoded event, each flushed at once so the log survives a crash.
 */
#include "platform/tty_log.h"

#include <cstdlib>

namespace platform {

TtyLog* TtyLog::FromEnvironment() {
  // The environment is read only once, so every caller shares the same log, or the same nullptr.
  static TtyLog* log = []() -> TtyLog* {
    const char* path = std::getenv("ORVO_TTYLOG");
    if (path == nullptr || *path == '\0') return nullptr;
    std::FILE* file = std::fopen(path, "a");
    if (file == nullptr) return nullptr;
    // Lives to the very end: the exit handlers still log the bytes that restore the terminal.
    return new TtyLog(file);
  }();
  return log;
}

void TtyLog::Bytes(const char* label, std::string_view bytes) {
  std::fprintf(file_, "%s %zu:", label, bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    // "a b\" is written as "in 4:a\x20b\x5C": space, control bytes, backslash and bytes from 0x7F
    // up are escaped, so every line can be read back unambiguously.
    if (b >= 0x21 && b < 0x7F && b != '\\') std::fputc(b, file_);
    else std::fprintf(file_, "\\x%02X", b);
  }
  std::fputc('\n', file_);
  std::fflush(file_);
}

void TtyLog::Input(std::string_view bytes) { Bytes("in", bytes); }
void TtyLog::Output(std::string_view bytes) { Bytes("out", bytes); }

void TtyLog::Event(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Key:
      std::fprintf(file_, "key 0x%04X\n", event.key);
      break;
    case InputEvent::Kind::Mouse: {
      static const char* const kKinds[] = {"press", "release", "motion"};
      std::fprintf(file_, "mouse %s button %d row %d col %d\n", kKinds[static_cast<int>(event.mouse.kind)],
                   static_cast<int>(event.mouse.button), event.mouse.row, event.mouse.col);
      break;
    }
    case InputEvent::Kind::Resize:
      std::fputs("resize\n", file_);
      break;
    case InputEvent::Kind::None:
      // Nothing is written for None, so the flush is skipped as well.
      return;
  }
  std::fflush(file_);
}

}  // namespace platform
