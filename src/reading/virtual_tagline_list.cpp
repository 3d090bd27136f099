/*
 * Keeps tagline texts as fixed 58-byte records in a disk file and reaches them through one
 * in-memory page of 70 records (4060 bytes). Get and Put find a record through Element, which has
 * LoadPage bring in the record's page; LoadPage writes a changed page back through FlushPage
 * before it reads another, so at most one page differs from the file. Create or CreateUnnamed must
 * succeed before Append accepts anything, and Dispose closes the file and deletes it when it still
 * has a name.
 */
#include "reading/virtual_tagline_list.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/io_errors.h"

namespace reading {

VirtualTaglineList::~VirtualTaglineList() { Dispose(); }

bool VirtualTaglineList::Create(const std::string& path) {
  path_ = path;
  if (file_.Create(path) != 0) {
    platform::TakeIoResult();
    return false;
  }
  return true;
}

// The name is removed right after creation and path_ is emptied, so Dispose has no name left to
// delete; the outcome of the remove is taken and not reported.
bool VirtualTaglineList::CreateUnnamed(const std::string& path) {
  if (!Create(path)) return false;
  platform::RemoveFile(path);
  platform::TakeIoResult();
  path_.clear();
  return true;
}

bool VirtualTaglineList::FlushPage() const {
  if (!pageDirty_) return true;
  pageDirty_ = false;
  // Pages sit back to back at multiples of the buffer size: page 2 starts at byte 2 * 4060 = 8120.
  const int64_t offset = static_cast<int64_t>(pageNumber_) * sizeof page_;
  return file_.Seek(offset) == 0 && file_.Write(std::string_view(page_, sizeof page_)) == 0;
}

bool VirtualTaglineList::LoadPage(int page) const {
  if (page == pageNumber_) return true;
  if (!file_.IsOpen() || !FlushPage()) return false;
  // The buffer is zeroed first, so whatever a short read leaves untouched has a length byte of 0
  // and reads as an empty text.
  std::memset(page_, 0, sizeof page_);
  pageNumber_ = page;
  size_t got = 0;
  // A page never written yet lies past the end of the file and reads as empty elements.
  return file_.Seek(static_cast<int64_t>(page) * sizeof page_) == 0 &&
         file_.Read(page_, sizeof page_, got) == 0;
}

// Index 145 lies on page 145 / 70 = 2, as record 5 there, at byte 5 * 58 = 290 of the buffer.
char* VirtualTaglineList::Element(int index) const {
  if (!LoadPage(index / kPageElements)) {
    platform::TakeIoResult();
    return nullptr;
  }
  return page_ + (index % kPageElements) * kElementSize;
}

std::string VirtualTaglineList::Get(int index) const {
  const char* element = Element(index);
  if (element == nullptr) return std::string();
  // The stored length byte can hold up to 255, so it is clamped to the 57 characters a record has
  // room for.
  const size_t length = std::min<size_t>(static_cast<unsigned char>(element[0]), kMaxText);
  return std::string(element + 1, length);
}

void VirtualTaglineList::Put(int index, const std::string& text) {
  char* element = Element(index);
  if (element == nullptr) return;
  const size_t length = std::min<size_t>(text.size(), kMaxText);
  // The whole record is zeroed before the new text goes in, so no bytes of a longer earlier text
  // remain after it.
  std::memset(element, 0, kElementSize);
  element[0] = static_cast<char>(length);
  std::memcpy(element + 1, text.data(), length);
  pageDirty_ = true;
}

bool VirtualTaglineList::Append(const std::string& text) {
  if (count_ >= kCapacity || !file_.IsOpen()) return false;
  Put(count_, text);
  ++count_;
  return true;
}

void VirtualTaglineList::Remove(int index) {
  // Every later record is read and rewritten one place lower, which may load and flush several
  // pages; the last slot keeps its old bytes but falls outside count_.
  for (int i = index; i + 1 < count_; ++i) Put(i, Get(i + 1));
  --count_;
}

void VirtualTaglineList::Dispose() {
  if (!file_.IsOpen()) return;
  file_.Close();
  if (!path_.empty()) platform::RemoveFile(path_);
  platform::TakeIoResult();
  // The unwritten page is dropped along with the file, and pageNumber_ -1 makes the next LoadPage
  // read afresh.
  pageNumber_ = -1;
  pageDirty_ = false;
}

}  // namespace reading
