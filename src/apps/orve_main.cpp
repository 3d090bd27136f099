// Entry point of the reply editor.
#include <cstdio>

int main() {
  std::puts("ORVE 2.1a");
  return 0;
}
