// What running an archiver came to, for the callers that decide what it means for them.
#pragma once
#include <string>

namespace qwk {

enum class ArchiverResult {
  kDone,
  kWarning,  // it ran but ended with an errorlevel: its output may be incomplete
  kFailed,   // it could not run, or could not write everything out
};

// The result with the message box that tells about it (empty text: nothing to tell).
struct ArchiverReport {
  ArchiverResult result = ArchiverResult::kFailed;
  std::string text;
  std::string title;
};

}  // namespace qwk
