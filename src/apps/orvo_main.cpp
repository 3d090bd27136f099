// Entry point of the reader.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("ORVO 2.1a");
      return 0;
    }
  }
  std::puts("ORVO 2.1a");
  return 0;
}
