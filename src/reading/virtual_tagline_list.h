// The tagline list's storage: an array of 10000 fixed-size elements on disk
// (TAGLINES.$$$), read and written through a small page buffer in memory.
#pragma once
#include <string>

#include "platform/file_handle.h"
#include "reading/pick_list.h"

namespace reading {

inline constexpr const char* kNoTaglineArray = "Insufficient memory to allocate virtual tagline list";

class VirtualTaglineList : public PickListStorage {
 public:
  static constexpr int kCapacity = 10000;
  static constexpr int kElementSize = 58;  // length byte and up to 57 characters
  static constexpr int kMaxText = kElementSize - 1;
  static constexpr int kPageBytes = 4096;
  static constexpr int kPageElements = kPageBytes / kElementSize;

  VirtualTaglineList() = default;
  ~VirtualTaglineList() override;
  // Creates the backing file; false when it cannot be created.
  bool Create(const std::string& path);
  // Creates it and removes its name at once: nothing is left in the directory, not even
  // while the list is in use.
  bool CreateUnnamed(const std::string& path);

  int Count() const override { return count_; }
  std::string Get(int index) const override;
  bool Append(const std::string& text) override;
  void Put(int index, const std::string& text) override;
  void Remove(int index) override;
  // Closes and deletes the backing file.
  void Dispose() override;

 private:
  // Makes the page holding element index the one in the buffer; false on a file error.
  bool LoadPage(int page) const;
  bool FlushPage() const;
  char* Element(int index) const;

  mutable platform::File file_;
  std::string path_;
  int count_ = 0;
  mutable char page_[kPageElements * kElementSize] = {};
  mutable int pageNumber_ = -1;
  mutable bool pageDirty_ = false;
};

}  // namespace reading
