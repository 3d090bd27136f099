// Diagnostic log of the terminal conversation, switched on with ORVO_TTYLOG=file: the raw
// bytes read, the keys decoded from them and the bytes written. For finding out what a
// terminal (or an ssh hop) really sends.
#pragma once
#include <cstdio>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

class TtyLog {
 public:
  // The log named by $ORVO_TTYLOG, or nullptr when it is unset or cannot be opened.
  static TtyLog* FromEnvironment();

  void Input(std::string_view bytes);
  void Output(std::string_view bytes);
  void Event(const InputEvent& event);

 private:
  explicit TtyLog(std::FILE* file) : file_(file) {}
  void Bytes(const char* label, std::string_view bytes);

  std::FILE* file_;
};

}  // namespace platform
