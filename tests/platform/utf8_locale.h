// Runs part of a test in a given locale: LC_ALL says it while the object lives.
#pragma once
#include <cstdlib>
#include <string>

namespace testing_support {

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    const char* value = std::getenv("LC_ALL");
    hadValue_ = value != nullptr;
    if (hadValue_) saved_ = value;
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    if (hadValue_) {
      setenv("LC_ALL", saved_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  bool hadValue_ = false;
  std::string saved_;
};

class Utf8Locale : public ScopedLocale {
 public:
  Utf8Locale() : ScopedLocale("C.UTF-8") {}
};

}  // namespace testing_support
