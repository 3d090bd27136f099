// Runs part of a test in a UTF-8 locale: LC_ALL says UTF-8 while the object lives.
#pragma once
#include <cstdlib>
#include <string>

namespace testing_support {

class Utf8Locale {
 public:
  Utf8Locale() {
    const char* value = std::getenv("LC_ALL");
    hadValue_ = value != nullptr;
    if (hadValue_) saved_ = value;
    setenv("LC_ALL", "C.UTF-8", 1);
  }
  ~Utf8Locale() {
    if (hadValue_) {
      setenv("LC_ALL", saved_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  bool hadValue_ = false;
  std::string saved_;
};

}  // namespace testing_support
