/*
 * Holds the single global compose buffer and its helpers: lines are appended up to the 1000-line
 * cap and cut to 255 characters, copy rows are reset to the buffer's conference, and a split
 * message's part marker is stripped from its subject.
 */
#include "replies/compose_buffer.h"

#include <cctype>

#include "qwk/message_entry.h"
#include "ui/text_utilities.h"

namespace replies {

ComposeBuffer TheComposeBuffer;

void AddComposeLine(const std::string& line) {
  auto& lines = TheComposeBuffer.ComposeLines;
  if (lines.size() >= static_cast<size_t>(kMaxComposeLines)) return;
  lines.push_back(line.substr(0, kComposeLineMax));
}

void ClearComposeLines() {
  TheComposeBuffer.ComposeLines.clear();
  // The reserve makes room for the full 1000 lines at once, so AddComposeLine does not reallocate
  // as the text grows.
  TheComposeBuffer.ComposeLines.reserve(kMaxComposeLines);
}

void ClearCopies() {
  for (SiliconCopy& copy : TheComposeBuffer.Copies) copy = {"", TheComposeBuffer.Conference};
}

std::string SubjectWithoutPartMarker(const std::string& subject) {
  auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(subject[i])) != 0; };
  // The length test comes first, so the lambda only reads positions 22 to 24 once they are known
  // to exist; any other subject is returned unchanged.
  if (subject.size() != static_cast<size_t>(qwk::kSubjectMax) || !digit(22) || subject[23] != '/' || !digit(24)) {
    return subject;
  }
  return ui::Trim(subject.substr(0, 22));
}

}  // namespace replies
