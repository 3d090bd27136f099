// An environment variable set (or, for nullptr, unset) for one scope, then put back.
#pragma once
#include <stdlib.h>

#include <string>

#include "platform/environment.h"

namespace testing_support {

class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value)
      : name_(name), had_(platform::HasEnvironment(name)), old_(platform::GetEnvironment(name)) {
    Set(value);
  }
  ~ScopedVariable() { Set(had_ ? old_.c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

  void Set(const char* value) {
    if (value == nullptr) {
      unsetenv(name_);
    } else {
      setenv(name_, value, 1);
    }
  }

 private:
  const char* name_;
  bool had_;
  std::string old_;
};

}  // namespace testing_support
