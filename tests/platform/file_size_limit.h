// Runs code under a small file size limit: writes past it fail part way, as on a full
// disk, even for root.
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace testing_support {

inline int WithFileSizeLimit(rlim_t bytes, const std::function<int()>& run) {
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = bytes;
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const int result = run();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  return result;
}

}  // namespace testing_support
