// A short text stored inline (at most Capacity bytes, cut there), so that a message
// entry needs no heap allocation for its names and subject. It reads like a string:
// it converts to std::string_view and std::string, compares with texts and joins with
// them through +.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace qwk {

template <size_t Capacity>
class FixedText {
  static_assert(Capacity <= 255, "the length is kept in one byte");

 public:
  FixedText() = default;
  FixedText& operator=(std::string_view text) {
    length_ = static_cast<uint8_t>(std::min(text.size(), Capacity));
    std::copy_n(text.data(), length_, text_);
    return *this;
  }
  FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  std::string_view View() const { return std::string_view(text_, length_); }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }

  const char* data() const { return text_; }
  char* data() { return text_; }
  size_t size() const { return length_; }
  size_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  const char* begin() const { return text_; }
  const char* end() const { return text_ + length_; }
  char* begin() { return text_; }
  char* end() { return text_ + length_; }
  char operator[](size_t index) const { return text_[index]; }
  std::string substr(size_t position, size_t count = std::string::npos) const {
    return std::string(View().substr(position, count));
  }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const FixedText& a, const std::string& b) { return a.View() == b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.View() == b; }

  friend std::string operator+(const FixedText& a, std::string_view b) {
    return std::string(a.View()).append(b);
  }
  friend std::string operator+(std::string a, const FixedText& b) { return a.append(b.View()); }
  friend std::string operator+(const char* a, const FixedText& b) {
    return std::string(a).append(b.View());
  }
  friend std::ostream& operator<<(std::ostream& out, const FixedText& text) {
    return out << text.View();
  }

 private:
  uint8_t length_ = 0;
  char text_[Capacity]{};
};

}  // namespace qwk
