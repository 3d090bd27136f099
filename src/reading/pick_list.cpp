/*
 * Loads, edits and saves one pick list file through a pluggable storage. Load takes a whole-number
 * line before the first entry as the position, and feeds every other non-blank line through Keep.
 * Keep records the lines the storage holds cut (cutLines_) or cannot take at all (beyondStorage_),
 * so that FileText can write them back whole. Every edit passes through Prepared, which
 * upper-cases the text for upper-case lists, and sets changed_. Save chooses between deleting the
 * file, rewriting it fully, or rewriting only the position line. Close saves and then disposes the
 * storage; the destructor disposes it without saving when Close was not called.
 */
#include "reading/pick_list.h"

#include <algorithm>
#include <string_view>

#include "platform/files.h"
#include "platform/io_errors.h"
#include "reading/pick_list_editor.h"
#include "ui/text_lines.h"
#include "ui/text_utilities.h"

namespace reading {

namespace {

constexpr int kMaxPosition = 65535;

bool IsWholeNumber(const std::string& line) {
  return !line.empty() && std::all_of(line.begin(), line.end(),
                                      [](char ch) { return ch >= '0' && ch <= '9'; });
}

int NumberValue(const std::string& digits) {
  int value = 0;
  // Saturates instead of overflowing, because the value never passes 65535 before it is multiplied
  // by 10. For "123456", 12345 becomes min(65535, 123456), so the result is 65535.
  for (char ch : digits) value = std::min(kMaxPosition, value * 10 + (ch - '0'));
  return value;
}

// Where the entries of a list file start: after the blank lines and the whole numbers
// (positions) before the first entry. The text's size when there is no entry.
size_t EntriesStart(const std::string& fileText) {
  // The offset comes from the line view pointing into fileText. For "12\r\n\r\nHello\r\n" the
  // result is 6, the start of "Hello".
  ui::TextLines lines(fileText);
  std::string_view line;
  while (lines.Next(line)) {
    const std::string text = ui::Trim(line);
    if (!text.empty() && !IsWholeNumber(text)) return static_cast<size_t>(line.data() - fileText.data());
  }
  return fileText.size();
}

}  // namespace

bool MemoryPickList::Append(const std::string& text) {
  entries_.push_back(text);
  return true;
}

void MemoryPickList::Remove(int index) { entries_.erase(entries_.begin() + index); }

PickList::PickList(std::string fileName, bool upperCase, std::unique_ptr<PickListStorage> storage)
    : fileName_(std::move(fileName)), upperCase_(upperCase), storage_(std::move(storage)) {}

PickList::~PickList() {
  // Without Close the storage is still released, but nothing is saved.
  if (!closed_) storage_->Dispose();
}

std::string PickList::Prepared(const std::string& text) const {
  return upperCase_ ? ui::UpperCase(text) : text;
}

void PickList::ClampPosition() {
  // With 3 entries, a position of 7 becomes 2. An empty list leaves the position as it is.
  if (Count() > 0 && position_ >= Count()) position_ = Count() - 1;
}

void PickList::Load() {
  std::string text;
  if (platform::ReadWholeFile(fileName_, text) != 0) {
    // Clears the pending I/O result.
    platform::TakeIoResult();  // a missing or unreadable file is an empty list
    return;
  }
  ui::TextLines lines(text);
  std::string_view raw;
  while (lines.Next(raw)) {
    const std::string line = ui::Trim(Prepared(std::string(raw)));
    if (line.empty()) continue;
    // Only numbers before the first entry are positions, and among several the last one wins.
    // Later numbers are kept as entries.
    if (Count() == 0 && IsWholeNumber(line)) {
      position_ = positionAtLoad_ = NumberValue(line);
    } else {
      Keep(line);
    }
  }
  ClampPosition();
}

void PickList::Keep(const std::string& line) {
  // Once one line has gone past the storage, every later line goes there too, which keeps the file
  // order when the list is saved.
  if (!beyondStorage_.empty() || !storage_->Append(line.substr(0, kMaxPickLineLength))) {
    beyondStorage_.push_back(line);
    return;
  }
  const std::string kept = storage_->Get(Count() - 1);
  // Reads back what the storage holds. A multimap is used because two long lines can cut to the
  // same text.
  if (kept != line) cutLines_.emplace(kept, line);
}

std::string PickList::FileText() const {
  std::string text = ui::IntToStr(position_) + "\r\n";
  // Works on a copy so that each whole line is used only once. Two entries with the same cut text
  // take the two whole lines in turn.
  std::multimap<std::string, std::string> cutLines = cutLines_;
  for (int i = 0; i < Count(); ++i) {
    const std::string entry = Entry(i);
    if (entry.empty()) continue;
    const auto whole = cutLines.find(entry);
    if (whole == cutLines.end()) {
      text += entry + "\r\n";
    } else {
      text += whole->second + "\r\n";
      cutLines.erase(whole);
    }
  }
  for (const std::string& line : beyondStorage_) text += line + "\r\n";
  return text;
}

// Only the position changed: the file stays as it is behind a new position line.
std::string PickList::PositionedFileText() const {
  std::string text;
  // If the file cannot be read, the full text is rebuilt instead. The substr drops the old
  // position lines and blank lines.
  if (platform::ReadWholeFile(fileName_, text) != 0) return FileText();
  return ui::IntToStr(position_) + "\r\n" + text.substr(EntriesStart(text));
}

void PickList::Save() {
  if (Count() == 0) {
    if (platform::PathExists(fileName_)) platform::RemoveFile(fileName_);
  } else if (changed_ || position_ != positionAtLoad_) {
    // changed_ and positionAtLoad_ are updated only after a successful write, so a failed save is
    // tried again by the next Save.
    if (platform::SafeRewrite(fileName_, changed_ ? FileText() : PositionedFileText()) == 0) {
      changed_ = false;
      positionAtLoad_ = position_;
    }
  }
  platform::TakeIoResult();  // write errors are not reported
}

void PickList::Close() {
  if (closed_) return;
  Save();
  storage_->Dispose();
  closed_ = true;
}

bool PickList::Contains(const std::string& text) const {
  const std::string wanted = Prepared(text);
  for (int i = 0; i < Count(); ++i) {
    if (Entry(i) == wanted) return true;
  }
  return false;
}

bool PickList::PrefixMatch(const std::string& prefix, const std::string& text) const {
  const std::string upperText = ui::UpperCase(text);
  for (int i = 0; i < Count(); ++i) {
    const std::string entry = Entry(i);
    // Takes "S:FOO" with prefix "S:" and text "re: foo bar". The upper-cased text contains "FOO",
    // so the result is true.
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) continue;
    if (upperText.find(entry.substr(prefix.size())) != std::string::npos) return true;
  }
  return false;
}

bool PickList::Add(const std::string& text, bool noDuplicates) {
  // A duplicate counts as success, and nothing changes.
  if (noDuplicates && Contains(text)) return true;
  if (!storage_->Append(Prepared(text))) return false;
  changed_ = true;
  return true;
}

void PickList::Replace(int index, const std::string& text) {
  storage_->Put(index, Prepared(text));
  changed_ = true;
}

void PickList::Delete(int index) {
  storage_->Remove(index);
  changed_ = true;
  ClampPosition();
}

bool PickList::Pick(const std::string& fieldText, const ui::PickListPlacement& placement,
                    const std::string& title, std::string& chosen) {
  if (!PickListEditor(fieldText, placement.row, placement.col, placement.height, placement.width,
                      title, *this)) {
    return false;
  }
  // The editor has already stored the chosen index with SetPosition.
  chosen = Entry(position_);
  return true;
}

}  // namespace reading
