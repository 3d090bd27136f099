#include "reading/pick_list.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/io_errors.h"
#include "reading/pick_list_editor.h"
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
  for (char ch : digits) value = std::min(kMaxPosition, value * 10 + (ch - '0'));
  return value;
}

// The lines of a DOS or Unix text file, CR LF or LF ended, each cut to maxLength.
std::vector<std::string> TextLines(const std::string& text, size_t maxLength) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxLength) line.resize(maxLength);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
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
  if (!closed_) storage_->Dispose();
}

std::string PickList::Prepared(const std::string& text) const {
  return upperCase_ ? ui::UpperCase(text) : text;
}

void PickList::ClampPosition() {
  if (Count() > 0 && position_ >= Count()) position_ = Count() - 1;
}

void PickList::Load() {
  std::string text;
  if (platform::ReadWholeFile(fileName_, text) != 0) {
    platform::TakeIoResult();  // a missing or unreadable file is an empty list
    return;
  }
  for (const std::string& raw : TextLines(text, kMaxPickLineLength)) {
    const std::string line = ui::Trim(Prepared(raw));
    if (line.empty()) continue;
    if (Count() == 0 && IsWholeNumber(line)) {
      position_ = positionAtLoad_ = NumberValue(line);
    } else {
      storage_->Append(line);
    }
  }
  ClampPosition();
}

std::string PickList::FileText() const {
  std::string text = ui::IntToStr(position_) + "\r\n";
  for (int i = 0; i < Count(); ++i) {
    const std::string entry = Entry(i);
    if (!entry.empty()) text += entry + "\r\n";
  }
  return text;
}

void PickList::Save() {
  if (Count() == 0) {
    if (platform::PathExists(fileName_)) platform::RemoveFile(fileName_);
  } else if (changed_ || position_ != positionAtLoad_) {
    if (platform::SafeRewrite(fileName_, FileText()) == 0) {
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
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) continue;
    if (upperText.find(entry.substr(prefix.size())) != std::string::npos) return true;
  }
  return false;
}

void PickList::Add(const std::string& text, bool noDuplicates) {
  if (noDuplicates && Contains(text)) return;
  if (storage_->Append(Prepared(text))) changed_ = true;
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
  chosen = Entry(position_);
  return true;
}

}  // namespace reading
