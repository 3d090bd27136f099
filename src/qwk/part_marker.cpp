/*
 * Writes, reads and strips the part markers of split replies. MarkedSubject and LongMarkedSubject
 * write a marker, and ReadPartMarker parses one from a subject's last five characters. SubjectStem
 * and HeaderSubject rely on that parse to drop the marker or to fit a long subject into the header
 * field.
 */
#include "qwk/part_marker.h"

#include <algorithm>

#include "qwk/message_entry.h"
#include "ui/text_utilities.h"

namespace qwk {
namespace {

constexpr size_t kPartMarkerMax = 5;

// A whole number of 1 to 3 digits.
bool ReadNumber(std::string_view digits, int& value) {
  if (digits.empty() || digits.size() > 3) return false;
  value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // A zero is rejected, so "0/3" is no marker.
  return value > 0;
}

}  // namespace

std::string PartMarker(int part, int parts) {
  std::string marker = std::to_string(part) + "/" + std::to_string(parts);
  // For example, 2 of 3 gives "2/3", which becomes " 2/3"; 2 of 10 gives " 2/10"; 10 of 12 stays
  // "10/12"; and 100 of 120 is cut to "100/1".
  return marker.size() < kPartMarkerMax ? " " + marker : marker.substr(0, kPartMarkerMax);
}

std::string MarkedSubject(std::string_view subject, int part, int parts) {
  const std::string marker = PartMarker(part, parts);
  std::string marked = ui::PadRight(subject, kSubjectMax).substr(0, kSubjectMax);
  // The marker takes the last characters of the padded field, so "Hello" with " 2/3" ends in "
  // 2/3" at its end.
  marked.replace(marked.size() - marker.size(), marker.size(), marker);
  return marked;
}

bool ReadPartMarker(std::string_view subject, int& part, int& parts) {
  // Only the widest marker's five characters are searched, or the whole subject when it is
  // shorter.
  const std::string_view tail = subject.substr(subject.size() - std::min(subject.size(), kPartMarkerMax));
  const size_t slash = tail.find('/');
  if (slash == std::string_view::npos) return false;
  size_t start = tail.rfind(' ', slash);
  start = start == std::string_view::npos ? 0 : start + 1;  // "10/12" has no blank
  return ReadNumber(tail.substr(start, slash - start), part) && ReadNumber(tail.substr(slash + 1), parts);
}

std::string SubjectStem(std::string_view subject) {
  int part = 0, parts = 0;
  if (!ReadPartMarker(subject, part, parts)) return ui::TrimRight(subject);
  const std::string marker = ui::Trim(PartMarker(part, parts));
  // The trimmed marker's length is cut off, and TrimRight then drops the blank that stood before
  // it.
  return ui::TrimRight(subject.substr(0, subject.size() - marker.size()));
}

std::string LongMarkedSubject(std::string_view subject, int part, int parts) {
  const std::string marker = PartMarker(part, parts);
  if (subject.size() + marker.size() <= static_cast<size_t>(kSubjectMax)) return MarkedSubject(subject, part, parts);
  // When the subject is too long, it is kept whole and the marker follows a blank, e.g. "…topic
  // 2/3".
  return std::string(subject) + " " + ui::Trim(marker);
}

std::string HeaderSubject(std::string_view subject) {
  if (subject.size() <= static_cast<size_t>(kSubjectMax)) return std::string(subject);
  int part = 0, parts = 0;
  // A long subject that ends in a marker keeps that marker visible within the header field.
  if (ReadPartMarker(subject, part, parts)) return MarkedSubject(subject, part, parts);
  return std::string(subject.substr(0, kSubjectMax));
}

}  // namespace qwk
