// The To, From and Subject texts of message entries, each distinct text stored once in
// one pool: the messages of a packet share few names and subjects, so an entry holds a
// 4-byte reference (PooledText) instead of the characters. The pool lives as long as the
// conference table: ReleaseConferenceTable empties it, after the entries are gone.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace qwk {

// The reference of text in the pool, which stores it when it is not there yet; 0 is the
// empty text.
uint32_t InternText(std::string_view text);
// The text of a reference; it stays valid until the pool is released.
std::string_view PooledTextView(uint32_t reference);
// Frees every text; references taken before then must no longer be used.
void ReleaseTextPool();
// Bytes the pool holds, its lookup table included.
size_t TextPoolBytes();
// Grows by one at every release, so that what keeps references can tell they are void.
uint32_t TextPoolGeneration();
// The hash the pool files texts under.
uint64_t TextHash(std::string_view text);

// A text of at most Capacity bytes (cut there) kept in the pool. It reads like a string:
// it converts to std::string_view and std::string, compares with texts and joins with
// them through +. Equal texts have equal references.
template <size_t Capacity>
class PooledText {
 public:
  PooledText() = default;
  PooledText& operator=(std::string_view text) {
    reference_ = InternText(text.substr(0, Capacity));
    return *this;
  }
  PooledText& operator=(const std::string& text) { return *this = std::string_view(text); }
  PooledText& operator=(const char* text) { return *this = std::string_view(text); }
  // A text of another capacity: shared as it is when it fits, else cut.
  template <size_t Other>
  PooledText& operator=(const PooledText<Other>& text) {
    if constexpr (Other <= Capacity) {
      reference_ = text.Reference();
      return *this;
    } else {
      return *this = text.View();
    }
  }

  uint32_t Reference() const { return reference_; }
  std::string_view View() const { return reference_ == 0 ? std::string_view() : PooledTextView(reference_); }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }

  const char* data() const { return View().data(); }
  size_t size() const { return View().size(); }
  size_t length() const { return View().size(); }
  bool empty() const { return reference_ == 0; }
  const char* begin() const { return View().data(); }
  const char* end() const { return View().data() + View().size(); }
  char operator[](size_t index) const { return View()[index]; }
  std::string substr(size_t position, size_t count = std::string::npos) const {
    return std::string(View().substr(position, count));
  }

  friend bool operator==(const PooledText& a, const PooledText& b) { return a.reference_ == b.reference_; }
  friend bool operator==(const PooledText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const PooledText& a, const std::string& b) { return a.View() == b; }
  friend bool operator==(const PooledText& a, const char* b) { return a.View() == b; }

  friend std::string operator+(const PooledText& a, std::string_view b) {
    return std::string(a.View()).append(b);
  }
  friend std::string operator+(std::string a, const PooledText& b) { return a.append(b.View()); }
  friend std::string operator+(const char* a, const PooledText& b) {
    return std::string(a).append(b.View());
  }
  friend std::ostream& operator<<(std::ostream& out, const PooledText& text) {
    return out << text.View();
  }

 private:
  uint32_t reference_ = 0;
};

}  // namespace qwk
